/*
 * Checks how episodes are numbered, sorted, merged with the copies on the device and offered for
 * sale, then how a row turns its record into a state, buttons and events. The ordering tests call
 * static functions on hand-made records and need no widgets. The row tests put records into a real
 * list through show(), which has to run before row() can find a renderer. Clicks on a row's
 * buttons travel through the list's itemAction signal into the fixture's events, which a test
 * clears before the clicks it wants to count.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

#include <gtest/gtest.h>

#include "downloads/AIR_DownloadController.h"
#include "framework/Button.h"
#include "framework/DataGroup.h"
#include "kit/DynamicContentList.h"
#include "screens/AccessEvent.h"
#include "screens/Core_DetailView_TVShow.h"
#include "screens/Core_DetailView_WebsiteTVShow.h"
#include "screens/Core_EpisodeItemRenderer.h"
#include "screens/EpisodeItemStateMode.h"
#include "shell/AIRAppUtils.h"

namespace {

// The vendor id falls back to the title, so records with different titles never count as twins by
// accident. A test that wants twins passes the same vendor id twice.
DigitalItemPtr episode(const QString& title, const QString& vendor = QString()) {
  DigitalItemPtr item = DigitalItemVO::create();
  item->setTitle(title);
  item->setVendorId(vendor.isEmpty() ? title : vendor);
  return item;
}

QStringList titles(const QList<DigitalItemPtr>& items) {
  QStringList out;
  for (const DigitalItemPtr& item : items) out << item->title();
  return out;
}

TEST(EpisodeOrder, TheNumberStandsBetweenIndexSevenAndTheFirstColon) {
  // For "Episode 10: The Last Meeting" the colon is at index 10, so the text from index 7 is "
  // 10", which reads as 10. Blanks around the number do no harm, and whatever is no number gives 0
  // rather than an error.
  const std::pair<const char*, double> cases[] = {
      {"Episode 3: The Visit", 3},
      {"Episode 10: The Last Meeting", 10},
      {"episode 12: in lower case", 12},
      {"EPISODE 7:no blank", 7},
      {"Episode   4  : blanks around", 4},
      {"Episode 12", 0},                 // no colon: the text before index 7 ("Episode")
      {"Season 2 Episode 3: x", 0},      // "2 Episode 3" is no number
      {"Episode x: words", 0},
      {"Episode : nothing between", 0},  // an empty text
      {"Behind the Desks: a Special", 0},  // no "episode"
      {"", 0},
  };
  for (const auto& [title, number] : cases) EXPECT_EQ(Core_DetailView_TVShow::getEpisodeNumber(title), number) << title;
}

TEST(EpisodeOrder, SortIsAStrictWeakOrderThatKeepsTies) {
  // Every order of these titles sorts to non-decreasing numbers, equal numbers in their given order.
  QList<DigitalItemPtr> items = {episode("Episode 10: c"), episode("Episode 2: b"), episode("Episode 1: a"),
                                 episode("Behind the scenes"), episode(QString(), "missing"),
                                 episode("Episode 12"), episode("Season 2 Episode 3: x"), episode("Episode 2: again")};
  // next_permutation walks upwards from the order it is given, so the list begins at its lowest
  // order. That order comes from comparing the DigitalItemPtr values and has nothing to do with
  // the titles.
  std::sort(items.begin(), items.end());
  int permutations = 0;
  // Eight records have 40320 orders, and the counter ends the walk after 2000 of them to keep the
  // test short. In each one the expected numbers are 0, 0, 0, 0, 1, 2, 2, 10: four titles carry no
  // number and two share the 2.
  do {
    const QList<DigitalItemPtr> sorted = Core_DetailView_TVShow::sortByName(items);
    ASSERT_EQ(sorted.size(), items.size());
    for (int i = 1; i < sorted.size(); ++i) {
      const double a = Core_DetailView_TVShow::getEpisodeNumber(sorted[i - 1]->title());
      const double b = Core_DetailView_TVShow::getEpisodeNumber(sorted[i]->title());
      ASSERT_LE(a, b);
      // The position in the unsorted list decides between equal numbers. An unstable sort could
      // swap the two episodes numbered 2 and would still pass the check on a and b.
      if (a == b) { ASSERT_LT(items.indexOf(sorted[i - 1]), items.indexOf(sorted[i])); }  // ties keep their order
    }
  } while (std::next_permutation(items.begin(), items.end()) && ++permutations < 2000);
  const QList<DigitalItemPtr> given = {episode("Episode 10: c"), episode("Episode 2: b"), episode("Episode 1: a"),
                                       episode("No number here")};
  // A title without a number counts as 0 and therefore leads the list, ahead of episode 1.
  EXPECT_EQ(titles(Core_DetailView_TVShow::sortByName(given)),
            (QStringList{"No number here", "Episode 1: a", "Episode 2: b", "Episode 10: c"}));
}

TEST(EpisodeOrder, EachDeviceEpisodeHidesOneCatalogueTwin) {
  const DigitalItemPtr onDevice = episode("Episode 2: device", "V-2");
  const DigitalItemPtr alsoOnDevice = episode("Episode 3: device", "V-3");
  const DigitalItemPtr twin = episode("Episode 2: shop", "V-2");
  const DigitalItemPtr secondTwin = episode("Episode 2: shop again", "V-2");
  const DigitalItemPtr other = episode("Episode 1: shop", "V-1");
  const DigitalItemPtr three = episode("Episode 3: shop", "V-3");
  // In the first case the device holds V-2 and the catalogue lists V-1, V-2, V-2. The first V-2 of
  // the catalogue is dropped and the second stays, listed after the device copy because both are
  // number 2 and the device episodes go in first. The match is by vendor id, since the titles
  // differ.
  const struct {
    QList<DigitalItemPtr> local, catalogue;
    QStringList listed;
  } cases[] = {
      {{onDevice}, {other, twin, secondTwin}, {"Episode 1: shop", "Episode 2: device", "Episode 2: shop again"}},
      {{onDevice, alsoOnDevice}, {three, twin, other},
       {"Episode 1: shop", "Episode 2: device", "Episode 3: device"}},
      {{}, {twin, other}, {"Episode 1: shop", "Episode 2: shop"}},
      {{onDevice}, {}, {"Episode 2: device"}},  // no answer: the device episodes alone
  };
  for (const auto& c : cases) EXPECT_EQ(titles(Core_DetailView_TVShow::mergeEpisodes(c.local, c.catalogue)), c.listed);
}

TEST(EpisodeOrder, TheSeasonButtonReadsTheKindAndThePrice) {
  using V = Core_DetailView_WebsiteTVShow;
  // The underscore of the kind becomes a blank and the price gets two decimals, so 20 reads
  // $20.00. Without a salable season the price is ignored and the button offers watching.
  EXPECT_EQ(V::ownSeasonLabel("OWN_SD", {{"price", 20}, {"salable", true}}), "OWN SD $20.00");
  EXPECT_EQ(V::ownSeasonLabel("OWN_HD", {{"price", 24.99}, {"salable", true}}), "OWN HD $24.99");
  EXPECT_EQ(V::ownSeasonLabel("OWN_HD", {{"price", 24.99}, {"salable", false}}), "Watch Now");
  EXPECT_EQ(V::ownSeasonLabel("OWN_SD", {{"price", 9}}), "Watch Now");  // salable must be true
}

// Rows in a list of their own: the state each record shows, the buttons in
// their order and the events they raise.
class EpisodeRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The null argument leaves the rows without a download manager, so a downloading record is
    // shown without any transfer going on.
    AIR_DownloadController::initialize(nullptr);
    list.setItemRendererClass("Render_EpisodeItemRenderer");
    // With the virtual layout off, rows outside the 400 pixel viewport have renderers too, so
    // row() can be asked for any index of the records shown.
    list.setUseVirtualLayout(false);
    list.resize(600, 400);
    list.show();
    // The signal's type is stored beside the decoded event, so a test can check that the two
    // agree.
    QObject::connect(&list, &ListBase::itemAction, [this](const QString& type, const QVariant& payload) {
      events.append({type, AccessEvent::fromPayload(payload)});
    });
  }
  Core_EpisodeItemRenderer* row(int index) const {
    // The result is null when there is no element at the index or when it is another kind of
    // renderer, so tests check it before use.
    return qobject_cast<Core_EpisodeItemRenderer*>(list.dataGroup()->getElementAt(index));
  }
  void show(const QList<DigitalItemPtr>& items) {
    QVariantList rows;
    for (const DigitalItemPtr& item : items) rows << QVariant::fromValue(item);
    list.setDataProvider(rows);
    // Refreshing and then running the pending events lets the rows take up their new records
    // before a test reads them.
    list.dataGroup()->refresh();
    QCoreApplication::processEvents();
  }
  static QStringList labels(const Core_EpisodeItemRenderer* r) {
    QStringList out;
    for (Button* b : r->buttons()) out << b->label();
    return out;
  }
  DynamicContentList list;
  QList<std::pair<QString, AccessEvent>> events;
};

TEST_F(EpisodeRows, EachStateShowsItsButtonsAndRaisesItsEvents) {
  // Records as the shop's answer gives them (a "download" price counts as bought).
  const QList<DigitalItemPtr> shop = AIRAppUtils::convertToDigitalItemList(
      QJsonDocument::fromJson(R"([{"id": 1, "name": "Episode 1: a", "price": "$2.49", "purchased": false},
                                   {"id": 2, "name": "Episode 2: b", "price": "Download", "purchased": false},
                                   {"id": 3, "name": "Episode 3: c", "price": "$2.49", "purchased": true}])")
          .array(),
      AIRAppUtils::TYPE_EPISODE);
  // A download link alone makes a record count as downloading; the complete flag, set on the next
  // record, moves it on to the finished state.
  const DigitalItemPtr downloading = episode("Episode 4: d");
  downloading->setDownloadLink("http://127.0.0.1:9/4.mp4");
  const DigitalItemPtr complete = episode("Episode 5: e");
  complete->setDownloadLink("http://127.0.0.1:9/5.mp4");
  complete->setIsComplete(true);
  show(shop + QList<DigitalItemPtr>{downloading, complete});
  // The entries stand in the same order as the five records shown, and the loop below pairs them
  // by index.
  const struct {
    const char* state;
    QStringList buttons;
    QStringList ids;
    QStringList events;
  } rows[] = {
      {"readyToPurchaseState", {"$2.49"}, {"purchaseButton"}, {"purchaseContentEvent"}},
      {"noDownloadContentState", {"Watch", "Download"}, {"watchButton", "downloadButton"},
       {"playVideoAccessEvent", "downloadVideoAccessEvent"}},
      {"noDownloadContentState", {"Watch", "Download"}, {"watchButton", "downloadButton"},
       {"playVideoAccessEvent", "downloadVideoAccessEvent"}},
      // Without a download manager the progress view cannot attach: the row keeps the device look.
      {"downloadingContentState", {"Watch", "Delete"}, {"watchButton", "deleteButton"},
       {"playVideoAccessEvent", "deleteVideoAccessEvent"}},
      {"completeDownloadContentState", {"Watch", "Delete"}, {"watchButton", "deleteButton"},
       {"playVideoAccessEvent", "deleteVideoAccessEvent"}},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Core_EpisodeItemRenderer* r = row(i);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->renderState(), rows[i].state);
    EXPECT_EQ(labels(r), rows[i].buttons);
    EXPECT_EQ(r->observer(), nullptr);
    EXPECT_EQ(r->title()->text(), r->contentData()->title());
    QStringList ids;
    for (Button* b : r->buttons()) ids << b->objectName();
    EXPECT_EQ(ids, rows[i].ids);
    // Clicks on the row before have left their events here, and they would upset the count for
    // this one.
    events.clear();
    for (Button* b : r->buttons()) b->click();
    // This has to stop the test on a mismatch, because the loop below uses the same index for the
    // raised and the expected events.
    ASSERT_EQ(events.size(), rows[i].events.size());
    for (int e = 0; e < events.size(); ++e) {
      EXPECT_EQ(events[e].first, rows[i].events[e]);
      EXPECT_EQ(events[e].second.type(), rows[i].events[e]);
      EXPECT_EQ(events[e].second.itemData(), r->contentData());
      EXPECT_EQ(events[e].second.eventTarget(), r);
    }
  }
  // No record means no state. QString() compares equal to any empty string, null or not.
  EXPECT_EQ(Core_EpisodeItemRenderer::stateFor(nullptr), QString());
}

TEST_F(EpisodeRows, ANewRecordInTheSameStateGetsNewButtonsAndTheOldOnesRaiseNothing) {
  const DigitalItemPtr first = episode("Episode 1: a");
  // Bought but without a download link: both records land in the state that offers Watch and
  // Download, so the second show() brings no change of state to trigger new buttons.
  first->setIsPurchasedItem(true);
  const DigitalItemPtr second = episode("Episode 2: b");
  second->setIsPurchasedItem(true);
  show({first});
  Core_EpisodeItemRenderer* r = row(0);
  ASSERT_NE(r, nullptr);
  // The old button may be deleted when the row takes its second record. The QPointer turns null in
  // that case, so the click further down is skipped instead of reaching a dead widget.
  const QPointer<Button> oldWatch = r->watchButton();
  ASSERT_TRUE(oldWatch);
  show({second});
  ASSERT_EQ(row(0), r);  // the same row, reused
  EXPECT_EQ(r->renderState(), EpisodeItemStateMode::NO_DOWNLOAD_CONTENT_STATE);
  EXPECT_NE(r->watchButton(), oldWatch.data());
  EXPECT_FALSE(r->buttons().contains(oldWatch.data()));
  events.clear();
  if (oldWatch) oldWatch->click();
  EXPECT_TRUE(events.isEmpty());
  r->watchButton()->click();
  ASSERT_EQ(events.size(), 1);
  // The event has to carry the second record. A button kept from the first one would still name
  // the first.
  EXPECT_EQ(events[0].second.itemData(), second);
}

TEST_F(EpisodeRows, ResetClearsTheLocalFields) {
  const DigitalItemPtr item = episode("Episode 1: a");
  item->setDownloadLink("http://127.0.0.1:9/1.mp4");
  item->setFileName("1.mp4");
  item->setFileLocation("file:///tmp");
  item->setPosterFileName("1.png");
  item->setIsComplete(true);
  item->setDataCache({{"x", 1}});
  show({item});
  // The row works on the very record the test holds, so the cleared fields can be read from item
  // directly.
  row(0)->resetLocalItem();
  EXPECT_TRUE(item->downloadLink().isEmpty());
  EXPECT_TRUE(item->fileName().isEmpty());
  EXPECT_TRUE(item->fileLocation().isEmpty());
  EXPECT_TRUE(item->posterFileName().isEmpty());
  EXPECT_TRUE(item->requestedLinkDefinition().isEmpty());
  EXPECT_FALSE(item->isComplete());
  EXPECT_TRUE(item->dataCache().isEmpty());
  // The vendor id survives the reset, as it ties the record to its catalogue entry.
  EXPECT_EQ(row(0)->getVendodId(), item->vendorId());
}

}  // namespace
