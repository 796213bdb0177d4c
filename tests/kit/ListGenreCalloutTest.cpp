/*
 * Drives a genre filter button through real mouse clicks and button clicks, and checks which
 * choices reach its callback. The first fixture puts three genres into the shared model before the
 * button is built, then records every callback in a list, so tests compare both the count and the
 * content of the calls. The second fixture starts with an empty model and a local shop, and counts
 * the requests the button causes. In both, the style sheet and the model must be set before the
 * button is initialized, because it takes its styles and genres from them.
 */
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/DataGroup.h"
#include "framework/ItemRenderer.h"
#include "framework/LabelItemRenderer.h"
#include "framework/ListLayout.h"
#include "framework/StyleSheet.h"
#include "shell/CalloutButton_Genre.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "support/BackendShopFixture.h"

namespace {

QVariantMap genre(const QString& text, const QVariant& value) { return {{"text", text}, {"value", value}}; }

// Each value is the index plus one, so an index mistaken for a value shows up: pick(1) must report
// Comedy with value 2.
const QVariantList kGenres = {genre("Action", 1), genre("Comedy", 2), genre("Drama", 3)};

class GenreCalloutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StyleSheet::setInstance(&sheet);
    ModelLocator::getInstance()->setGenreArray(kGenres);
  }
  // The window goes first, and its child button with it, while the style sheet is still installed.
  // The global pointer is then cleared because the sheet is a member and dies with the fixture.
  void TearDown() override {
    window.reset();
    StyleSheet::setInstance(nullptr);
  }
  // Builds the button in a fresh 800 by 600 window. The rules are loaded before initialize() so
  // that the first styling already sees them, and clear() drops those of an earlier call. The
  // window owns the returned button.
  CalloutButton_Genre* make(const QString& rules = {}) {
    sheet.clear();
    sheet.loadString(rules);
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    button = new CalloutButton_Genre(window.get());
    button->setLabel("Filter By Genre");
    button->setGeometry(600, 10, 150, 40);
    // Set before initialize(), so a call made during start-up would be recorded too and upset the
    // counts.
    button->setGenreSelectedCallback([this](const QVariant& g) { calls << g; });
    window->show();
    button->initialize();
    return button;
  }
  // Opens the callout and taps the genre at index.
  void pick(int index) {
    button->openDropDown();
    // The item renderers must exist and be laid out before one can be looked up and clicked.
    Component::validateAllNow();
    ItemRenderer* r = button->itemList()->dataGroup()->getElementAt(index);
    // A failed ASSERT here leaves only pick(), not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(r) << index;
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
  }

  StyleSheet sheet;
  std::unique_ptr<QWidget> window;
  // Not owned: the window deletes it, so the pointer is stale once the window is reset.
  CalloutButton_Genre* button = nullptr;
  // One entry per callback, in order. Clearing the choice arrives as an invalid QVariant.
  QVariantList calls;
};

TEST_F(GenreCalloutTest, FilledFromTheModelAndOpensBelowAlignedToTheEnd) {
  make();
  EXPECT_EQ(button->label(), "Filter By Genre");
  ASSERT_TRUE(button->itemList());
  ASSERT_TRUE(button->clearSortButton());
  ASSERT_TRUE(button->closeButton());
  EXPECT_EQ(button->itemList()->dataProvider(), kGenres);
  // No choice is reported as an invalid variant, not as an empty map.
  EXPECT_FALSE(button->getSelectedSortByGenreItem().isValid());
  button->openDropDown();
  Component::validateAllNow();
  // The button spans y 10 to 50 and x 600 to 750. QRect::right() is left + width - 1, hence 749
  // for the shared right edge.
  const QRect callout = button->callout()->geometry();
  EXPECT_EQ(callout.top(), 50);         // after: below the button
  EXPECT_EQ(callout.right(), 600 + 149);  // end: right edges aligned
  auto* first = dynamic_cast<LabelItemRenderer*>(button->itemList()->dataGroup()->getElementAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text(), "Action");  // each genre's text
}

