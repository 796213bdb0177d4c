/*
 * Builds the remote player's panel and centres it over a translucent fill. createChildren makes
 * the widgets, registers the controls as parts under their object names and then narrows the panel
 * on small phones. Each layout pass rereads the overlay styles, recentres the panel and asks for a
 * repaint, so paintEvent needs only the stored colour and alpha.
 */
#include "skins/Skin_CastPlayerController.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/IconLabel.h"
#include "shell/AIRAppUtils.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/MobileUtils.h"

RYV_REGISTER_SKIN(Skin_CastPlayerController)

namespace {
// The 28px radius is half the fixed size of 56, which makes the button round, so the two must
// change together. The icon is rendered at the same 40 x 40 it is shown at.
QPushButton* iconButton(const QString& name, const QString& icon, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setIcon(QIcon(VectorIcon::render(icon, QSize(40, 40))));
  b->setIconSize(QSize(40, 40));
  b->setFixedSize(56, 56);
  b->setStyleSheet(QStringLiteral("QPushButton { background: #2a313c; border: none; border-radius: 28px; }"));
  return b;
}
}  // namespace

Skin_CastPlayerController::Skin_CastPlayerController(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_CastPlayerController::hostType() const {
  return &Core_CastPlayerController::staticMetaObject;
}

void Skin_CastPlayerController::createChildren() {
  Skin::createChildren();
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("contentGroup"));
  content_->setAttribute(Qt::WA_StyledBackground);
  // Several rules select by object name, and the same names serve as part names below, so renaming
  // a widget affects both its look and its registration.
  content_->setStyleSheet(QStringLiteral(
      "#contentGroup { background: #1e232b; border: 1px solid #3a424f; border-radius: 8px; }"
      "QLabel { background: transparent; color: #eeeeee; font-size: 14px; }"
      "QLabel#titleLabel { color: #ffffff; font-size: 18px; font-weight: bold; }"
      "QPushButton#disconnectButton, QPushButton#closeButton { color: #eeeeee; background: #3a424f; border: none;"
      " border-radius: 4px; padding: 8px 18px; font-size: 14px; }"
      "QSlider::groove:horizontal { height: 6px; background: #3a424f; border-radius: 3px; }"
      "QSlider::sub-page:horizontal { background: #ff7a3d; border-radius: 3px; }"
      "QSlider::handle:horizontal { background: #ffffff; width: 16px; margin: -6px 0; border-radius: 8px; }"));
  auto* glow = new QGraphicsDropShadowEffect(content_);
  glow->setColor(QColor(0xff, 0x7a, 0x3d, 160));
  glow->setBlurRadius(24);
  // With no offset the shadow spreads evenly on all sides and reads as a glow.
  glow->setOffset(0, 0);
  content_->setGraphicsEffect(glow);
  content_->setFixedWidth(CONTENT_WIDTH);

  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(14);

  auto* head = new QHBoxLayout;
  head->setSpacing(16);
  poster_ = new QLabel(content_);
  poster_->setObjectName(QStringLiteral("titleImage"));
  poster_->setFixedSize(POSTER_WIDTH, POSTER_HEIGHT);
  poster_->setAlignment(Qt::AlignCenter);
  // The poster's own sheet wins over the panel's transparent QLabel background.
  poster_->setStyleSheet(QStringLiteral("QLabel { background: #2a313c; }"));
  title_ = new QLabel(content_);
  title_->setObjectName(QStringLiteral("titleLabel"));
  title_->setWordWrap(true);
  title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  head->addWidget(poster_, 0, Qt::AlignTop);
  // The stretch gives the title what the poster leaves: 520 less margins of 40, the poster's 100
  // and spacing of 16 is 364, and longer titles wrap.
  head->addWidget(title_, 1);
  column->addLayout(head);

  auto* buffering = new IconLabel(content_);
  buffering->setObjectName(QStringLiteral("bufferingIconLabel"));
  buffering->setStyleName(QStringLiteral("loadingIconLabel"));
  // A hidden widget takes no room in the column, so the panel grows once the notice is shown.
  buffering->setVisible(false);
  column->addWidget(buffering, 0, Qt::AlignHCenter);

  auto* seekRow = new QHBoxLayout;
  auto* position = new QLabel(QStringLiteral("0:00"), content_);
  position->setObjectName(QStringLiteral("positionLabel"));
  auto* seek = new QSlider(Qt::Horizontal, content_);
  seek->setObjectName(QStringLiteral("seekBar"));
  auto* duration = new QLabel(QStringLiteral("0:00"), content_);
  duration->setObjectName(QStringLiteral("durationLabel"));
  seekRow->addWidget(position);
  seekRow->addWidget(seek, 1);
  seekRow->addWidget(duration);
  column->addLayout(seekRow);

  auto* controls = new QHBoxLayout;
  auto* pause = iconButton(QStringLiteral("pauseButton"), QStringLiteral(":/icons/player-pause.svg"), content_);
  auto* resume = iconButton(QStringLiteral("resumeButton"), QStringLiteral(":/icons/player-play.svg"), content_);
  // Equal stretches on both sides keep the buttons centred, whether one or both are visible. This
  // skin does not choose between pause and resume.
  controls->addStretch(1);
  controls->addWidget(pause);
  controls->addWidget(resume);
  controls->addStretch(1);
  column->addLayout(controls);

  auto* actions = new QHBoxLayout;
  // Inside this function the locals disconnect and close hide the QObject and QWidget methods of
  // the same names.
  auto* disconnect = new QPushButton(QStringLiteral("Disconnect"), content_);
  disconnect->setObjectName(QStringLiteral("disconnectButton"));
  auto* close = new QPushButton(QStringLiteral("Close"), content_);
  close->setObjectName(QStringLiteral("closeButton"));
  actions->addWidget(disconnect);
  actions->addStretch(1);
  actions->addWidget(close);
  column->addLayout(actions);

  // Each part name is taken from the object name, so every widget in this list must be named
  // before this loop.
  for (QWidget* w : QList<QWidget*>{close, disconnect, title_, poster_, pause, resume, seek, position, duration, buffering})
    addPart(w->objectName(), w);

  // At an application width of 360 the title is fixed at 240. At 580 it would be 460, not below
  // the limit of 450, so the title keeps its flexible width.
  if (MobileUtils::isMobile() && AIRAppUtils::appWidth() < NARROW_WIDTH) {
    const int width = AIRAppUtils::appWidth();
    content_->setMinimumWidth(width);
    content_->setFixedWidth(width);
    poster_->setFixedSize(NARROW_POSTER_WIDTH, NARROW_POSTER_HEIGHT);
    if (width - TITLE_MARGIN < TITLE_LIMIT) title_->setFixedWidth(width - TITLE_MARGIN);
  }
}

void Skin_CastPlayerController::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  const StyleReader styles = hostStyles();
  overlayColor_ = styles.color(QStringLiteral("overlayBackgroundColor"), QColor(0, 0, 0));
  overlayAlpha_ = styles.number(QStringLiteral("_overlayBackgroundAlpha"), 0.8);
  content_->adjustSize();
  // The height comes from the current size hint, so it follows changes in the panel's content.
  const QSize box(content_->width(), content_->sizeHint().height());
  // A 520 x 400 panel in a 1000 x 700 skin lands at (240, 150). One taller than the skin starts at
  // y 0, so its top stays visible and the excess runs off the bottom.
  content_->setGeometry((width - box.width()) / 2, std::max(0, (height - box.height()) / 2), box.width(), box.height());
  update();
}

void Skin_CastPlayerController::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QColor fill = overlayColor_;
  // This replaces any alpha the style colour carried itself.
  fill.setAlphaF(overlayAlpha_);
  p.fillRect(rect(), fill);
}
