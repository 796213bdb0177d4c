/*
 * Lends native text fields to components and takes them back, using one free list per kind in a
 * single process-wide state. Acquiring prefers the field still tied to the component; otherwise it
 * takes the end of the list and resets that field. Releasing blanks the field, ties it, appends it
 * and, above the reserve, restarts the timer that shrinks the list from the front. The two tie
 * hashes mirror each other and have to be changed together.
 */
#include "kit/StageTextPool.h"

#include <QHash>

#include "platform/NativeTextField.h"

struct StageTextPool::State {
  QList<QPointer<NativeTextField>> singleLinePool;
  QList<QPointer<NativeTextField>> multilinePool;
  Scheduler::TimerId singleLinePoolTimer = 0;
  Scheduler::TimerId multilinePoolTimer = 0;
  // Both ways of each tie; the keys are never dereferenced once gone.
  QHash<const QObject*, QPointer<NativeTextField>> componentToField;
  QHash<const NativeTextField*, QPointer<QObject>> fieldToComponent;
  QHash<const QObject*, QMetaObject::Connection> componentWatch;
  CleanProperties clean;
};

// The pool's free fields live as long as the process (their editors are
// widgets, which cannot be destroyed once the application has gone): the
// pool is never destroyed, so it holds them to the end.
StageTextPool::State& StageTextPool::state() {
  static auto* s = new State;
  return *s;
}

QList<QPointer<NativeTextField>>& StageTextPool::poolOf(bool multiline) {
  return multiline ? state().multilinePool : state().singleLinePool;
}

NativeTextField* StageTextPool::acquireStageText(QObject* component, bool multiline) {
  State& s = state();
  QList<QPointer<NativeTextField>>& pool = poolOf(multiline);
  // The stored pointer is weak, so a tied field that was deleted reads as null and another one is
  // taken from the pool.
  NativeTextField* field = s.componentToField.value(component);
  if (field && field->multiline() == multiline) {
    pool.removeAll(field);
  } else {
    // A tied field of the other kind stays free in its own pool and keeps its tie.
    field = nullptr;
    // Dead entries go first; otherwise the list could look filled and takeLast could return null.
    pool.removeAll(nullptr);
    if (pool.isEmpty()) {
      // From an empty pool five are made, one leaves at once and four stay free.
      for (int i = 0; i < poolReserve; ++i) pool.append(new NativeTextField(multiline));
    }
    field = pool.takeLast();
    // The first field taken this way since the start or since clear() supplies the clean values;
    // later ones are reset to them.
    if (!s.clean.captured) captureCleanProperties(field);
    else applyCleanProperties(field);
  }
  // A field in use has no tie, so an earlier holder cannot claim it back meanwhile.
  uncacheStageText(field);
  return field;
}

bool StageTextPool::hasCachedStageText(const QObject* component) {
  return component && state().componentToField.value(component);
}

void StageTextPool::releaseStageText(QObject* component, NativeTextField* field) {
  if (!field) return;
  State& s = state();
  uncacheStageText(field);
  // No text waits in a hidden field (a password, a card's security code):
  // the component keeps its text and gives it to the field when it comes back.
  field->setText(QString());
  if (component) {
    // The component may still be tied to another free field; that one loses its tie but stays in
    // the pool.
    if (NativeTextField* earlier = s.componentToField.value(component)) s.fieldToComponent.remove(earlier);
    s.componentToField.insert(component, field);
    s.fieldToComponent.insert(field, component);
    // One watch per component is enough for its lifetime. Without it, a new object at the same
    // address would find the dead component's field.
    if (!s.componentWatch.contains(component)) {
      s.componentWatch.insert(component, QObject::connect(component, &QObject::destroyed, [component] {
        State& st = state();
        st.componentWatch.remove(component);
        if (NativeTextField* tied = st.componentToField.take(component)) st.fieldToComponent.remove(tied);
      }));
    }
  }
  const bool multiline = field->multiline();
  QList<QPointer<NativeTextField>>& pool = poolOf(multiline);
  // Removing before appending keeps a field that is released twice from being listed twice.
  pool.removeAll(field);
  pool.append(field);
  if (pool.size() > poolReserve) {
    // A reference, so that the new id lands in the shared state, where shrinkPending and clear()
    // read it.
    Scheduler::TimerId& timer = multiline ? s.multilinePoolTimer : s.singleLinePoolTimer;
    // Each release that leaves more than five restarts the wait: if a sixth field arrives at 0 ms
    // and a seventh at 4000 ms, the shrink runs at 14000 ms.
    Scheduler::instance().cancel(timer);
    timer = Scheduler::instance().after(poolTimerInterval, [multiline] {
      (multiline ? state().multilinePoolTimer : state().singleLinePoolTimer) = 0;
      shrinkPool(multiline);
    });
  }
}

