#pragma once

#include <QPointer>
#include <QString>

#include "framework/SkinnableComponent.h"

class QLabel;

// The framework's form item: a label, form controls and an error text.
// Skin parts (all optional): labelDisplay, sequenceLabelDisplay (QLabel),
// contentGroup, helpContentGroup (QWidget), errorTextDisplay (QLabel).
// States: "normal", "disabled", "error", "required", "requiredAndDisabled",
// "requiredAndError" (an item with a non-empty errorString is in error).
class FormItem : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit FormItem(QWidget* parent = nullptr);

  QString label() const { return m_label; }
  void setLabel(const QString& label);
  QString errorString() const { return m_error; }
  void setErrorString(const QString& error);
  bool required() const { return m_required; }
  void setRequired(bool required);
  // Puts a form control into contentGroup (kept until a skin supplies one).
  void addContent(QWidget* control);

  QString getCurrentSkinState() const override;
  // The six states, for the skins to declare.
  static QStringList skinStates();
  // State groups: "disabledStates", "errorStates", "requiredStates".
  static bool inDisabledStates(const QString& state);
  static bool inErrorStates(const QString& state);
  static bool inRequiredStates(const QString& state);

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void changeEvent(QEvent* e) override;

 private:
  QString m_label;
  QString m_error;
  bool m_required = false;
  QList<QPointer<QWidget>> m_content;
  QPointer<QLabel> m_labelDisplay;
  QPointer<QLabel> m_errorDisplay;
  QPointer<QWidget> m_contentGroup;
};
