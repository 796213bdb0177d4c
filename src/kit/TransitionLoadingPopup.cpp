#include "kit/TransitionLoadingPopup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleReader.h"
#include "framework/VectorIcon.h"

TransitionLoadingPopup::TransitionLoadingPopup(bool autoAnimating, QWidget* parent)
    : SkinnableComponent(parent), autoAnimating_(autoAnimating) {
  declareSkinPart(QStringLiteral("iconHoler"), true, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("titleLabel"), false, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("messageLabel"), false, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("closeButton"), false, &QAbstractButton::staticMetaObject);
}

TransitionLoadingPopup::~TransitionLoadingPopup() { Scheduler::instance().cancel(stepTimer_); }

void TransitionLoadingPopup::createChildren() {
  SkinnableComponent::createChildren();
  sequence_.read([this](const QString& name) { return getStyle(name); });
  if (auto* label = part<QLabel>(QStringLiteral("titleLabel"))) label->setText(title_);
  if (auto* label = part<QLabel>(QStringLiteral("messageLabel"))) label->setText(message_);
  if (autoAnimating_) startAnimating();
}

void TransitionLoadingPopup::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("titleLabel")) {
    static_cast<QLabel*>(instance)->setText(title_);
  } else if (name == QLatin1String("messageLabel")) {
    static_cast<QLabel*>(instance)->setText(message_);
  } else if (name == QLatin1String("closeButton")) {
    connect(static_cast<QAbstractButton*>(instance), &QAbstractButton::clicked, this,
            &TransitionLoadingPopup::onCloseButtonClick);
  }
}

void TransitionLoadingPopup::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("closeButton")) disconnect(static_cast<QAbstractButton*>(instance), &QAbstractButton::clicked, this,
            &TransitionLoadingPopup::onCloseButtonClick);
  SkinnableComponent::partRemoved(name, instance);
}

void TransitionLoadingPopup::setTitle(const QString& text) {
  title_ = text;
  if (auto* label = part<QLabel>(QStringLiteral("titleLabel"))) label->setText(text);
}

void TransitionLoadingPopup::setMessage(const QString& text) {
  message_ = text;
  if (auto* label = part<QLabel>(QStringLiteral("messageLabel"))) label->setText(text);
}

void TransitionLoadingPopup::startAnimating() {
  if (sequence_.isEmpty() || animating_) return;
  Scheduler::instance().cancel(stepTimer_);
  showIcon(sequence_.start());
  stepTimer_ = Scheduler::instance().every(
      sequence_.delay(), [this] { showIcon(sequence_.next()); }, this);
  animating_ = true;
}

void TransitionLoadingPopup::stopAnimating() {
  if (animating_ && !sequence_.isEmpty()) {
    Scheduler::instance().cancel(stepTimer_);
    stepTimer_ = 0;
    sequence_.reset();
  }
  if (!completeTitle_.isEmpty()) {
    if (auto* label = part<QLabel>(QStringLiteral("titleLabel"))) label->setText(completeTitle_);
  }
  if (TransitionIconSequence::hasValue(sequence_.endIcon())) showIcon(sequence_.endIcon());
  animating_ = false;
}

void TransitionLoadingPopup::close() {
  QWidget* container = parentWidget();
  if (!container) return;
  ApplicationRoot* root = ApplicationRoot::instance();
  if (!(root && root->layers()->removeLayer(this))) {
    hide();
    setParent(nullptr);
  }
  emit closed();
}

void TransitionLoadingPopup::closeWithDelay(int ms) {
  stopAnimating();
  Scheduler::instance().after(ms, [this] { onCloseButtonClick(); }, this);
}

void TransitionLoadingPopup::onCloseButtonClick() { close(); }

void TransitionLoadingPopup::addToIconHolder(QWidget* w) {
  auto* holder = part<QWidget>(QStringLiteral("iconHoler"));
  if (!holder) return;
  if (holder->layout()) {
    holder->layout()->addWidget(w);
    holder->layout()->setAlignment(w, Qt::AlignCenter);
  } else {
    w->setParent(holder);
  }
  w->show();
}

// A class name registered with the skin registry makes a new instance (the
// one made before goes); any other value is a picture for the one image
// element, made at the first picture.
void TransitionLoadingPopup::showIcon(const QVariant& icon) {
  if (!TransitionIconSequence::hasValue(icon)) return;
  currentIcon_ = icon;
  const QString name = icon.toString();
  if (icon.typeId() == QMetaType::QString && SkinRegistry::instance().contains(name)) {
    if (QWidget* made = SkinRegistry::instance().create<QWidget>(name)) {
      delete iconInstance_.data();
      iconInstance_ = made;
      addToIconHolder(made);
      return;
    }
  }
  if (!iconImage_) {
    iconImage_ = new VectorIcon();
    iconImage_->setObjectName(QStringLiteral("iconImage"));
    addToIconHolder(iconImage_);
  }
  iconImage_->setSource(StyleReader::toIconPath(icon));
}
