#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "kit/FormValidator.h"

// The validators of one form. The form's owner asks only whether the whole
// form is valid: every validator passes (a group without validators is valid).
class FormValidatorGroup : public QObject {
  Q_OBJECT
 public:
  explicit FormValidatorGroup(QObject* parent = nullptr) : QObject(parent) {}

  // Takes the validator; returns it for the caller's settings.
  template <typename V>
  V* add(std::unique_ptr<V> validator) {
    V* raw = validator.get();
    m_validators.push_back(std::move(validator));
    return raw;
  }
  int count() const { return static_cast<int>(m_validators.size()); }
  FormValidator* at(int index) const { return m_validators.at(static_cast<size_t>(index)).get(); }

  bool isFormValid() const;
  // The failing validators' texts, in the group's order.
  QStringList errors() const;

 private:
  std::vector<std::unique_ptr<FormValidator>> m_validators;
};
