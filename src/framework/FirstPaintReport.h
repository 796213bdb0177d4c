#pragma once

#include <QString>

class QWidget;

// Tells a start-up benchmark when the first screen was painted: when the
// environment variable RYV_REPORT_FIRST_PAINT is set (and only then), the
// first widget watched prints one line on standard output once its first
// paint is done:
//   first-paint <id> <milliseconds since the process started>
// The variable's value, when it is a number, is the CLOCK_MONOTONIC time in
// microseconds at which the launcher started the process; otherwise the
// kernel's start time of the process counts (to its clock tick).
class FirstPaintReport {
 public:
  static constexpr const char* VARIABLE = "RYV_REPORT_FIRST_PAINT";

  // Whether the environment asks for the report (read once).
  static bool requested();
  // Reports widget's first paint as id; nothing unless requested, and only
  // the first widget watched in the process is reported.
  static void watch(QWidget* widget, const QString& id);
  static double millisecondsSinceStart();
};
