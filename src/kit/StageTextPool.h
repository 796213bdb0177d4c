#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "framework/Scheduler.h"

class NativeTextField;

// The shared store of native text fields of the text inputs
// (ExtendedStyleableStageText). A component takes a field when it is made and
// when it comes back on screen without one, and gives it back when it leaves
// the screen. A field given back stays tied to the component that gave it
// until another component takes it or the pool destroys it, so that a
// component that comes back soon gets its own field again, untouched; a field
// that goes to another component is first reset to clean values. Fields are
// made five at a time; a pool holding more than five free fields is shrunk
// back to five 10000 ms after the last give-back (on the Scheduler), the
// longest-free fields first. Single-line and multi-line fields have a pool
// and a timer each. Ties are weak: a destroyed component loses its tie.
class StageTextPool {
 public:
  static constexpr int poolReserve = 5;
  static constexpr int poolTimerInterval = 10000;

  // A field of the component's kind, now held by the component.
  static NativeTextField* acquireStageText(QObject* component, bool multiline);
  // True while a field that the component gave back is still tied to it.
  static bool hasCachedStageText(const QObject* component);
  // The field is free again, at the end of its pool, and tied to the component.
  static void releaseStageText(QObject* component, NativeTextField* field);

  // The free fields of a kind, longest free first.
  static QList<NativeTextField*> freeFields(bool multiline);
  // The component a free field is tied to, if any.
  static QObject* tiedComponent(const NativeTextField* field);
  // Whether a shrink of that kind is pending.
  static bool shrinkPending(bool multiline);
  // Destroys every free field and forgets ties, timers and the clean values
  // (a fresh pool, as at start).
  static void clear();

 private:
  struct CleanProperties {
    bool captured = false;
    QString autoCapitalize;
    bool autoCorrect = false;
    bool displayAsPassword = false;
    bool editable = true;
    int maxChars = 0;
    QString restrict;
    QString returnKeyLabel;
    QString softKeyboardType;
    QString text;
  };
  struct State;
  static State& state();
  static QList<QPointer<NativeTextField>>& poolOf(bool multiline);
  static void shrinkPool(bool multiline);
  static void uncacheStageText(NativeTextField* field);
  static void captureCleanProperties(const NativeTextField* field);
  static void applyCleanProperties(NativeTextField* field);
};
