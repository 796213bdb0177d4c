/*
 * Swaps a push button's icon on a repeating timer while an operation runs. Every icon change goes
 * through iconStyle(), where an override set by setIconStyle hides the style sheet's value, and
 * applyIcon turns the result into a QIcon. Styles are read once, at the first polish or at
 * startAnimating if that comes earlier; afterwards only the end icon is refreshed.
 */
#include "kit/TransitionButton.h"

#include <QEvent>

#include "framework/SkinRegistry.h"
#include "framework/StyleReader.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"

TransitionButton::TransitionButton(QWidget* parent) : QPushButton(parent) {
  setIconSize(QSize(DEFAULT_ICON_SIZE, DEFAULT_ICON_SIZE));
  connect(&StyleSheet::instance(), &StyleSheet::changed, this, &TransitionButton::readEndIcon);
}

// The timer's callback uses this button, so the timer must not outlive it.
TransitionButton::~TransitionButton() { Scheduler::instance().cancel(stepTimer_); }

QVariant TransitionButton::iconStyle() const {
  if (iconOverride_.isValid()) return iconOverride_;
  return StyleReader(this).value(QStringLiteral("icon"));
}

void TransitionButton::setIconStyle(const QVariant& icon) {
  // An invalid variant clears the override and brings the style sheet's icon back.
  iconOverride_ = icon;
  applyIcon();
}

void TransitionButton::setStyleName(const QString& names) {
  // Setting the property raises a DynamicPropertyChange event, through which event() reads the end
  // icon again.
  setProperty("styleName", names);
}

void TransitionButton::readStyles() {
  stylesRead_ = true;
  const StyleReader styles(this);
  sequence_.read([&styles](const QString& name) { return styles.value(name); });
  defaultIcon_ = iconStyle();
  applyIcon();
}

void TransitionButton::readEndIcon() {
  if (!stylesRead_) return;
  const QVariant end = StyleReader(this).value(TransitionIconSequence::END_ICON_STYLE);
  // A style without an end icon leaves the previous one in place.
  if (TransitionIconSequence::hasValue(end)) sequence_.setEndIcon(end);
}

bool TransitionButton::event(QEvent* event) {
  if (event->type() == QEvent::Polish && !stylesRead_) readStyles();
  if (event->type() == QEvent::DynamicPropertyChange &&
      static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "styleName")
    readEndIcon();
  return QPushButton::event(event);
}

void TransitionButton::startAnimating() {
  if (!stylesRead_) readStyles();
  if (sequence_.isEmpty() || animating_) return;
  // Taken before the first step is shown: from then on iconStyle() answers the step icon, and the
  // icon to return to would be lost.
  defaultIcon_ = iconStyle();
  Scheduler::instance().cancel(stepTimer_);
  // The first step shows at once; the timer brings the second after one delay.
  setIconStyle(sequence_.start());
  stepTimer_ = Scheduler::instance().every(
      sequence_.delay(), [this] { setIconStyle(sequence_.next()); }, this);
  animating_ = true;
}

void TransitionButton::stopAnimating(bool showEndIcon) {
  if (animating_ && !sequence_.isEmpty()) {
    Scheduler::instance().cancel(stepTimer_);
    stepTimer_ = 0;
    sequence_.reset();
  }
  // Runs also when nothing was stepping, so a caller can use it just to set the final icon.
  if (showEndIcon && TransitionIconSequence::hasValue(sequence_.endIcon())) {
    setIconStyle(sequence_.endIcon());
  } else if (TransitionIconSequence::hasValue(defaultIcon_)) {
    setIconStyle(defaultIcon_);
  }
  animating_ = false;
}

// Shows the "icon" style: an icon path drawn at the icon size, or a class
// registered with the skin registry drawn once into a picture.
void TransitionButton::applyIcon() {
  const QVariant icon = iconStyle();
  const QSize size = iconSize();
  if (!TransitionIconSequence::hasValue(icon)) {
    setIcon(QIcon());
    return;
  }
  const QString name = icon.toString();
  // The registry is asked first, since a class name and an icon path are both strings; a name it
  // cannot create falls through to the path drawing.
  if (icon.typeId() == QMetaType::QString && SkinRegistry::instance().contains(name)) {
    if (QWidget* made = SkinRegistry::instance().create<QWidget>(name)) {
      made->resize(size);
      // grab() copies the drawing into a pixmap, so the widget can be deleted right away.
      setIcon(QIcon(made->grab()));
      delete made;
      return;
    }
  }
  if (icon.canConvert<QPixmap>() && icon.typeId() != QMetaType::QString) {
    setIcon(QIcon(icon.value<QPixmap>()));
    return;
  }
  setIcon(QIcon(VectorIcon::render(StyleReader::toIconPath(icon), size, devicePixelRatioF())));
}
