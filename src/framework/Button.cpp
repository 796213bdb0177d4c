/*
 * Turns pointer and key input into clicks and a skin state. The handlers keep three flags
 * (hovered, captured by a mouse press, Space held) and invalidate the skin state when these
 * change; getCurrentSkinState derives the state's name from them. Mouse, keyboard and click() all
 * end in the virtual buttonReleased, which emits clicked. Label and icon are stored here and
 * copied to the skin's parts, either at once or when a part arrives.
 */
#include "framework/Button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "framework/Skin.h"
#include "framework/VectorIcon.h"

Button::Button(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("labelDisplay"), false, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("iconDisplay"), false, &VectorIcon::staticMetaObject);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends move events only while a mouse button is held.
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

Button::Button(const QString& label, QWidget* parent) : Button(parent) { m_label = label; }

void Button::setLabel(const QString& label) {
  if (label == m_label) return;
  m_label = label;
  if (QLabel* l = labelDisplay()) l->setText(label);
  contentChanged();
  emit labelChanged();
}

QString Button::icon() const { return m_icon.isEmpty() ? styles().icon(QStringLiteral("icon")) : m_icon; }

void Button::setIcon(const QString& source) {
  if (source == m_icon) return;
  m_icon = source;
  // Passes icon(), not the argument: an empty source falls back to the style's icon.
  if (VectorIcon* i = iconDisplay()) i->setSource(icon());
  contentChanged();
  emit iconChanged();
}

QLabel* Button::labelDisplay() const { return part<QLabel>(QStringLiteral("labelDisplay")); }

VectorIcon* Button::iconDisplay() const { return part<VectorIcon>(QStringLiteral("iconDisplay")); }

QString Button::getCurrentSkinState() const {
  if (!isEnabled()) return QStringLiteral("disabled");
  if (isDown()) return QStringLiteral("down");
  // A press dragged off the button is still captured but no longer hovered, so it shows "over" and
  // not "down".
  if (m_hovered || m_captured) return QStringLiteral("over");
  return QStringLiteral("up");
}

void Button::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  // A label or icon set before the skin existed reaches its part here.
  if (name == QLatin1String("labelDisplay")) static_cast<QLabel*>(instance)->setText(m_label);
  else if (name == QLatin1String("iconDisplay")) static_cast<VectorIcon*>(instance)->setSource(icon());
}

void Button::styleChanged(const QString& key) {
  SkinnableComponent::styleChanged(key);
  // An icon set directly wins over the style, so style changes matter only without one. A new
  // style name can bring another icon, hence the second key.
  if (m_icon.isEmpty() && (key == QLatin1String("icon") || key == QLatin1String("styleName"))) {
    if (VectorIcon* i = iconDisplay()) i->setSource(icon());
    emit iconChanged();
  }
}

// New content can change the preferred size, so button and skin are both measured and laid out
// again, and updateGeometry tells the parent's layout.
void Button::contentChanged() {
  invalidateSize();
  invalidateDisplayList();
  if (skin()) {
    skin()->invalidateSize();
    skin()->invalidateDisplayList();
  }
  updateGeometry();
}

void Button::buttonReleased() { emit clicked(); }

void Button::click() {
  if (isEnabled()) buttonReleased();
}

void Button::setHovered(bool on) {
  if (on == m_hovered) return;
  m_hovered = on;
  invalidateSkinState();
}

void Button::changeEvent(QEvent* e) {
  SkinnableComponent::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    // Disabling in mid-press drops the press, so a release that arrives after enabling again does
    // not click.
    if (!isEnabled()) {
      m_captured = false;
      m_keyDown = false;
    }
    invalidateSkinState();
  }
}

void Button::enterEvent(QEnterEvent* e) {
  SkinnableComponent::enterEvent(e);
  setHovered(true);
}

void Button::leaveEvent(QEvent* e) {
  SkinnableComponent::leaveEvent(e);
  setHovered(false);
}

void Button::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    SkinnableComponent::mousePressEvent(e);
    return;
  }
  m_captured = true;
  // Taken from the position, as a press can come without an enter event before it.
  m_hovered = rect().contains(e->position().toPoint());
  invalidateSkinState();
  e->accept();
}

void Button::mouseMoveEvent(QMouseEvent* e) {
  // While the mouse button is held Qt keeps sending moves here even outside the widget, so
  // hovering is worked out from the rectangle.
  setHovered(rect().contains(e->position().toPoint()));
  e->accept();
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !m_captured) {
    SkinnableComponent::mouseReleaseEvent(e);
    return;
  }
  // The flags are settled before buttonReleased, so a listener of clicked sees the button no
  // longer down.
  m_captured = false;
  const bool inside = rect().contains(e->position().toPoint());
  m_hovered = inside;
  invalidateSkinState();
  e->accept();
  if (inside && isEnabled()) buttonReleased();
}

void Button::keyPressEvent(QKeyEvent* e) {
  // A held Space repeats; ignoring the repeats makes one hold one click, given on the release.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    m_keyDown = true;
    invalidateSkinState();
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    buttonReleased();
    return;
  }
  SkinnableComponent::keyPressEvent(e);
}

void Button::keyReleaseEvent(QKeyEvent* e) {
  // m_keyDown ties the release to a press received here: Space pressed in another widget and
  // released here does not click.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && m_keyDown) {
    m_keyDown = false;
    invalidateSkinState();
    e->accept();
    buttonReleased();
    return;
  }
  SkinnableComponent::keyReleaseEvent(e);
}

void Button::focusOutEvent(QFocusEvent* e) {
  SkinnableComponent::focusOutEvent(e);
  // The release of Space will go to the widget that has the focus next, so the button would
  // otherwise stay down.
  if (m_keyDown) {
    m_keyDown = false;
    invalidateSkinState();
  }
}
