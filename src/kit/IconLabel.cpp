/*
 * Shows an icon with a text and turns the icon while something loads. The skin delivers the holder
 * and the label through partAdded; setIcon builds a fresh element for each new value and puts it
 * first in the holder. Starting the animation switches to loadingIcon and runs a repeating
 * Scheduler task that sets the angle; stopping cancels the task, resets the angle and returns to
 * defaultIcon.
 */
#include "kit/IconLabel.h"

#include <QBoxLayout>
#include <QLabel>

#include "framework/VectorIcon.h"

IconLabel::IconLabel(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("contentHolder"), true, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("labelDisplay"), false, &QLabel::staticMetaObject);
  declareDynamicSkinPart(QStringLiteral("iconBitmap"), &QWidget::staticMetaObject);
  declareDynamicSkinPart(QStringLiteral("iconInstance"), &QWidget::staticMetaObject);
}

// The rotation task calls into this object, so it is cancelled before the object goes.
IconLabel::~IconLabel() { Scheduler::instance().cancel(m_rotation); }

void IconLabel::childrenCreated() {
  SkinnableComponent::childrenCreated();
  setIcon(styles().icon(QStringLiteral("defaultIcon")));
}

void IconLabel::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("contentHolder")) m_contentHolder = static_cast<QWidget*>(instance);
  else if (name == QLatin1String("labelDisplay")) m_labelDisplay = static_cast<QLabel*>(instance);
}

void IconLabel::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("contentHolder")) m_contentHolder = nullptr;
  else if (name == QLatin1String("labelDisplay")) m_labelDisplay = nullptr;
  SkinnableComponent::partRemoved(name, instance);
}

QString IconLabel::text() const { return m_labelDisplay ? m_labelDisplay->text() : QString(); }

void IconLabel::setText(const QString& text) {
  if (!m_labelDisplay) return;
  m_labelDisplay->setText(text);
  contentChanged();
}

// The angle is kept as a property of the icon element, so it goes away with that element when the
// icon is replaced.
double IconLabel::iconRotation() const {
  return m_iconElement ? m_iconElement->property("rotation").toDouble() : 0.0;
}

// The member is cleared first, so nothing called from here finds the outgoing element. deleteLater
// acts only later, which is why the element is hidden and unparented at once: it leaves the
// holder's layout before the new icon enters.
void IconLabel::removeIconElement() {
  QWidget* old = m_iconElement;
  m_iconElement = nullptr;
  if (!old) return;
  if (auto* icon = qobject_cast<VectorIcon*>(old)) icon->setSource(QString());  // a bitmap's source is cleared
  old->hide();
  old->setParent(nullptr);
  old->deleteLater();
}

// An empty value keeps the present element, so with an empty loadingIcon style the default icon is
// the one that turns.
void IconLabel::setIcon(const QString& value) {
  if (value.isEmpty() || value == m_icon) return;
  m_icon = value;
  removeIconElement();
  QWidget* element = nullptr;
  if (VectorIcon::isVectorPath(value)) {
    element = new VectorIcon(value);
  } else if (skin() && skin()->partFactory(QStringLiteral("iconBitmap"))) {
    // A bitmap image made by the skin's factory, smoothing on.
    element = qobject_cast<QWidget*>(skin()->partFactory(QStringLiteral("iconBitmap"))());
    if (element) {
      if (auto* icon = qobject_cast<VectorIcon*>(element)) icon->setSource(value);
      else element->setProperty("source", value);
      // VectorIcon always scales bitmaps smoothly.
    }
  }
  if (!element) return;
  element->setObjectName(QStringLiteral("iconElement"));
  const StyleReader s = styles();
  const int w = s.integerNonZero(QStringLiteral("iconWidth"), 0);
  const int h = s.integerNonZero(QStringLiteral("iconHeight"), 0);
  // Only a positive style value fixes a side; otherwise the element keeps its own size there.
  if (w > 0) element->setFixedWidth(w);
  if (h > 0) element->setFixedHeight(h);
  m_iconElement = element;
  if (m_contentHolder) {
    element->setParent(m_contentHolder);
    // Index 0 puts the icon ahead of the label, which the skin may already have placed.
    if (auto* box = qobject_cast<QBoxLayout*>(m_contentHolder->layout())) box->insertWidget(0, element, 0, Qt::AlignCenter);
    element->show();
  } else {
    element->deleteLater();
    m_iconElement = nullptr;
  }
}

// Sets the label directly instead of through setText, so that contentChanged measures once, after
// the text, visibility and icon have all settled.
void IconLabel::show(const QString& message, bool animate) {
  if (m_labelDisplay) m_labelDisplay->setText(message);
  setVisibleAndIncluded(true);
  if (animate) startAnimation();
  else stopAnimation();
  contentChanged();
}

void IconLabel::contentChanged() {
  // The text, the icon or the movie changed: measure again so that the
  // owner's layout gives the label its new size.
  if (m_contentHolder && m_contentHolder->layout()) m_contentHolder->layout()->activate();
  invalidateSize();
  updateGeometry();
}

void IconLabel::hide() {
  stopAnimation();
  setVisibleAndIncluded(false);
}

void IconLabel::startAnimation() {
  if (m_rotation) return;  // the running one simply continues
  setIcon(styles().icon(QStringLiteral("loadingIcon")));
  m_rotationDuration = styles().integerNonZero(QStringLiteral("animationDuration"), kDefaultAnimationDuration);
  // Must stay above 0, as stepRotation divides by it.
  if (m_rotationDuration <= 0) m_rotationDuration = kDefaultAnimationDuration;
  Scheduler& scheduler = Scheduler::instance();
  m_rotationStart = scheduler.now();
  if (m_iconElement) m_iconElement->setProperty("rotation", 0.0);
  m_rotation = scheduler.every(kRotationStepMs, [this] { stepRotation(); }, this);
}

// The angle follows the elapsed time, not the number of steps, so late steps do not slow the turn.
// At 1500 ms per turn, 1875 ms leaves a remainder of 375, which gives 90 degrees.
void IconLabel::stepRotation() {
  const qint64 elapsed = Scheduler::instance().now() - m_rotationStart;
  const double angle = double(elapsed % m_rotationDuration) * 360.0 / m_rotationDuration;
  if (m_iconElement) m_iconElement->setProperty("rotation", angle);
}

// Also does its work when nothing is turning: show without animation relies on it to bring back
// the default icon.
void IconLabel::stopAnimation() {
  if (m_rotation) {
    Scheduler::instance().cancel(m_rotation);
    m_rotation = 0;
  }
  if (m_iconElement) m_iconElement->setProperty("rotation", 0.0);
  setIcon(styles().icon(QStringLiteral("defaultIcon")));
}
