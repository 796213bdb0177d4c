#pragma once

#include <QPointer>

#include "player/FadingComponent.h"

#include <QAbstractButton>

// A fading component around one button (skin part coreButton, required);
// the player's go-back button is one. label and noIcon are kept until the
// part comes and applied then (later settings change nothing). Its skin is
// Skin_FadingButton unless a skin class is set; it starts in the
// full-screen hiding mode unless told otherwise before creation completes.
class FadingButton : public FadingComponent {
  Q_OBJECT
 public:
  explicit FadingButton(QWidget* parent = nullptr);

  void setLabel(const QString& label) { m_label = label; }
  void setNoIcon(bool on) { m_noIcon = on; }
  QAbstractButton* coreButton() const { return m_button; }

 signals:
  void clicked();

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("Skin_FadingButton"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  QString m_label;
  bool m_noIcon = false;
  QPointer<QAbstractButton> m_button;
};
