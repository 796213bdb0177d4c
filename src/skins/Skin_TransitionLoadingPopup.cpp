/*
 * Shows a centred box of widgets over a dimmed backdrop and fades that box in. createChildren
 * makes the box, registers its parts, caps its width and starts the fade; updateDisplayList later
 * sizes and centres the box through setGeometry. The fade and the glow take turns in the box's
 * single graphics effect slot. effectTimer_ is set while the fade runs and goes back to 0 after
 * it, which the destructor and isShowEffectPlaying work from.
 */
#include "skins/Skin_TransitionLoadingPopup.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "kit/TransitionLoadingPopup.h"
#include "shell/AIRAppUtils.h"

RYV_REGISTER_SKIN(Skin_TransitionLoadingPopup)

Skin_TransitionLoadingPopup::Skin_TransitionLoadingPopup(QWidget* parent) : Skin(parent) {}

Skin_TransitionLoadingPopup::~Skin_TransitionLoadingPopup() {
  // Closing the popup during the fade leaves a timer whose callback uses this skin and its box, so
  // it is stopped before they go.
  Scheduler::instance().cancel(effectTimer_);
}

const QMetaObject* Skin_TransitionLoadingPopup::hostType() const {
  return &TransitionLoadingPopup::staticMetaObject;
}

std::optional<int> Skin_TransitionLoadingPopup::contentMaxWidth(int applicationWidth) {
  if (applicationWidth < kNarrowApplicationWidth) return applicationWidth - kNarrowMargin;
  return std::nullopt;
}

void Skin_TransitionLoadingPopup::createChildren() {
  Skin::createChildren();
  contentWrapper_ = new QWidget(this);
  contentWrapper_->setObjectName(QStringLiteral("contentWrapper"));
  contentWrapper_->setAttribute(Qt::WA_StyledBackground);
  // The sheet reaches the box's children too, and its # selectors match object names: a renamed
  // label loses its colour and size.
  contentWrapper_->setStyleSheet(QStringLiteral(
      "#contentWrapper { background: #1e232b; border: 1px solid #3a424f; border-radius: 8px; }"
      "QLabel { background: transparent; }"
      "QLabel#titleLabel { color: #ff7a3d; font-size: 18px; font-weight: bold; }"
      "QLabel#messageLabel { color: #eeeeee; font-size: 15px; }"
      "QPushButton { color: #eeeeee; background: #3a424f; border: none; border-radius: 4px;"
      " padding: 8px 24px; font-size: 14px; }"));
  auto* box = new QVBoxLayout(contentWrapper_);
  box->setContentsMargins(20, 20, 20, 20);
  box->setSpacing(12);

  iconHoler_ = new QWidget(contentWrapper_);
  iconHoler_->setObjectName(QStringLiteral("iconHoler"));
  iconLayout_ = new QVBoxLayout(iconHoler_);
  iconLayout_->setContentsMargins(kIconPadding, 0, kIconPadding, 0);
  iconLayout_->setAlignment(Qt::AlignCenter);
  // Nothing is put into the group here; the minimum height keeps its room in the box while it is
  // empty.
  iconHoler_->setMinimumHeight(60);
  box->addWidget(iconHoler_);

  titleLabel_ = new QLabel(contentWrapper_);
  titleLabel_->setObjectName(QStringLiteral("titleLabel"));
  titleLabel_->setAlignment(Qt::AlignCenter);
  titleLabel_->setWordWrap(true);
  box->addWidget(titleLabel_);

  messageLabel_ = new QLabel(contentWrapper_);
  messageLabel_->setObjectName(QStringLiteral("messageLabel"));
  messageLabel_->setAlignment(Qt::AlignCenter);
  messageLabel_->setWordWrap(true);
  box->addWidget(messageLabel_);

  closeButton_ = new QPushButton(QStringLiteral("Close"), contentWrapper_);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  box->addWidget(closeButton_, 0, Qt::AlignHCenter);

  addPart(QStringLiteral("iconHoler"), iconHoler_);
  addPart(QStringLiteral("titleLabel"), titleLabel_);
  addPart(QStringLiteral("messageLabel"), messageLabel_);
  addPart(QStringLiteral("closeButton"), closeButton_);

  contentWrapper_->setMaximumWidth(420);
  // A narrow application's limit replaces the 420 set above: 360 wide gives 320, with side
  // paddings of 10.
  if (const std::optional<int> max = contentMaxWidth(AIRAppUtils::appWidth())) {
    contentWrapper_->setMaximumWidth(*max);
    iconLayout_->setContentsMargins(kNarrowIconPadding, 0, kNarrowIconPadding, 0);
  }
  playShowEffect();
}

// The box fades in over a few steps of the application's timer service.
void Skin_TransitionLoadingPopup::playShowEffect() {
  auto* fade = new QGraphicsOpacityEffect(contentWrapper_);
  fade->setOpacity(0.0);
  contentWrapper_->setGraphicsEffect(fade);
  effectStep_ = 0;
  effectTimer_ = Scheduler::instance().every(
      kShowEffectStepMs,
      [this, fade] {
        ++effectStep_;
        // Steps 1 to 5 give 0.2, 0.4 and so on up to 1.0, some 200 ms in all; without the cast the
        // integer division would stay 0 until the last step.
        fade->setOpacity(double(effectStep_) / kShowEffectSteps);
        if (effectStep_ >= kShowEffectSteps) {
          // The timer has to stop before the glow goes in: setGraphicsEffect deletes the installed
          // fade, and a further step would use the dead pointer.
          Scheduler::instance().cancel(effectTimer_);
          effectTimer_ = 0;
          // The glow takes the fade's place once the box is fully shown.
          auto* glow = new QGraphicsDropShadowEffect(contentWrapper_);
          glow->setObjectName(QStringLiteral("glowShadow"));
          glow->setOffset(0, 0);
          glow->setBlurRadius(24);
          glow->setColor(QColor(0xff, 0x7a, 0x3d, 90));
          contentWrapper_->setGraphicsEffect(glow);
        }
      },
      this);
}

void Skin_TransitionLoadingPopup::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (!contentWrapper_) return;
  // With the 420 limit, a skin 800 wide gets a box 420 wide at x = 190; a skin narrower than 20
  // gets width 0, not a negative one.
  const int boxWidth = std::min(contentWrapper_->maximumWidth(), std::max(0, width - 20));
  // Wrapped labels make the height depend on the width. A layout without height-for-width answers
  // -1, and then the size hint is used; the skin's own height is the upper bound.
  const int boxHeight = std::min(height, contentWrapper_->layout()->heightForWidth(boxWidth) > 0
                                             ? contentWrapper_->layout()->heightForWidth(boxWidth)
                                             : contentWrapper_->sizeHint().height());
  contentWrapper_->setGeometry((width - boxWidth) / 2, (height - boxHeight) / 2, boxWidth, boxHeight);
}

// Children paint after their parent, so the dimming covers what lies under the skin but not the
// box.
void Skin_TransitionLoadingPopup::paintEvent(QPaintEvent* event) {
  Skin::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, 170));  // the dim rectangle behind the box
}
