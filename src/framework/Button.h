#pragma once

#include <QPointer>
#include <QString>

#include "framework/SkinnableComponent.h"

class QLabel;
class VectorIcon;

// The framework's skinnable button (default skin MobileButtonSkin).
//
// Skin states, from the pointer and the enabled flag:
//   "disabled"  while not enabled;
//   "down"      pressed with the pointer over it (or Space held while focused);
//   "over"      the pointer over it, or pressed and dragged off it;
//   "up"        otherwise.
// Optional parts: labelDisplay (a QLabel that shows label()) and iconDisplay
// (a VectorIcon that shows icon()); the button fills whichever its skin has.
// A release over the button (or Space, Return, Enter) is a click: clicked().
class Button : public SkinnableComponent {
  Q_OBJECT
  Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
 public:
  explicit Button(QWidget* parent = nullptr);
  explicit Button(const QString& label, QWidget* parent = nullptr);

  QString label() const { return m_label; }
  void setLabel(const QString& label);
  // The icon: a resource path (SVG or bitmap). Unset, the style "icon".
  QString icon() const;
  void setIcon(const QString& source);

  // A click by the program, as the viewer's (nothing while disabled).
  void click();

  bool isHovered() const { return m_hovered; }
  // Pressed with the pointer over it.
  bool isDown() const { return (m_captured && m_hovered) || m_keyDown; }

  QLabel* labelDisplay() const;
  VectorIcon* iconDisplay() const;

  QString getCurrentSkinState() const override;

 signals:
  void clicked();
  void labelChanged();
  void iconChanged();

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("MobileButtonSkin"); }
  void partAdded(const QString& name, QObject* instance) override;
  void styleChanged(const QString& key) override;
  // A click: emits clicked(). The toggle form changes its selection first.
  virtual void buttonReleased();

  void changeEvent(QEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void setHovered(bool on);
  void contentChanged();

  QString m_label;
  QString m_icon;
  bool m_hovered = false;
  bool m_captured = false;
  bool m_keyDown = false;
};
