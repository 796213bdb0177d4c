#pragma once

#include <QColor>
#include <QPointer>

#include <functional>

#include "framework/SkinnableComponent.h"

class QGraphicsDropShadowEffect;
#include "framework/VectorIcon.h"

// The surface the general player lays over the video, with a play icon
// (skin part buttonIcon, required) that shows while playback is paused. Its
// skin is always Skin_Button_PlayerScreenControl. Styles: "buttonIcon" (the
// icon's picture), "glowColor" (the glow on hover). The icon's callback is
// taken when the icon comes (so it is given before): a click calls it and
// hovering glows; without one the icon neither glows nor calls anything.
class PlayerScreenControlButton : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit PlayerScreenControlButton(QWidget* parent = nullptr);

  void setCallBackFunctionOnButtonIcon(std::function<void()> callback) { m_callback = std::move(callback); }
  // Shows the icon (taking room in the layout) exactly when on; nothing
  // before the icon exists.
  void showPlayIcon(bool on);
  VectorIcon* buttonIcon() const { return m_icon; }
  // The glow made when the icon came (its colour: "glowColor").
  QColor glowColor() const { return m_glowColor; }
  // The glow on the icon now (nullptr while it has none).
  QGraphicsDropShadowEffect* currentGlow() const;

  QString getCurrentSkinState() const override;

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPointer<VectorIcon> m_icon;
  std::function<void()> m_callback;
  std::function<void()> m_iconClick;
  QColor m_glowColor;
  bool m_over = false;
  bool m_down = false;
};
