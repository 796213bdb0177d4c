#pragma once

#include "framework/Button.h"

// The toggle form of Button: a selection flag beside the button's states,
// which then read "upAndSelected", "overAndSelected", "downAndSelected" and
// "disabledAndSelected". A click flips the selection and emits changed()
// before clicked(), unless autoToggle is off (the owner decides, as a button
// bar does).
class ToggleButton : public Button {
  Q_OBJECT
  Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
 public:
  explicit ToggleButton(QWidget* parent = nullptr);

  bool isSelected() const { return m_selected; }
  // A change by the program: selectedChanged(), not changed().
  void setSelected(bool selected);
  bool autoToggle() const { return m_autoToggle; }
  void setAutoToggle(bool on) { m_autoToggle = on; }

  QString getCurrentSkinState() const override;

 signals:
  void selectedChanged();
  // The viewer flipped the selection.
  void changed();

 protected:
  void buttonReleased() override;

 private:
  bool m_selected = false;
  bool m_autoToggle = true;
};
