/*
 * Checks the e-mail address rule and the way a group combines the results of its validators.
 * Validators read their input's text at the time of the check, so the tests change the text and
 * ask the same group again. The group owns the validators it is given, but not the inputs they
 * watch.
 */
#include <gtest/gtest.h>

#include "kit/EmailValidator.h"
#include "kit/FormValidatorGroup.h"
#include "kit/RequiredTextValidator.h"
#include "kit/TextInput.h"

TEST(EmailValidator, OneAtTextBeforeItADomainWithAnInnerDotAndNoBlanks) {
  // Blanks are not trimmed away: an address with a space, tab or newline at either end fails as a
  // whole.
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"viewer@localshop.test", true},  {"a@b.c", true},         {"first.last+tag@mail.shop.example", true},
      {"", false},                      {"viewer", false},        {"@localshop.test", false},
      {"viewer@", false},               {"viewer@localshop", false}, {"viewer@.test", false},
      {"viewer@localshop.", false},     {"viewer@shop..test", false}, {"a@b@c.d", false},
      {"view er@shop.test", false},     {" viewer@shop.test", false}, {"viewer@shop.test ", false},
      {"viewer@shop\t.test", false},    {"viewer@shop.test\n", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(EmailValidator::isEmailAddress(QString::fromUtf8(c.text)), c.valid) << '"' << c.text << '"';
    // The static check and the validator must agree: the error is empty exactly when the address
    // is valid.
    EXPECT_EQ(EmailValidator().errorFor(QString::fromUtf8(c.text)).isEmpty(), c.valid) << c.text;
  }
  // An empty text gets an error of its own, distinct from that of a malformed address.
  EXPECT_EQ(EmailValidator().errorFor({}), EmailValidator::REQUIRED_ERROR);
  EXPECT_EQ(EmailValidator().errorFor("viewer"), EmailValidator::INVALID_ERROR);
}

TEST(FormValidatorGroup, TheFormIsValidOnlyWhenEveryInputPasses) {
  // The inputs are declared before the group, so they outlive the validators that refer to them.
  TextInput email;
  TextInput password;
  FormValidatorGroup group;
  EXPECT_TRUE(group.isFormValid());  // nothing to check
  group.add(std::make_unique<EmailValidator>(&email));
  group.add(std::make_unique<RequiredTextValidator>(&password));
  struct Case {
    const char* email;
    const char* password;
    bool valid;
    // One error for each failing validator, so two empty inputs give 2.
    int errors;
  };
  const Case cases[] = {{"", "", false, 2},
                        {"viewer@shop.test", "", false, 1},
                        {"viewer@shop", "secret", false, 1},
                        {"viewer@shop.test", " ", true, 0},  // a blank is a text
                        {"viewer@shop.test", "secret", true, 0}};
  for (const Case& c : cases) {
    email.setText(QString::fromUtf8(c.email));
    password.setText(QString::fromUtf8(c.password));
    EXPECT_EQ(group.isFormValid(), c.valid) << c.email << "/" << c.password;
    EXPECT_EQ(group.errors().size(), c.errors) << c.email << "/" << c.password;
  }
  // A validator whose input is gone checks an empty text.
  auto* orphan = group.add(std::make_unique<RequiredTextValidator>(new TextInput));
  // The source must read as null afterwards, not as a stale pointer. The last case left both other
  // inputs valid, so the failure below comes from this validator alone.
  delete orphan->source();
  EXPECT_EQ(orphan->source(), nullptr);
  EXPECT_FALSE(group.isFormValid());
}
