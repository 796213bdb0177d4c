#pragma once

#include <QPushButton>
#include <QVariant>

#include "framework/Scheduler.h"
#include "kit/TransitionIconSequence.h"

// A button whose icon steps through the "transitionIconStep" styles while a
// change is in progress and ends on "transitionEndIcon" (or its plain "icon")
// when it stops. The cast button is its one subclass. The styles come from
// the style sheet by the button's type and its "styleName" property; they are
// read when the button is first polished, and the end icon again whenever the
// style sheet or the style name changes.
class TransitionButton : public QPushButton {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_ICON_SIZE = 32;

  explicit TransitionButton(QWidget* parent = nullptr);
  ~TransitionButton() override;

  void startAnimating();
  // Stops the stepping; shows the end icon (when asked and there is one) or
  // else the default icon. The icon changes also when it was not stepping.
  void stopAnimating(bool showEndIcon = true);
  bool isAnimating() const { return animating_; }

  // The button's "icon" style: what it shows (set by the stepping), else the
  // style sheet's value.
  QVariant iconStyle() const;
  void setIconStyle(const QVariant& icon);
  // The "icon" value read when the styles were last read.
  QVariant defaultIcon() const { return defaultIcon_; }
  const TransitionIconSequence& sequence() const { return sequence_; }
  // Reads the styles now (otherwise at the first polish).
  void readStyles();
  void setStyleName(const QString& names);

 protected:
  bool event(QEvent* event) override;

 private:
  void readEndIcon();
  void applyIcon();

  TransitionIconSequence sequence_;
  bool animating_ = false;
  bool stylesRead_ = false;
  QVariant defaultIcon_;
  QVariant iconOverride_;
  Scheduler::TimerId stepTimer_ = 0;
};
