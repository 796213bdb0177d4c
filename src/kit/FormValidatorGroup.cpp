/*
 * Asks the validators about their sources' present texts: isFormValid stops at the first failure,
 * while errors collects every failing text.
 */
#include "kit/FormValidatorGroup.h"

bool FormValidatorGroup::isFormValid() const {
  for (const auto& v : m_validators)
    if (!v->isValid()) return false;
  return true;
}

QStringList FormValidatorGroup::errors() const {
  QStringList out;
  for (const auto& v : m_validators) {
    const QString error = v->errorFor(v->source() ? v->source()->text() : QString());
    if (!error.isEmpty()) out << error;
  }
  return out;
}
