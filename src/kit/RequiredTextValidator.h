#pragma once

#include <QString>

#include "kit/FormValidator.h"

// A text is required: anything but the empty text passes (blanks count, so a
// password of blanks is the viewer's own affair).
class RequiredTextValidator : public FormValidator {
 public:
  using FormValidator::FormValidator;

  inline static const QString REQUIRED_ERROR = QStringLiteral("This field is required.");

  QString errorFor(const QString& text) const override { return text.isEmpty() ? REQUIRED_ERROR : QString(); }
};
