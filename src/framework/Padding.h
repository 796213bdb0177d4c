#pragma once

#include <QMargins>

// A four-value style (padding, itemPadding, contentPadding) in the style
// sheet's order: top, right, bottom, left. Note that QMargins takes left first:
// use margins() to convert.
struct Padding {
  int top = 0;
  int right = 0;
  int bottom = 0;
  int left = 0;

  QMargins margins() const { return QMargins(left, top, right, bottom); }
  bool isNull() const { return top == 0 && right == 0 && bottom == 0 && left == 0; }
  bool operator==(const Padding&) const = default;
};