TEST_F(GenreCalloutTest, PickingCallsBackOncePerNewGenreAndAlwaysCloses) {
  make();
  pick(1);
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].toMap().value("value").toInt(), 2);
  EXPECT_FALSE(button->isDropDownOpen());
  EXPECT_EQ(button->getSelectedSortByGenreItem().toMap().value("text").toString(), "Comedy");
  pick(1);  // the same genre again: closes without a call
  EXPECT_EQ(calls.size(), 1);
  EXPECT_FALSE(button->isDropDownOpen());
  pick(2);
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[1].toMap().value("text").toString(), "Drama");
}

TEST_F(GenreCalloutTest, AGenreGivenAsLastChosenIsNotCalledBackAgain) {
  // The screen hands back the genre it kept in its data cache.
  make();
  // Takes the whole genre map and counts as the last choice, so picking Comedy next is no change
  // and stays silent.
  button->setSelectedGenre(kGenres[1]);
  pick(1);
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_FALSE(button->isDropDownOpen());
  pick(0);
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].toMap().value("text").toString(), "Action");
  // The model's list arriving again keeps the choice.
  button->fillFromModel();
  // Action was the last choice before the refill. A refill that forgot it would make this pick a
  // second call.
  pick(0);
  EXPECT_EQ(calls.size(), 1);
}

