/*
 * Keeps the back-key listeners in one process-wide list and hands key events to them in order of
 * registration. Priority does not change that order: a handler asks shouldActOnBackKey whether it
 * is its turn, and the answer compares its priority with the highest one. During the dispatch of a
 * key-down that highest value travels in the event, outside it the current list is consulted.
 */
#include "framework/BackKeyRegistry.h"

#include <algorithm>
#include <vector>

#include "framework/ApplicationRoot.h"

namespace {
struct BackKeyRecord {
  BackKeyRegistry::Listener listener;
  int priority = 1;
};

std::vector<BackKeyRecord>& registry() {
  static std::vector<BackKeyRecord> records;
  return records;
}

std::function<bool()>& stageRule() {
  static std::function<bool()> rule;
  return rule;
}

// Listeners are compared by shared pointer, so two made from equal handlers are separate
// registrations.
std::vector<BackKeyRecord>::iterator findRecord(const BackKeyRegistry::Listener& listener) {
  auto& records = registry();
  return std::find_if(records.begin(), records.end(),
                      [&](const BackKeyRecord& r) { return r.listener == listener; });
}
}  // namespace

void BackKeyRegistry::setStageRule(std::function<bool()> rule) { stageRule() = std::move(rule); }

bool BackKeyRegistry::hasStage() {
  if (stageRule()) return stageRule()();
  return ApplicationRoot::instance() != nullptr;
}

BackKeyRegistry::Listener BackKeyRegistry::makeListener(Handler handler) {
  return std::make_shared<Handler>(std::move(handler));
}

void BackKeyRegistry::add(const Listener& listener, int priority) {
  if (!hasStage() || !listener) return;
  if (findRecord(listener) != registry().end()) return;
  registry().push_back({listener, priority});
}

void BackKeyRegistry::remove(const Listener& listener) {
  auto found = findRecord(listener);
  if (found != registry().end()) registry().erase(found);
}

bool BackKeyRegistry::shouldBeDispatched(const Listener& listener) {
  if (!listener) return true;
  // An unregistered listener counts as 0. With priorities 1 and 5 registered, the 5 passes while
  // the 1 and an unregistered one fail; with an empty list an unregistered one passes.
  int highest = 0;
  for (const auto& record : registry()) highest = std::max(highest, record.priority);
  auto found = findRecord(listener);
  const int own = found == registry().end() ? 0 : found->priority;
  return highest <= own;
}

bool BackKeyRegistry::shouldActOnBackKey(const Listener& listener, StageKeyEvent& event) {
  if (event.kind == StageKeyEvent::Kind::FrameworkBack) return true;
  if (!event.isBackKey) return false;
  // The value fixed at the start of the dispatch decides. If a listener of priority 5 acts and
  // removes itself, the list's highest drops to 1, and a listener of priority 1 would otherwise
  // act on the same press.
  if (event.dispatchPriority >= 0) {
    auto found = findRecord(listener);
    const int own = found == registry().end() ? 0 : found->priority;
    if (listener && own < event.dispatchPriority) return false;
  } else if (!shouldBeDispatched(listener)) {
    return false;
  }
  event.preventDefault();
  return true;
}

void BackKeyRegistry::dispatch(StageKeyEvent& event) {
  // A handler may add or remove listeners: those registered when the key went
  // down and still registered hear it, and the priority test keeps the
  // highest priority of that moment.
  const std::vector<BackKeyRecord> registered = registry();
  int highest = 0;
  for (const auto& record : registered) highest = std::max(highest, record.priority);
  if (event.kind == StageKeyEvent::Kind::KeyDown) event.dispatchPriority = highest;
  for (const auto& record : registered)
    if (findRecord(record.listener) != registry().end()) (*record.listener)(event);
  // A negative value sends later questions about this event back to the current list.
  event.dispatchPriority = -1;
}

int BackKeyRegistry::count() {
  return static_cast<int>(registry().size());
}
