/*
 * Pins the error ids and the texts viewers read for them. The AIRErrorUtils tests build a reply
 * map, by hand or from JSON, and follow it through the lookup from code to text, then check how
 * ids compare with the value types a reply may carry. The MobileErrorUtils test shows that its ids
 * work with the same comparison. Texts are compared character by character, so a change of
 * wording, spacing or line break must be made here as well.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include "services/QtPrinters.h"

#include "services/AIRErrorUtils.h"
#include "services/MobileErrorUtils.h"

namespace {

// An invalid message leaves the key out altogether, while "" adds it with an empty text. The table
// needs both forms. The error key is present even when its value is invalid.
QVariantMap record(const QVariant& error, const QVariant& message = QVariant()) {
  QVariantMap r{{"error", error}};
  if (message.isValid()) r.insert("message", message);
  return r;
}

// The code is matched by value, so "10019", 10019 and 10019.0 give the same text, and a known code
// wins over the reply's own message. 10003 is the exception: its message is returned untouched,
// trailing space included. For a code without a row, a non-empty text message is used; an empty,
// absent or non-text one, such as 42, gives the unknown-error text.
TEST(AIRErrorUtils, GetErrorMessageTable) {
  struct Case {
    QVariant error;
    QVariant message;
    QString text;
  } cases[] = {
      {"10019", {}, "Device registration is required"},
      {10019, {}, "Device registration is required"},
      {10019.0, "ignored", "Device registration is required"},
      {10020, {}, "You have reached max number of registered devices."},
      {10000, {}, "You have not logged in, please log-in and try again."},
      {10001, {}, "No Billing Address Available\nPlease go to update your billing address first."},
      {10002, {}, "No Payment Details Available\nPlease update your card details first."},
      {10004, {}, "Payment Error. Please verify your credit card details, CCV number and try again."},
      {10005, {}, "Internal Error - Invalid Request Data.\nPlease contact our support for help."},
      {10006, {}, "Internal Error - Incomplete Request Data.\nPlease contact our support for help."},
      {10008, {}, "Internal Error - Current Product Does Not Exist.\nPlease contact our support for help."},
      {10009, {}, "Internal Error - Wrong Request Data.\nPlease contact our support for help."},
      {10010, {}, "Internal Error - Connection To Server Failed.\nPlease contact our support for help."},
      {10011, {}, "Internal Error - Selected TV Season Was Not Found.\nPlease contact our support for help."},
      {10012,
       {},
       "Internal Error - Selected TV Season ID Was Missing.\nPlease contact our support for help."},
      {10013, {}, "Internal Error.\nPlease contact our support for help."},
      {10018, {}, "Internal Error.\nPlease contact our support for help."},
      {10014, {}, "Internal Error - Invalid Request.\nPlease contact our support for help."},
      {10015,
       {},
       "Internal Error - Unable to get user's billing address.\nPlease contact our support for help."},
      {10016,
       {},
       "Internal Error - The requested video is not available.\nPlease contact our support for help."},
      {10017, {}, "Your selected movie's rental period was expired."},
      // 10003 passes the message through unchanged.
      {10003, "Voucher expired ", "Voucher expired "},
      {"10003", "", ""},
      // Codes that no row names: the message when there is one.
      {0, "", "Unknown Error.\nPlease contact our support for help."},
      {0, "Server says no", "Server says no"},
      {19000, "Session gone", "Session gone"},
      {19000, {}, "Unknown Error.\nPlease contact our support for help."},
      {10007, "Gap", "Gap"},
      {10021, {}, "Unknown Error.\nPlease contact our support for help."},
      {9999, 42, "Unknown Error.\nPlease contact our support for help."},
      {"not a code", "Words", "Words"},
      {QVariant(), "No id", "No id"},
  };
  for (const auto& c : cases) {
    // Rows have no names, and some codes occur more than once, so the trace shows code and message
    // together.
    SCOPED_TRACE(c.error.toString().toStdString() + " / " + c.message.toString().toStdString());
    EXPECT_EQ(AIRErrorUtils::getErrorMessage(record(c.error, c.message)), c.text);
  }
  // With no message to pass on, 10003 gives a null string. This needs its own check because
  // comparing QStrings treats null and empty as equal.
  EXPECT_TRUE(AIRErrorUtils::getErrorMessage(record(10003)).isNull());
}

TEST(AIRErrorUtils, GetErrorMessageOfAParsedReply) {
  // Here the code has whatever numeric type Qt's JSON conversion yields, not the int of the table
  // above. The fixed text still replaces "Please register".
  const QVariantMap reply =
      QJsonDocument::fromJson(R"({"error":10019,"message":"Please register"})").toVariant().toMap();
  EXPECT_EQ(AIRErrorUtils::getErrorMessage(reply), AIRErrorUtils::DEVICE_REGISTRATION_REQUIRED);
  // The same path with the code as JSON text: "10003" still selects the row that passes the
  // message through.
  const QVariantMap textual =
      QJsonDocument::fromJson(R"({"error":"10003","message":"As is"})").toVariant().toMap();
  EXPECT_EQ(AIRErrorUtils::getErrorMessage(textual), "As is");
}

// Ids are held as text, while replies may bring numbers, so callers compare through isErrorId()
// and not with ==.
TEST(AIRErrorUtils, IdsCompareWithRepliesByValue) {
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_INVALID_USER, "19000");
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION, "10019");
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION_AND_MAX_REGO, "10020");
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_NO_BILLING_ADDRESS, "10001");
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_NO_PAYMENT_DETAIL, "10002");
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_FAILED_TO_GET_BILLING_ADDRESS, "10015");
  EXPECT_EQ(AIRErrorUtils::ERROR_ID_TBA_BILLING_ADDRESS_IS_IN_USE, "10022");

  EXPECT_TRUE(AIRErrorUtils::isErrorId(19000, AIRErrorUtils::ERROR_ID_INVALID_USER));
  EXPECT_TRUE(AIRErrorUtils::isErrorId(19000.0, AIRErrorUtils::ERROR_ID_INVALID_USER));
  EXPECT_TRUE(AIRErrorUtils::isErrorId("19000", AIRErrorUtils::ERROR_ID_INVALID_USER));
  EXPECT_TRUE(AIRErrorUtils::isErrorId(10019, AIRErrorUtils::ERROR_ID_REQUIRED_DEVICE_REGISTRATION));
  EXPECT_FALSE(AIRErrorUtils::isErrorId(10019, AIRErrorUtils::ERROR_ID_INVALID_USER));
  // A missing value, a JSON-like null and an empty text match no id here, so a reply without a
  // code is not mistaken for an invalid user.
  EXPECT_FALSE(AIRErrorUtils::isErrorId(QVariant(), AIRErrorUtils::ERROR_ID_INVALID_USER));
  EXPECT_FALSE(AIRErrorUtils::isErrorId(QVariant::fromValue(nullptr), AIRErrorUtils::ERROR_ID_INVALID_USER));
  // A boolean is not read as a number: true does not match "1", although QVariant would convert it
  // to 1.
  EXPECT_FALSE(AIRErrorUtils::isErrorId(true, "1"));
  EXPECT_FALSE(AIRErrorUtils::isErrorId("", AIRErrorUtils::ERROR_ID_INVALID_USER));
}

// These are compared directly, without a reply or a code lookup.
TEST(AIRErrorUtils, TextsShownDirectly) {
  EXPECT_EQ(AIRErrorUtils::NETWORK_ERROR,
            "Network Error - Please check your Internet connection and try again.");
  EXPECT_EQ(AIRErrorUtils::LOCAL_FILE_NOT_FOUND, "File not found!");
  EXPECT_EQ(AIRErrorUtils::MISSING_USERNAME_PASSWORD, "Username and Password are required.");
  EXPECT_EQ(AIRErrorUtils::LOADING_DATA_ERROR, "Loading data failed.");
  EXPECT_EQ(
      AIRErrorUtils::GENERIC_SERVICE_ERROR_MESSAGE,
      "Server failed to process your request. Please check your network connection and try again later");
}

TEST(MobileErrorUtils, CastAndPromotionIds) {
  EXPECT_EQ(MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_ID_NOT_READY_TO_RECEIVE_MESSAGE, "1000");
  EXPECT_EQ(MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_ID_USER_HAS_NOT_LOGGED_IN, "1001");
  EXPECT_EQ(MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_ID_UNMATCHED_USERS_ON_CONNECTED_DEVICES, "1002");
  EXPECT_EQ(MobileErrorUtils::PROMOTION_ERROR_ID_PROMOTION_HAS_BEEN_APPLIED_BEFORE, "10101");
  EXPECT_EQ(MobileErrorUtils::PROMOTION_ERROR_ID_NO_RUNNING_PROMOTION, "10102");
  EXPECT_EQ(MobileErrorUtils::PROMOTION_ERROR_ID_NO_FULFILL_PROMOTION_CONDITION, "10103");
  // A numeric 10102 matches the text id "10102", so promotion replies can use the AIRErrorUtils
  // comparison.
  EXPECT_TRUE(AIRErrorUtils::isErrorId(10102, MobileErrorUtils::PROMOTION_ERROR_ID_NO_RUNNING_PROMOTION));
  // The space after the line break is part of the text, and the two literals join into one string
  // with the space after "at" kept.
  EXPECT_EQ(
      MobileErrorUtils::SAMSUNG_SMART_TV_ERROR_MAXIMUM_CONNECTION,
      "We have detected the Smart TV you tried to connect has reached maximum connection.\n Please remove at "
      "least one connected devices from Menu - Setting then try again.");
  EXPECT_EQ(MobileErrorUtils::SAMSUNG_SMART_TV_FAILED_TO_FULLFIL_REQUEST,
            "Can not process the request.\nPlease try again later.");
}

}  // namespace