TEST_F(GenreCalloutTest, ClearCallsBackWithNullEvenWithoutAChoiceAndCloseOnlyCloses) {
  make();
  button->openDropDown();
  // Nothing has been chosen yet, but clearing still reports, unlike picking the same genre twice.
  button->clearSortButton()->click();
  ASSERT_EQ(calls.size(), 1);
  EXPECT_FALSE(calls[0].isValid());
  EXPECT_FALSE(button->isDropDownOpen());

  // Running count: the first clear made one call, this pick makes the second and the next clear
  // the third.
  pick(0);
  button->openDropDown();
  button->clearSortButton()->click();
  ASSERT_EQ(calls.size(), 3);
  EXPECT_FALSE(calls[2].isValid());
  EXPECT_FALSE(button->getSelectedSortByGenreItem().isValid());
  pick(0);  // chosen anew after a clear
  EXPECT_EQ(calls.size(), 4);

  button->openDropDown();
  button->closeButton()->click();
  EXPECT_FALSE(button->isDropDownOpen());
  EXPECT_EQ(calls.size(), 4);
  // A press outside the callout closes it too, without a call; one inside does not.
  button->openDropDown();
  // Only a press, with no release, so no genre is picked and the callout's reaction to the press
  // alone is seen.
  QTest::mousePress(button->itemList(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(button->isDropDownOpen());
  QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(10, 300));
  EXPECT_FALSE(button->isDropDownOpen());
  EXPECT_EQ(calls.size(), 4);
  // Action, picked before the callout was closed in these two ways, is still the choice.
  EXPECT_TRUE(button->getSelectedSortByGenreItem().isValid());
}

TEST_F(GenreCalloutTest, SelectingByTextNeverCallsBack) {
  make();
  button->setSelectedSortByGenreItem("Drama");
  EXPECT_EQ(button->getSelectedSortByGenreItem().toMap().value("value").toInt(), 3);
  button->setSelectedSortByGenreItem("Western");  // no such genre: unchanged
  EXPECT_EQ(button->getSelectedSortByGenreItem().toMap().value("value").toInt(), 3);
  button->setSelectedSortByGenreItem("");
  EXPECT_FALSE(button->getSelectedSortByGenreItem().isValid());
  // A choice is made again first; without it the null string would have nothing to clear and the
  // check would pass anyway.
  button->setSelectedSortByGenreItem("Comedy");
  button->setSelectedSortByGenreItem(QString());
  EXPECT_FALSE(button->getSelectedSortByGenreItem().isValid());
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(GenreCalloutTest, StylesSizeTheButtonAndPadTheList) {
  // make() sets 150 by 40, so 180 by 44 can only come from the style. The four paddings differ to
  // reveal a swapped side.
  make("CalloutButton_Genre { calloutWidth: 180; calloutHeight: 44; itemListPadding: 1 2 3 4; }");
  EXPECT_EQ(button->width(), 180);
  EXPECT_EQ(button->height(), 44);
  EXPECT_EQ(button->itemList()->listLayout()->padding, (Padding{1, 2, 3, 4}));
}

TEST_F(GenreCalloutTest, ListenersGoWhenTheButtonLeavesTheStage) {
  make();
  ASSERT_TRUE(button->isOnStage());
  // The test takes ownership because a button without a parent is no longer deleted by the window.
  std::unique_ptr<CalloutButton_Genre> removed(button);
  button->setParent(nullptr);  // off the stage
  ASSERT_FALSE(button->isOnStage());
  // On the stage this click would call back with null even without a choice, so silence shows that
  // the listener is gone.
  button->clearSortButton()->click();
  EXPECT_TRUE(calls.isEmpty());
}

// With the local shop: the list is fetched again only when it is empty and online.
class GenreCalloutShopTest : public BackendShopFixture {
 protected:
  // The model is one shared instance and may still hold genres from an earlier test, which would
  // suppress the fetch.
  void SetUp() override {
    BackendShopFixture::SetUp();
    StyleSheet::setInstance(&sheet);
    ModelLocator::getInstance()->setGenreArray({});
  }
  void TearDown() override {
    window.reset();
    StyleSheet::setInstance(nullptr);
    NetworkUtils::resetForTests();
  }
  CalloutButton_Genre* make() {
    window = std::make_unique<QWidget>();
    button = new CalloutButton_Genre(window.get());
    window->show();
    button->initialize();
    return button;
  }
  // Counts what the shop received, not what the button claims to have sent.
  int genreRequests() const { return int(shop.requestsTo(LocalShop::apiPath("index/getSortbyGenreList/")).size()); }
  StyleSheet sheet;
  std::unique_ptr<QWidget> window;
  CalloutButton_Genre* button = nullptr;
};

TEST_F(GenreCalloutShopTest, EmptyAndOnlineFetchesAndFillsWhenTheAnswerComes) {
  // Scripted before make(), since initializing the button sends the request. The shop names the
  // text "label", while the filled list holds it as "text".
  shop.script(LocalShop::apiPath("index/getSortbyGenreList/"),
              ShopReply::data(QJsonArray{QJsonObject{{"label", "Kids"}, {"value", 3}},
                                         QJsonObject{{"label", "Sport"}, {"value", 77}}}));
  ASSERT_TRUE(NetworkUtils::isOnline());
  make();
  // The answer needs the event loop, so right after make() the list is still empty.
  EXPECT_TRUE(button->itemList()->dataProvider().isEmpty());
  ASSERT_TRUE(waitUntil([this] { return button->itemList()->dataProvider().size() == 2; }));
  EXPECT_EQ(genreRequests(), 1);
  EXPECT_EQ(button->itemList()->dataProvider()[1].toMap().value("text").toString(), "Sport");
}

TEST_F(GenreCalloutShopTest, FilledModelOrOfflineRequestsNothing) {
  ModelLocator::getInstance()->setGenreArray(kGenres);
  make();
  QCoreApplication::processEvents();
  EXPECT_EQ(button->itemList()->dataProvider().size(), 3);
  // The first button is removed before the model is emptied, so it cannot react to the empty list
  // with a request of its own.
  window.reset();

  // Offline: the connectivity probe finds nothing listening.
  ModelLocator::getInstance()->setGenreArray({});
  NetworkUtils::setProbeAddress("http://127.0.0.1:1/");
  bool answered = false;
  NetworkUtils::initNetworkChangeDetection([&answered](const NetworkEvent&) { answered = true; });
  // The probe answers asynchronously; building the button earlier could still find the state
  // online.
  ASSERT_TRUE(waitUntil([&answered] { return answered; }));
  ASSERT_FALSE(NetworkUtils::isOnline());
  make();
  // An absent request cannot be waited for, so the event loop gets twenty turns in which one could
  // show up. The final count covers both halves of the test.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(button->itemList()->dataProvider().isEmpty());
  EXPECT_EQ(genreRequests(), 0);
}

}  // namespace
