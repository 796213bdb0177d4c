#pragma once

#include <QString>

#include "kit/FormValidator.h"

// An e-mail address is required: exactly one "@", something before it, and
// after it a domain of at least two non-empty parts joined by dots
// ("name@shop.test"); no blank anywhere. The text is checked as typed (a
// leading or trailing blank fails).
class EmailValidator : public FormValidator {
 public:
  using FormValidator::FormValidator;

  inline static const QString REQUIRED_ERROR = QStringLiteral("This field is required.");
  inline static const QString INVALID_ERROR = QStringLiteral("Please enter a valid e-mail address.");

  static bool isEmailAddress(const QString& text);
  QString errorFor(const QString& text) const override;
};
