/*
 * Reads numbered step icons through a lookup function and walks through them in a circle. start()
 * and next() move the index and answer the icon to show, or an invalid variant when there are no
 * steps.
 */
#include "kit/TransitionIconSequence.h"

bool TransitionIconSequence::hasValue(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return false;
  if (value.typeId() == QMetaType::QString) return !value.toString().isEmpty();
  return true;
}

QVariantList TransitionIconSequence::readSteps(const StyleLookup& style) {
  QVariantList steps;
  if (!style) return steps;
  // Steps 1, 2 and 4 give two icons: the gap at 3 ends the list.
  for (int n = 1;; ++n) {
    const QVariant icon = style(STEP_STYLE_PREFIX + QString::number(n));
    if (!hasValue(icon)) break;
    steps.append(icon);
  }
  return steps;
}

void TransitionIconSequence::read(const StyleLookup& style) {
  steps_ = readSteps(style);
  if (!style) return;
  const QVariant delay = style(DELAY_STYLE);
  // A missing delay or end icon keeps the earlier value, while the steps are always replaced.
  if (hasValue(delay)) delay_ = delay.toInt();
  const QVariant end = style(END_ICON_STYLE);
  if (hasValue(end)) endIcon_ = end;
}

QVariant TransitionIconSequence::start() {
  if (steps_.isEmpty()) return {};
  index_ = 0;
  return steps_.at(0);
}

QVariant TransitionIconSequence::next() {
  if (steps_.isEmpty()) return {};
  // Three steps run 0, 1, 2, 0. From -1, after reset(), this lands on the first step.
  index_ = (index_ + 1) % steps_.size();
  return steps_.at(index_);
}