QList<NativeTextField*> StageTextPool::freeFields(bool multiline) {
  QList<NativeTextField*> out;
  for (const QPointer<NativeTextField>& f : poolOf(multiline)) {
    if (f) out.append(f);
  }
  return out;
}

QObject* StageTextPool::tiedComponent(const NativeTextField* field) {
  return state().fieldToComponent.value(field);
}

bool StageTextPool::shrinkPending(bool multiline) {
  const State& s = state();
  const Scheduler::TimerId timer = multiline ? s.multilinePoolTimer : s.singleLinePoolTimer;
  return timer != 0 && Scheduler::instance().isActive(timer);
}

void StageTextPool::clear() {
  State& s = state();
  Scheduler::instance().cancel(s.singleLinePoolTimer);
  Scheduler::instance().cancel(s.multilinePoolTimer);
  s.singleLinePoolTimer = s.multilinePoolTimer = 0;
  for (bool multiline : {false, true}) {
    // The list is copied and emptied before the deletions, so the shared pool never holds a field
    // that is being destroyed. Fields held by components are not in it and survive.
    QList<QPointer<NativeTextField>> pool = poolOf(multiline);
    poolOf(multiline).clear();
    for (const QPointer<NativeTextField>& f : pool) delete f.data();
  }
  // This hash holds the handles of the connections, so they are cut before it is cleared.
  for (auto it = s.componentWatch.begin(); it != s.componentWatch.end(); ++it) QObject::disconnect(it.value());
  s.componentWatch.clear();
  s.componentToField.clear();
  s.fieldToComponent.clear();
  s.clean = CleanProperties();
}

void StageTextPool::shrinkPool(bool multiline) {
  QList<QPointer<NativeTextField>>& pool = poolOf(multiline);
  // Null entries would count towards the size and could be taken and dereferenced below.
  pool.removeAll(nullptr);
  // The front has been free longest: of eight fields the first three are destroyed.
  while (pool.size() > poolReserve) {
    NativeTextField* field = pool.takeFirst();
    uncacheStageText(field);
    field->dispose();
    delete field;
  }
}

void StageTextPool::uncacheStageText(NativeTextField* field) {
  State& s = state();
  QPointer<QObject> component = s.fieldToComponent.take(field);
  // The other direction is removed only if it still names this field, because the component may
  // have been tied to a different one since.
  if (component && s.componentToField.value(component) == field) s.componentToField.remove(component);
}

// Reads the same properties that applyCleanProperties writes. A new one has to be added to both
// and to CleanProperties, or one component's setting carries over to the next.
void StageTextPool::captureCleanProperties(const NativeTextField* field) {
  CleanProperties& c = state().clean;
  c.captured = true;
  c.autoCapitalize = field->autoCapitalize();
  c.autoCorrect = field->autoCorrect();
  c.displayAsPassword = field->displayAsPassword();
  c.editable = field->editable();
  c.maxChars = field->maxChars();
  c.restrict = field->restrict();
  c.returnKeyLabel = field->returnKeyLabel();
  c.softKeyboardType = field->softKeyboardType();
  c.text = field->text();
}

void StageTextPool::applyCleanProperties(NativeTextField* field) {
  const CleanProperties& c = state().clean;
  field->setAutoCapitalize(c.autoCapitalize);
  field->setAutoCorrect(c.autoCorrect);
  field->setDisplayAsPassword(c.displayAsPassword);
  field->setEditable(c.editable);
  field->setMaxChars(c.maxChars);
  field->setRestrict(c.restrict);
  field->setReturnKeyLabel(c.returnKeyLabel);
  field->setSoftKeyboardType(c.softKeyboardType);
  field->setText(c.text);
}
