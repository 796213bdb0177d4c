#pragma once

#include <functional>
#include <memory>

#include "framework/StageKeyEvent.h"

// The run's back-key registry: listeners with a priority that the stage's key
// events are handed to (the application feeds it from BackKeyAdapter). Only
// the listeners of the highest priority act on the back key. `MobileUtils`
// offers the same calls under its own names.
class BackKeyRegistry {
 public:
  using Handler = std::function<void(StageKeyEvent&)>;
  // A listener's identity is the object; keep it while registered.
  using Listener = std::shared_ptr<Handler>;
  static Listener makeListener(Handler handler);

  // Whether there is a stage to listen on: the application's own rule once it
  // has set one, else whether an ApplicationRoot exists.
  static void setStageRule(std::function<bool()> rule);
  static bool hasStage();

  // Nothing without a stage, for a null listener or one registered already
  // (the earlier priority stays).
  static void add(const Listener& listener, int priority = 1);
  static void remove(const Listener& listener);
  // True for a null listener; otherwise false only when a registrant of a
  // higher priority exists.
  static bool shouldBeDispatched(const Listener& listener);
  // The contract every back handler follows: true when the listener is to act
  // on this event (the framework's back event always; the back key going
  // down only when the registry dispatches to the listener, whose default
  // action is then stopped); false for any other key.
  static bool shouldActOnBackKey(const Listener& listener, StageKeyEvent& event);
  // The stage hands every key event to every registered listener in turn.
  static void dispatch(StageKeyEvent& event);
  static int count();
};
