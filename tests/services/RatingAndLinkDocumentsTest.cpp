/*
 * Checks two process-wide stores that are filled from XML documents: the rating warnings and the
 * external links. A test hands a document, or std::nullopt for a missing one, to the loading
 * function and then reads the static state back. That state outlives a test, so order matters: the
 * first test of each suite expects nothing loaded yet and has to run before those that load. Later
 * steps build on what earlier ones left behind, which is how they tell a load that replaced the
 * values from one that left them alone.
 */
#include <gtest/gtest.h>

#include "services/QtPrinters.h"

#include "services/ConfigError.h"
#include "services/LinkListUtils.h"
#include "services/RatingUtils.h"
#include "services/XmlRecordDecoder.h"

namespace {

// A label without a warning gives a null string; isNull() would fail on a string that is merely
// empty.
TEST(RatingUtils, NothingLoadedGivesNoWarning) {
  EXPECT_TRUE(RatingUtils::getRatingWarning("MA15+").isNull());
  EXPECT_TRUE(RatingUtils::ratings().isEmpty());
}

TEST(RatingUtils, TheDemoDocumentsWarnings) {
  RatingUtils::initializeRatings(XmlRecordDecoder::readDocument(":/config/ratings.xml"));
  // Tied to the embedded document, so adding or removing a rating there means changing this
  // number.
  EXPECT_EQ(RatingUtils::ratings().size(), 8);
  const QString ma = RatingUtils::getRatingWarning("MA15+");
  EXPECT_EQ(
      ma,
      "This title is classified MA15+ and contains strong content restricted to persons 15 years and over.");
  // Lookup ignores letter case, so the lower-case label must give the same text.
  EXPECT_EQ(RatingUtils::getRatingWarning("ma15+"), ma);
  EXPECT_EQ(RatingUtils::getRatingWarning("rp18"),
            "If you are under 18 you must be with a parent or guardian over 18 to watch this film.");
  EXPECT_EQ(RatingUtils::getRatingWarning("R13"), "This title is restricted to 13 years and over.");
  EXPECT_TRUE(RatingUtils::getRatingWarning("M").isNull());
  // Null and empty labels are accepted as input and match no entry.
  EXPECT_TRUE(RatingUtils::getRatingWarning(QString()).isNull());
  EXPECT_TRUE(RatingUtils::getRatingWarning("").isNull());
}

TEST(RatingUtils, SingleEntryOtherRootsAndReloads) {
  // The decoder gives a name that occurs once as a plain record and not as a list of one, so a
  // lone rating is a case of its own beside the eight of the demo document.
  RatingUtils::initializeRatings(
      QByteArray("<ratings><rating><label>18</label><warning>Adults only.</warning></rating></ratings>"));
  ASSERT_EQ(RatingUtils::ratings().size(), 1);
  EXPECT_EQ(RatingUtils::getRatingWarning("18"), "Adults only.");  // a numeric label still matches

  // Another root changes nothing.
  RatingUtils::initializeRatings(
      QByteArray("<classifications><rating><label>X</label></rating></classifications>"));
  EXPECT_EQ(RatingUtils::getRatingWarning("18"), "Adults only.");
  // A missing document is no error and keeps the entries of the load before.
  RatingUtils::initializeRatings(std::nullopt);
  EXPECT_EQ(RatingUtils::ratings().size(), 1);
  // Unclosed elements throw, and the old entry is still there afterwards, so the list must not be
  // cleared before parsing has succeeded.
  EXPECT_THROW(RatingUtils::initializeRatings(QByteArray("<ratings><rating>")), ConfigError);
  EXPECT_EQ(RatingUtils::ratings().size(), 1);

  // A reload replaces; the first of two equal labels wins.
  RatingUtils::initializeRatings(
      QByteArray("<ratings><rating><label>R</label><warning>first</warning></rating>"
                 "<rating><label>r</label><warning>second</warning></rating></ratings>"));
  EXPECT_TRUE(RatingUtils::getRatingWarning("18").isNull());
  // R and r are equal only because lookup ignores case; if the last entry won, this would read
  // "second".
  EXPECT_EQ(RatingUtils::getRatingWarning("R"), "first");

  // A ratings document without entries keeps none.
  RatingUtils::initializeRatings(QByteArray("<ratings><note>none yet</note></ratings>"));
  // The root name matches here, so unlike the classifications document this one does replace the
  // list, with an empty one.
  EXPECT_TRUE(RatingUtils::ratings().isEmpty());
}

// Runs parallel to linkStatics(): entry i here names the element that fills entry i there, because
// the load test pairs the two by index. A new link needs a line at the same position in both.
const QStringList kLinkNames = {"loginLink",
                                "registerLink",
                                "registerCompleteLink",
                                "updateCreditCardLink",
                                "updateCreditCardCompleteLink",
                                "updateBillingAddressLink",
                                "updateBillingAddressCompleteLink",
                                "nonSSLShoppingCartLink",
                                "shoppingCartLink",
                                "shoppingCartCompleteLink",
                                "homeLink",
                                "checkoutOnePageLink",
                                "userOrderLink",
                                "userMyLibraryLink",
                                "logoutLink",
                                "helpLink"};

// Gives the addresses of the static members and not copies, so values from a later load show
// through the same pointers.
QList<QString*> linkStatics() {
  return {&LinkListUtils::loginLink,
          &LinkListUtils::registerLink,
          &LinkListUtils::registerCompleteLink,
          &LinkListUtils::updateCreditCardLink,
          &LinkListUtils::updateCreditCardCompleteLink,
          &LinkListUtils::updateBillingAddressLink,
          &LinkListUtils::updateBillingAddressCompleteLink,
          &LinkListUtils::nonSSLShoppingCartLink,
          &LinkListUtils::shoppingCartLink,
          &LinkListUtils::shoppingCartCompleteLink,
          &LinkListUtils::homeLink,
          &LinkListUtils::checkoutOnePageLink,
          &LinkListUtils::userOrderLink,
          &LinkListUtils::userMyLibraryLink,
          &LinkListUtils::logoutLink,
          &LinkListUtils::helpLink};
}

TEST(LinkListUtils, LoadSetsAllSixteenLinks) {
  for (QString* link : linkStatics()) EXPECT_TRUE(link->isNull());
  QString doc = "<externalLinks>";
  // arg() replaces each %1, so one name fills the opening tag, the end of the address and the
  // closing tag. The values therefore differ from link to link, and a mix-up between two members
  // shows.
  for (const QString& name : kLinkNames) doc += QStringLiteral("<%1>http://127.0.0.1:8088/%1</%1>").arg(name);
  doc += "</externalLinks>";
  LinkListUtils::setLinkListData(doc.toUtf8());
  const auto statics = linkStatics();
  for (int i = 0; i < kLinkNames.size(); ++i) {
    SCOPED_TRACE(kLinkNames[i].toStdString());
    EXPECT_EQ(*statics[i], "http://127.0.0.1:8088/" + kLinkNames[i]);
  }
}

TEST(LinkListUtils, MissingLinksHaveNoValueAndMissingDocumentsChangeNothing) {
  LinkListUtils::setLinkListData(XmlRecordDecoder::readDocument(":/config/externalLinks.xml"));
  EXPECT_EQ(LinkListUtils::helpLink, "http://127.0.0.1:8088/help/");
  EXPECT_EQ(LinkListUtils::homeLink, "http://127.0.0.1:8088/");
  for (QString* link : linkStatics()) EXPECT_TRUE(link->startsWith("http://127.0.0.1:8088/"));

  LinkListUtils::setLinkListData(std::nullopt);
  EXPECT_EQ(LinkListUtils::helpLink, "http://127.0.0.1:8088/help/");

  // A matching document replaces the whole set: links it leaves out become null instead of keeping
  // their demo value.
  LinkListUtils::setLinkListData(
      QByteArray("<externalLinks><homeLink>http://127.0.0.1:8088/home</homeLink></externalLinks>"));
  EXPECT_EQ(LinkListUtils::homeLink, "http://127.0.0.1:8088/home");
  EXPECT_TRUE(LinkListUtils::helpLink.isNull());
  EXPECT_TRUE(LinkListUtils::loginLink.isNull());

  // The root is not externalLinks, so the document is ignored and homeLink keeps the value from
  // the load before.
  LinkListUtils::setLinkListData(QByteArray("<links><helpLink>x</helpLink></links>"));
  EXPECT_EQ(LinkListUtils::homeLink, "http://127.0.0.1:8088/home");
}

}  // namespace
