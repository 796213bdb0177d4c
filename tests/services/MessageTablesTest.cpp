/*
 * Pins the message texts shown to viewers, then checks how an XML document may replace those of
 * MobileMessageUtils. The texts are static, so a successful load changes what later readers in the
 * same process see. Loading works by name: the root element decides whether the document counts,
 * and each child names the text to replace.
 */
#include <gtest/gtest.h>

#include "services/QtPrinters.h"

#include "services/AIRMessageUtils.h"
#include "services/ConfigError.h"
#include "services/MobileMessageUtils.h"
#include "services/StaticDataTarget.h"

namespace {

TEST(AIRMessageUtils, TextsAsTheViewerReadsThem) {
  EXPECT_EQ(AIRMessageUtils::EMPTY_MY_MOVIES, "Your library is empty. Browse Movies now.");
  // Rentals share the movie wording, so changing one text alone fails here.
  EXPECT_EQ(AIRMessageUtils::EMPTY_MY_RENTAL, AIRMessageUtils::EMPTY_MY_MOVIES);
  EXPECT_EQ(AIRMessageUtils::EMPTY_MY_TV_SHOW, "Your library is empty. Browse TV Shows now.");
  // Three separate constants must carry the same words; the loop takes their addresses to avoid
  // copying the strings.
  for (const QString* same :
       {&AIRMessageUtils::CHECKOUT_LOADING_USER_DETAILS, &AIRMessageUtils::PROMOTION_LOADING_USER_DETAILS,
        &AIRMessageUtils::LOADING_USER_DETAIL})
    EXPECT_EQ(*same, "Loading User Details...");
  EXPECT_EQ(AIRMessageUtils::NO_INTERNET, "There is no Internet connection available!");
  EXPECT_EQ(AIRMessageUtils::INVALID_USER, "Authentication failed. Please log-in again.");
  EXPECT_EQ(AIRMessageUtils::LOADING, "Loading...");
  EXPECT_EQ(AIRMessageUtils::UPDAING_TV_SHOW_DETAILS, "Updating TV Shows details...");
  EXPECT_EQ(AIRMessageUtils::RESET_OFFLINCE_LICENSE_COMPLETE,
            "Your offline contents' licenses have been refreshed");
  EXPECT_EQ(AIRMessageUtils::DOWNLOAD_MINIMUM_REQUIRE_BEFORE_PLAYING,
            "You need to download at least 20MB before starting playing back");
  EXPECT_EQ(AIRMessageUtils::CHECKOUT_ASK_TO_UPDATE_BILLING_ADDRESS,
            "No Billing Address Available\nWould you like to update your billing address now?");
  // Checks only the layout, two line breaks making three lines, and leaves the wording open.
  EXPECT_EQ(AIRMessageUtils::CHECKOUT_MISMATCH_GRAND_TOTAL_ASK_TO_TRY_AGAIN.count('\n'), 2);
  EXPECT_EQ(AIRMessageUtils::DEVICE_NOT_FOUND, "No cast devices found");
}

TEST(MobileMessageUtils, TextsAsTheViewerReadsThem) {
  EXPECT_EQ(MobileMessageUtils::DEFINITION_SD, "SD 480");
  EXPECT_EQ(MobileMessageUtils::DEFINITION_HD, "HD 720");
  EXPECT_EQ(MobileMessageUtils::LABEL_SWITCH_FROM_SMART_TV_TO_ANDROID_TO_PLAYBACK, "Playback on ");
  EXPECT_EQ(MobileMessageUtils::ASK_TO_SELECT_DEVICE_TO_CONNECT,
            MobileMessageUtils::LABEL_ASK_TO_SELECT_DEVICE_TO_CONNECT);
  EXPECT_EQ(MobileMessageUtils::CHROME_CAST_FAILED_TO_LAUNCH_APP,
            "Failed to launch receiver app on ChromeCast device.\n Please try again later.");
  EXPECT_EQ(
      MobileMessageUtils::GENERIC_ERROR_MESSAGE,
      "Server failed to process your request. Please check your network connection and try again later");
  EXPECT_EQ(MobileMessageUtils::LABEL_LOGIN_NOW, "Login Now");
  // Adding or removing a named text changes this count.
  EXPECT_EQ(MobileMessageUtils::staticData().names().size(), 34);
}

TEST(MobileMessageUtils, MessageDocumentReplacesNamedTextsOnly) {
  // A copy taken before the load, so the later check shows that the document left this text alone,
  // whatever it was.
  const QString hdBefore = MobileMessageUtils::DEFINITION_HD;
  MobileMessageUtils::loadMessageFromResource(
      QByteArray("<errorMessages><DEFINITION_SD>Standard</DEFINITION_SD></errorMessages>"));
  EXPECT_EQ(MobileMessageUtils::DEFINITION_SD, "Standard");
  EXPECT_EQ(MobileMessageUtils::DEFINITION_HD, hdBefore);
  EXPECT_EQ(MobileMessageUtils::LABEL_SIGN_UP, "Sign Up");
}

// Expects DEFINITION_SD to hold its built-in text on entry. No document, or a root other than
// errorMessages, is passed over without an error.
TEST(MobileMessageUtils, OtherRootsMissingDocumentsAndUnknownNamesChangeNothing) {
  MobileMessageUtils::loadMessageFromResource(std::nullopt);
  MobileMessageUtils::loadMessageFromResource(
      QByteArray("<messages><DEFINITION_SD>X</DEFINITION_SD></messages>"));
  EXPECT_EQ(MobileMessageUtils::DEFINITION_SD, "SD 480");
  // The valid entry stands before the unknown one, so a load that applied entries as it read them
  // would leave "X" behind. The check below requires all or nothing.
  EXPECT_THROW(
      MobileMessageUtils::loadMessageFromResource(QByteArray(
          "<errorMessages><DEFINITION_SD>X</DEFINITION_SD><NO_SUCH_TEXT>Y</NO_SUCH_TEXT></errorMessages>")),
      ConfigError);
  EXPECT_EQ(MobileMessageUtils::DEFINITION_SD, "SD 480");
}

}  // namespace
