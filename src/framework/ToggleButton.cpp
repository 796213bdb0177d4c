/*
 * Adds a selection flag to the button and puts it into the skin state name; a release flips the
 * flag before the base class handles it.
 */
#include "framework/ToggleButton.h"

#include <QPointer>

ToggleButton::ToggleButton(QWidget* parent) : Button(parent) {}

void ToggleButton::setSelected(bool selected) {
  if (selected == m_selected) return;
  m_selected = selected;
  invalidateSkinState();
  emit selectedChanged();
}

QString ToggleButton::getCurrentSkinState() const {
  const QString state = Button::getCurrentSkinState();
  return m_selected ? state + QStringLiteral("AndSelected") : state;
}

void ToggleButton::buttonReleased() {
  QPointer<ToggleButton> self(this);
  if (m_autoToggle) {
    setSelected(!m_selected);
    emit changed();
    // A listener of changed() may delete the button, and the base class must not run on it then.
    if (!self) return;
  }
  Button::buttonReleased();
}
