/*
 * Draws a button by showing one child widget at a time out of up to three faces. replaceFace makes
 * and stores the faces, while pointer, press and enabled changes go through showFace, which hides
 * the old face and shows the next. m_face records the state asked for and m_current the widget
 * drawn; they are separate because a state may have no picture or share one.
 */
#include "kit/ImageButton.h"

#include <QEnterEvent>
#include <QMouseEvent>

#include "kit/DisplayUtils.h"

ImageButton::ImageButton(QWidget* parent) : Component(parent) {}

// An empty asset, or one that yields no widget, leaves the slot unchanged. The new face starts
// hidden until showFace picks it.
void ImageButton::replaceFace(QPointer<QWidget>& slot, const QString& asset) {
  if (asset.isEmpty()) return;
  QWidget* made = DisplayUtils::toDisplayObject(asset, this);
  if (!made) return;
  made->hide();
  // The faces lie over the button; this lets presses and releases reach the button itself.
  made->setAttribute(Qt::WA_TransparentForMouseEvents);
  QWidget* old = slot;
  slot = made;
  if (!old) return;
  // The face on show goes with its picture; the next showFace puts the new one up.
  if (old == m_current) {
    old->hide();
    m_current = nullptr;
  }
  old->deleteLater();
}

void ImageButton::setUpIcon(const QString& asset) {
  replaceFace(m_up, asset);
  // Before the first showFace the state is None, and a new picture just waits in its slot until
  // stylesChanged shows a face.
  if (m_face != Face::None) showFace(m_face);
}
void ImageButton::setOverIcon(const QString& asset) {
  replaceFace(m_over, asset);
  if (m_face != Face::None) showFace(m_face);
}
void ImageButton::setDownIcon(const QString& asset) {
  replaceFace(m_down, asset);
  if (m_face != Face::None) showFace(m_face);
}

QWidget* ImageButton::faceObject(Face face) const {
  switch (face) {
    case Face::Up:
    // Disabled shares the up widget, so going between the two changes m_face but not what is
    // drawn.
    case Face::Disabled: return m_up;
    case Face::Over: return m_over;
    case Face::Down: return m_down;
    case Face::None: break;
  }
  return nullptr;
}

void ImageButton::childrenCreated() {
  Component::childrenCreated();
  stylesChanged();
}

void ImageButton::styleChanged(const QString& key) {
  Component::styleChanged(key);
  // Before initialization this is left to childrenCreated, which applies all styles anyway.
  if (key == QLatin1String("styleName") && isInitialized()) stylesChanged();
}

void ImageButton::stylesChanged() {
  const StyleReader s = styles();
  if (s.has(QStringLiteral("upIcon"))) replaceFace(m_up, s.icon(QStringLiteral("upIcon")));
  if (s.has(QStringLiteral("overIcon"))) replaceFace(m_over, s.icon(QStringLiteral("overIcon")));
  if (s.has(QStringLiteral("downIcon"))) replaceFace(m_down, s.icon(QStringLiteral("downIcon")));
  showFace(isEnabled() ? Face::Up : Face::Disabled);
}

void ImageButton::showFace(Face face) {
  // Recorded before the early return, so the state is right even when both states share a widget.
  // A state without a picture hides the old face and leaves the minimum size as it was.
  m_face = face;
  QWidget* next = faceObject(face);
  if (next == m_current) return;
  if (m_current) m_current->hide();
  m_current = next;
  if (next) {
    const QSize size = next->sizeHint().isValid() ? next->sizeHint() : next->size();
    next->setGeometry(QRect(QPoint(0, 0), size));
    next->show();
    setMinimumSize(size);
  }
}

void ImageButton::changeEvent(QEvent* e) {
  Component::changeEvent(e);
  if (e->type() != QEvent::EnabledChange) return;
  if (isEnabled()) showFace(m_pointerOver ? Face::Over : Face::Up);
  else showFace(Face::Disabled);
}

void ImageButton::enterEvent(QEnterEvent* e) {
  Component::enterEvent(e);
  showFace(isEnabled() ? Face::Over : Face::Disabled);
  setCursor(Qt::PointingHandCursor);
  m_pointerOver = true;
}

void ImageButton::leaveEvent(QEvent* e) {
  Component::leaveEvent(e);
  showFace(isEnabled() ? Face::Up : Face::Disabled);
  setCursor(Qt::ArrowCursor);
  m_pointerOver = false;
}

void ImageButton::mousePressEvent(QMouseEvent* e) {
  Component::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  showFace(isEnabled() ? Face::Down : Face::Disabled);
  // A press clears the flag, so enabling the button again after it shows the up face until the
  // pointer next enters.
  m_pointerOver = false;
  m_pressed = true;
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
  Component::mouseReleaseEvent(e);
  const bool inside = rect().contains(e->position().toPoint());
  // A click needs a left press that began here and a left release inside the button. Releasing
  // another button first ends the press without a click.
  if (m_pressed && inside && e->button() == Qt::LeftButton && isEnabled()) emit clicked();
  m_pressed = false;
}
