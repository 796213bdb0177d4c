/*
 * Opens the show's detail screen and the episode library against the local shop, once as tablet
 * and once as phone, checks where things stand and saves pictures. Each test starts the
 * application first, then prepares the shop's answers and the device's records, and only then
 * opens the screen that reads them. Downloads and images arrive on their own time, so the tests
 * poll with waitUntil before they take a picture or measure.
 */
#include <QBoxLayout>
#include <QJsonArray>

#include "kit/CircularProgressBar.h"
#include "screens/EpisodeFixture.h"
#include "screens/EpisodeItemStateMode.h"

namespace {

class EpisodeScreenshots : public EpisodeFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The test parameter is true for the phone. It picks the file name here and the expected pixel
  // sizes below, so a changed row height in either form's style has to be followed here.
  QString form() const { return GetParam() ? "phone" : "tablet"; }
  int rowHeight() const { return GetParam() ? 56 : 64; }
  int observerSize() const { return GetParam() ? 34 : 40; }
};

// One list with the four states: an episode to buy, two owned, one on the
// device and one downloading with its progress view before the buttons.
TEST_P(EpisodeScreenshots, RowsOfEachStateOnTheDetailScreen) {
  start(GetParam());
  // Episode 1 is offered for sale, the others are owned.
  QJsonObject answer = shop.catalogue().tvEpisodes(30011, kUser);
  QJsonArray sd = answer.value("SD").toArray();
  QJsonObject first = sd.first().toObject();
  first["purchased"] = false;
  // Qt's JSON containers hand out copies, so the changed episode goes back into the array and the
  // array back into the answer. Without both steps the shop would still report episode 1 as
  // purchased.
  sd[0] = first;
  answer["SD"] = sd;
  // The answer has to be scripted before openShow(), which makes the screen ask for its episodes.
  shop.script(LocalShop::apiPath("index/getTVEpisodes/"), ShopReply::data(answer));
  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5002", "Episode 2: Old Friends");
  publish("PARA-5003");
  const QByteArray path = "/media/PARA-5003/sd480/PARA-5003_sd480.mp4";
  // The stall keeps episode 3 in its downloading state with some progress made, for as long as the
  // checks run. It has to be in place before the download manager starts and queues the stored
  // downloads; otherwise the file might finish first and the row would change to the complete
  // state.
  shop.scriptMediaFault(path, 0, MediaFault::of(MediaFault::Kind::StallAfter, 120000));
  deviceEpisode(showRow, "PARA-5003", "Episode 3: First Light", false);
  MobileUtils::initializeDownloadManager();  // the stored downloads are queued again
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3001));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(activeClass(), GetParam() ? "View_DetailView_TVShow_Mobile" : "View_DetailView_TVShow_Tablet");
  const struct {
    const char* title;
    QString state;
    QStringList buttons;
  } rows[] = {
      {"Episode 1: Thaw", EpisodeItemStateMode::READY_TO_PURCHASE, {"$2.49"}},
      {"Episode 2: Old Friends", EpisodeItemStateMode::COMPLETE_DOWNLOAD_CONTENT_STATE, {"Watch", "Delete"}},
      {"Episode 3: First Light", EpisodeItemStateMode::DOWNLOADING_CONTENT_STATE, {"Watch", "Delete"}},
      {"Episode 4: Lanterns", EpisodeItemStateMode::NO_DOWNLOAD_CONTENT_STATE, {"Watch", "Download"}},
  };
  // The download shows some progress.
  ASSERT_TRUE(waitUntil(
      [&] {
        settle();
        // The row is looked up afresh on each poll, since it may be rebuilt while the lists
        // settle, and its progress view may not be attached yet.
        Core_EpisodeItemRenderer* r = rowTitled(screen, "Episode 3: First Light");
        auto* bar = r && r->observer() ? r->observer()->findChild<CircularProgressBar*>() : nullptr;
        return bar && bar->value() > 0;
      },
      15000));
  // The picture is taken before the checks, so it is there to look at even when one of them ends
  // the test.
  shoot(QStringLiteral("screens_tv_detail_rows_%1.png").arg(form()));
  for (const auto& c : rows) {
    SCOPED_TRACE(c.title);
    Core_EpisodeItemRenderer* r = rowTitled(screen, c.title);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->renderState(), c.state);
    EXPECT_EQ(buttonsOf(r), c.buttons);
    EXPECT_EQ(r->height(), rowHeight());
    EXPECT_EQ(r->width(), screen->itemList()->dataGroup()->width());
    const QList<Button*> buttons = r->buttons();
    // Neighbours may touch but not overlap. A button at x 10 with width 60 covers 10 to 69, so the
    // next one must start at 70 or later.
    for (int i = 1; i < buttons.size(); ++i) EXPECT_GT(buttons[i]->x(), buttons[i - 1]->x() + buttons[i - 1]->width() - 1);
    for (Button* b : buttons) {
      EXPECT_EQ(b->parentWidget(), r->buttonContainer());
      EXPECT_TRUE(b->isVisibleTo(r));
    }
    // The buttons stand at the row's right end.
    const QRect container = r->buttonContainer()->geometry();
    // The 20 pixels leave room for the row's padding on the right.
    EXPECT_GT(container.right(), r->width() - 20);
    DownloadHandlerObserver* view = r->observer();
    // The progress view belongs to the downloading state; the other three rows must have none, and
    // the layout checks below do not apply to them.
    if (c.state != EpisodeItemStateMode::DOWNLOADING_CONTENT_STATE) {
      EXPECT_EQ(view, nullptr);
      continue;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), r->container());
    EXPECT_EQ(view->size(), QSize(observerSize(), observerSize()));
    auto* box = qobject_cast<QBoxLayout*>(r->container()->layout());
    EXPECT_EQ(box->indexOf(view), box->count() - 2);  // just before the buttons' group
    EXPECT_LE(view->geometry().right(), container.left());
    EXPECT_GT(view->geometry().left(), r->title()->geometry().left());
  }
  // The rows lie one under the other.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(screen->rowAt(i)->y(), screen->rowAt(i - 1)->y() + rowHeight());
  shop.clearMediaFaults();
}

