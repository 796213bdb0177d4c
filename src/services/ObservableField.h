#pragma once

#include <QString>
#include <type_traits>

// Sets an observable field of a record (ModelLocator, DigitalItemVO) and
// announces a real change: the field's own signal, then the owner's
// propertyChange(name). A null and an empty text count as different values.
template <typename Owner, typename T>
void setObservableField(Owner* owner, T& field, const T& value, void (Owner::*changed)(), const char* name) {
  if constexpr (std::is_same_v<T, QString>) {
    if (field == value && field.isNull() == value.isNull()) return;
  } else {
    if (field == value) return;
  }
  field = value;
  emit(owner->*changed)();
  emit owner->propertyChange(QString::fromLatin1(name));
}
