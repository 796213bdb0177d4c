#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// The icon sequence that TransitionButton and TransitionLoadingPopup step
// through: the step icons read from the styles "transitionIconStep1",
// "transitionIconStep2", ... up to the first number without a value, the delay
// between two icons and the end icon. It keeps the current step; the controls
// own the timer and show the icons.
class TransitionIconSequence {
 public:
  static inline const QString STEP_STYLE_PREFIX = QStringLiteral("transitionIconStep");
  static inline const QString DELAY_STYLE = QStringLiteral("transitionDelay");
  static inline const QString END_ICON_STYLE = QStringLiteral("transitionEndIcon");
  static constexpr int DEFAULT_DELAY_MS = 1000;

  // Looks a style up by name; an invalid (or null) QVariant means no value.
  using StyleLookup = std::function<QVariant(const QString&)>;

  // The step icons in order, ending before the first step without a value.
  static QVariantList readSteps(const StyleLookup& style);
  static bool hasValue(const QVariant& value);

  // Reads the steps, the delay (when set) and the end icon (when set).
  void read(const StyleLookup& style);

  const QVariantList& steps() const { return steps_; }
  int delay() const { return delay_; }
  const QVariant& endIcon() const { return endIcon_; }
  void setEndIcon(const QVariant& icon) { endIcon_ = icon; }
  bool isEmpty() const { return steps_.isEmpty(); }
  // -1 while not stepping.
  int index() const { return index_; }

  // Goes to the first step and answers its icon.
  QVariant start();
  // Goes to the next step, after the last back to the first, and answers its icon.
  QVariant next();
  // Back to no step.
  void reset() { index_ = -1; }

 private:
  QVariantList steps_;
  int delay_ = DEFAULT_DELAY_MS;
  QVariant endIcon_;
  int index_ = -1;
};
