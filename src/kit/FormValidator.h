#pragma once

#include <QPointer>
#include <QString>

#include "kit/TextInput.h"

// One check of a form: it reads the text of its source input and tells
// whether that text passes. A validator without a source (or whose source is
// gone) checks an empty text. Validators belong to a FormValidatorGroup.
class FormValidator {
 public:
  explicit FormValidator(TextInput* source = nullptr) : m_source(source) {}
  virtual ~FormValidator() = default;
  FormValidator(const FormValidator&) = delete;
  FormValidator& operator=(const FormValidator&) = delete;

  TextInput* source() const { return m_source; }
  void setSource(TextInput* source) { m_source = source; }

  // Why the text fails, or an empty text when it passes.
  virtual QString errorFor(const QString& text) const = 0;
  // The source's present text passes.
  bool isValid() const { return errorFor(m_source ? m_source->text() : QString()).isEmpty(); }

 private:
  QPointer<TextInput> m_source;
};