TEST_P(EpisodeScreenshots, TheDetailScreenAndTheEpisodeLibrary) {
  start(GetParam());
  Core_DetailView_WebsiteTVShow* screen = openShow(fetch(3003));
  ASSERT_NE(screen, nullptr);
  // The packshot loads separately from the data. Without this wait the picture could show an empty
  // frame.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !screen->image()->pixmap().isNull();
  }));
  // Bar, season button and list stand in that order under the facts.
  EXPECT_LT(screen->definitionBtnBar()->mapTo(screen, QPoint()).y(), screen->itemList()->mapTo(screen, QPoint()).y());
  // More than three rows have to fit, which is over 168 pixels on the phone and over 192 on the
  // tablet.
  EXPECT_GT(screen->itemList()->height(), 3 * rowHeight());
  // The list's lower edge, mapped into the screen, must not run past the screen's end.
  EXPECT_LE(screen->itemList()->mapTo(screen, QPoint(0, screen->itemList()->height())).y(), screen->height());
  EXPECT_EQ(screen->ownSeasonButton()->label(), "OWN SD $19.99");
  shoot(QStringLiteral("screens_tv_detail_%1.png").arg(form()));

  const DigitalItemPtr showRow = deviceShow("PARA-3001", "Northern Lights");
  deviceEpisode(showRow, "PARA-5002", "Episode 2: Old Friends");
  Core_Access_MyEpisodeView* library = openEpisodes(showRow);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(activeClass(), GetParam() ? "View_Access_MyEpisodeView_Mobile" : "View_Access_MyEpisodeView_Tablet");
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !library->image()->pixmap().isNull();
  }));
  EXPECT_EQ(library->title(), "TV Show Information");
  // One episode was put on the device, yet the library shows five titles, so the shop's episodes
  // are listed along with it.
  EXPECT_EQ(titlesOf(library).size(), 5);
  const QPoint list = library->itemList()->mapTo(library, QPoint());
  const QPoint image = library->image()->mapTo(library, QPoint());
  if (GetParam()) EXPECT_GT(list.y(), image.y() + library->image()->height() - 1);  // under the packshot
  else EXPECT_GT(list.x(), image.x() + library->image()->width() - 1);              // beside it
  EXPECT_EQ(rowTitled(library, "Episode 1: Thaw")->height(), rowHeight());
  shoot(QStringLiteral("screens_episode_library_%1.png").arg(form()));
}

// The generator turns false into Tablet and true into Phone, so a failing test names the form it
// ran in.
INSTANTIATE_TEST_SUITE_P(Forms, EpisodeScreenshots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });

}  // namespace
