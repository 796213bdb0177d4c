/*
 * Drives two download views, the movie's bar with texts and the episode's circle, through reports
 * and taps, and checks what they show and which events they raise. make() creates a view by class
 * name, gives it the URL and records its events as "type url" strings; report() wraps a mode and
 * two sizes in an event for receive(); tap() clicks the middle. The list of recorded events has to
 * outlive the view, so the tests declare it first. The last test puts the views into a window and
 * saves a picture.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "downloads/DownloadHandlerObserver.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/Range.h"
#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/CircularProgressBar.h"
#include "skins/Skin_MyEpisode_DownloadHandlerObserver.h"
#include "skins/Skin_MyMovie_DownloadHandlerObserver.h"
#include "support/TestEnvironment.h"

namespace {

const QString kUrl = QStringLiteral("http://127.0.0.1:1/media/FOX-1002/sd480/FOX-1002_sd480.mp4");
const char* kMovieClass = "skin/pravone/observer/Skin_MyMovie_DownloadHandlerObserver";
const char* kEpisodeClass = "skin/pravone/observer/Skin_MyEpisode_DownloadHandlerObserver";

struct Report {
  const char* mode;
  qint64 total;
  // Empty stands for a loaded size that is not a number; the movie view shows it as 0.
  std::optional<qint64> loaded;
};

DownloadObserverEvent report(const Report& r) {
  auto record = DownloadItemDataVO::withUrl(kUrl);
  record->currentMode = r.mode;
  record->totalFileSize = r.total;
  record->onGoingLoadedFileSize = r.loaded;
  return DownloadObserverEvent(DownloadObserverEvent::OBSERVE_DOWNLOAD_EVENT, record);
}

// Null comes back when the registry creates nothing. The URL must be set before initialize(),
// which throws without one. Recording starts after initialize(), so an event raised during it
// would not be in the list.
std::unique_ptr<DownloadHandlerObserver> make(const char* className, QStringList* raised) {
  std::unique_ptr<DownloadHandlerObserver> view(
      SkinRegistry::instance().create<DownloadHandlerObserver>(className));
  if (!view) return view;
  view->setCurrentObservedDownloadUrl(kUrl);
  view->resize(120, 40);
  view->initialize();
  QObject::connect(
      view.get(), &DownloadHandlerObserver::downloadObserverEvent, view.get(),
      [raised](const DownloadObserverEvent& e) {
        raised->append(e.type() + " " + (e.downloadData() ? e.downloadData()->downloadUrl : "none"));
      });
  return view;
}

// A plain background of its own (a style sheet would reach the children too).
void paintBackground(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color);
  w->setPalette(pal);
  // Without this flag a plain child widget does not paint its palette's window colour.
  w->setAutoFillBackground(true);
}

void tap(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

QString completeEvent() {
  return QStringLiteral("downloadHandlerComplete ") + kUrl;
}

struct ViewCase {
  const char* name;
  bool episode;
  QList<Report> reports;
  const char* status;  // movie: the status text
  const char* current;
  const char* total;
  double bar;
  bool icon;            // episode: the pause icon shows
  const char* percent;  // episode: the percentage text
  int completions;
};

}  // namespace

TEST(DownloadObserverViews, ReportsBecomeTextsBarAndIcon) {
  // The movie's total is fixed by the first size reported: after 2048 a later total of 4096 is
  // ignored, so 2048 loaded bytes give 1.0 and not 0.5. A total of 0 leaves the texts empty and
  // the bar at 0, even with 500 bytes loaded. On "complete" the bar is full and the text shows the
  // total, 3MB, though the report says 1048576 of 3145728.
  const ViewCase cases[] = {
      {"waiting", false, {{"waiting in queue", 0, {}}}, "Waiting", "", "", 0, false, nullptr, 0},
      {"no size yet: nothing shown",
       false,
       {{"downloading", 0, 500}},
       "Downloading",
       "",
       "",
       0,
       false,
       nullptr,
       0},
      {"the first size stays",
       false,
       {{"downloading", 2048, 1024}, {"downloading", 4096, 2048}},
       "Downloading",
       "2Kb",
       "2Kb",
       1.0,
       false,
       nullptr,
       0},
      {"not a number counts as 0",
       false,
       {{"downloading", 1048576, {}}},
       "Downloading",
       "0",
       "1MB",
       0,
       false,
       nullptr,
       0},
      {"preparing and complete keep the text",
       false,
       {{"pause", 3145728, 0}, {"prepare to download", 3145728, 0}, {"complete", 3145728, 1048576}},
       "Paused",
       "3MB",
       "3MB",
       1.0,
       false,
       nullptr,
       1},
      {"episode waiting", true, {{"waiting in queue", 1000, {}}}, nullptr, nullptr, nullptr, 0, true, "", 0},
      {"episode running",
       true,
       {{"waiting in queue", 1000, 0}, {"downloading", 1000, 255}},
       nullptr,
       nullptr,
       nullptr,
       0.255,
       false,
       "25%",
       0},
      {"episode paused by connectivity",
       true,
       {{"downloading", 1000, 500}, {"pause", 1000, 500}},
       nullptr,
       nullptr,
       nullptr,
       0.5,
       false,
       "50%",
       0},
      {"episode complete",
       true,
       {{"downloading", 1000, 500}, {"complete", 1000, 1000}},
       nullptr,
       nullptr,
       nullptr,
       1.0,
       false,
       "100%",
       1},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList raised;
    auto view = make(c.episode ? kEpisodeClass : kMovieClass, &raised);
    ASSERT_NE(view, nullptr);
    for (const Report& r : c.reports) view->receive(report(r));
    EXPECT_EQ(view->currentDownloadMode(), c.reports.last().mode);
    // This makes a list of that many copies, empty for 0, so the check also proves that the
    // reports raised no other event.
    EXPECT_EQ(raised, QStringList(c.completions, completeEvent()));
    if (!c.episode) {
      auto* movie = static_cast<Skin_MyMovie_DownloadHandlerObserver*>(view.get());
      EXPECT_EQ(movie->downloadStatus()->text(), c.status);
      EXPECT_EQ(movie->currentByte()->text(), c.current);
      EXPECT_EQ(movie->totalByte()->text(), c.total);
      EXPECT_DOUBLE_EQ(movie->bar()->value(), c.bar);
    } else {
      auto* episode = static_cast<Skin_MyEpisode_DownloadHandlerObserver*>(view.get());
      // The pause icon exists while it shows and is null otherwise. Waiting shows it and blanks
      // the percentage, whereas a reported pause without a tap keeps the number. The percentage is
      // cut, not rounded: 255 of 1000 is 25.5 and reads 25%.
      EXPECT_EQ(episode->pauseIcon() != nullptr, c.icon);
      EXPECT_DOUBLE_EQ(episode->bar()->value(), c.bar);
      ASSERT_NE(episode->bar()->percentLabel(), nullptr);
      EXPECT_EQ(episode->bar()->percentLabel()->text(), c.percent);
    }
  }
}

TEST(DownloadObserverViews, TapsPauseARunningItemAndResumeAPausedOneOnly) {
  struct TapCase {
    const char* className;
    const char* mode;
    const char* raised;  // nullptr: nothing
  } cases[] = {
      {kMovieClass, "downloading", "pauseDownload"},
      {kMovieClass, "pause", "resumeDownload"},
      {kMovieClass, "waiting in queue", nullptr},
      {kMovieClass, "prepare to download", nullptr},
      {kMovieClass, "complete", nullptr},
      {kEpisodeClass, "downloading", "pauseDownload"},
      {kEpisodeClass, "pause", "resumeDownload"},
      {kEpisodeClass, "prepare to download", nullptr},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.mode);
    QStringList raised;
    auto view = make(c.className, &raised);
    view->receive(report({c.mode, 1000, 100}));
    // The report may raise an event itself, as "complete" does, so the list is emptied and what
    // follows comes from the tap alone.
    raised.clear();
    tap(view.get());
    EXPECT_EQ(raised, c.raised ? QStringList{QString(c.raised) + " " + kUrl} : QStringList());
  }
}

TEST(DownloadObserverViews, TheCircleShowsThePauseIconAfterATapUntilTheNextReport) {
  QStringList raised;
  auto view = make(kEpisodeClass, &raised);
  auto* episode = static_cast<Skin_MyEpisode_DownloadHandlerObserver*>(view.get());
  view->receive(report({"downloading", 1000, 300}));
  // The queue pauses at once, and the handler reports "pause" before the tap ends.
  QObject::connect(view.get(), &DownloadHandlerObserver::downloadObserverEvent, view.get(),
                   [&](const DownloadObserverEvent& e) {
                     // The answer arrives inside the tap's own signal, so receive() runs before
                     // tap() returns. The icon must still be there afterwards, although the same
                     // report without a tap shows the percentage.
                     if (e.type() == QLatin1String(DownloadObserverEvent::PAUSE_DOWNLOAD))
                       view->receive(report({"pause", 1000, 300}));
                   });
  tap(view.get());
  ASSERT_NE(episode->pauseIcon(), nullptr);
  EXPECT_EQ(episode->bar()->percentLabel()->text(), "");
  const QRect icon = episode->pauseIcon()->geometry();
  EXPECT_EQ(icon.size(), QSize(9, 18));
  // In the 120 x 40 view the 9 x 18 icon stands at (55, 11); QRect cuts both centres to (59, 19),
  // so they are equal.
  EXPECT_EQ(icon.center(), view->rect().center());
  // The second tap removes the icon at once, with no report in between.
  tap(view.get());
  EXPECT_EQ(episode->pauseIcon(), nullptr);
  EXPECT_EQ(raised.last(), "resumeDownload " + kUrl);
  view->receive(report({"waiting in queue", 1000, 300}));
  // The QPointer turns null if the old icon is destroyed, so a new icon at the same address cannot
  // be taken for the old one.
  QPointer<VectorIcon> first = episode->pauseIcon();
  view->receive(report({"waiting in queue", 1000, 300}));
  ASSERT_NE(episode->pauseIcon(), nullptr);
  EXPECT_NE(episode->pauseIcon(), first.data());  // made anew
}

TEST(DownloadObserverViews, TheBaseViewNeedsAUrlAndShowsNoErrors) {
  DownloadHandlerObserver bare;
  EXPECT_EQ(bare.currentDownloadMode(), DownloadMode::WAITING);
  try {
    bare.initialize();
    // Reached when nothing was thrown; without it a missing exception would pass unnoticed.
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), DownloadHandlerObserver::URL_MISSING);
  }
  QStringList raised;
  auto view = make(kMovieClass, &raised);
  auto* movie = static_cast<Skin_MyMovie_DownloadHandlerObserver*>(view.get());
  view->receive(report({"downloading", 1000, 100}));
  int errors = 0;
  QObject::connect(view.get(), &DownloadHandlerObserver::downloadErrorReceived, view.get(),
                   [&] { ++errors; });
  // An error is passed on through its own signal and leaves the text, the mode and the recorded
  // events as they were.
  view->receive(
      DownloadHandlerErrorEvent(DownloadHandlerErrorEvent::ERROR_EVENT, "Download Item is in Queue"));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(movie->downloadStatus()->text(), "Downloading");
  EXPECT_EQ(view->currentDownloadMode(), DownloadMode::DOWNLOADING);
  EXPECT_TRUE(raised.isEmpty());
}

class DownloadObserverShots : public ::testing::TestWithParam<bool> {};

TEST_P(DownloadObserverShots, TheMovieBarStandsUnderTheTileIconAndTheCircleInItsRow) {
  const bool phone = GetParam();
  // The form is chosen before the widgets are made, so that the views are built for it.
  if (phone)
    DeviceProfile::usePhoneFixture();
  else
    DeviceProfile::useTabletFixture();
  QWidget screen;
  screen.resize(phone ? 480 : 800, 300);
  paintBackground(&screen, QColor(0x141414));
  QWidget tile(&screen);
  tile.setGeometry(20, 20, 150, 270);
  QWidget poster(&tile);
  poster.setObjectName("iconDisplay");
  poster.setGeometry(0, 0, 150, 210);
  paintBackground(&poster, QColor(0x3a4a6a));
  QStringList raised;
  auto movie = make(kMovieClass, &raised);
  // A Qt parent deletes its children. The view is declared after its parent, so the unique_ptr
  // destroys it first, which takes it out of the parent, and it is not deleted twice.
  movie->setParent(&tile);
  movie->setupFromParent(&tile);
  movie->receive(report({"downloading", 734003200, 262144000}));
  auto* bar = static_cast<Skin_MyMovie_DownloadHandlerObserver*>(movie.get());

  QWidget row(&screen);
  row.setGeometry(200, 20, phone ? 260 : 560, 60);
  paintBackground(&row, QColor(0x202020));
  auto waiting = make(kEpisodeClass, &raised);
  waiting->setParent(&row);
  waiting->setGeometry(10, 10, 40, 40);
  waiting->receive(report({"waiting in queue", 1000, 0}));
  auto running = make(kEpisodeClass, &raised);
  running->setParent(&row);
  running->setGeometry(70, 10, 40, 40);
  running->receive(report({"downloading", 1000, 620}));
  screen.show();
  CallLater::flush();
  QTest::qWait(50);
  // The poster ends at 210 and the view starts 5 below it, with the poster's width of 150 and the
  // height of 40 from make().
  EXPECT_EQ(movie->geometry(), QRect(0, 215, 150, 40));
  EXPECT_EQ(bar->bar()->geometry(), QRect(0, 0, 150, 5));
  EXPECT_EQ(bar->statusHolder()->geometry().top(), 13);
  const QImage shot = screen.grab().toImage();
  const QString name = QString("download_observers_%1.png").arg(phone ? "phone" : "tablet");
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + name));
  // The bar's filled part is the progress colour, its rest the track's.
  const QPoint barOrigin = movie->mapTo(&screen, QPoint(0, 2));
  // 262144000 of 734003200 is about 0.357, or 54 of the bar's 150 pixels, so x = 20 lies in the
  // filled part and x = 130 in the rest.
  EXPECT_NE(shot.pixelColor(barOrigin + QPoint(20, 0)), shot.pixelColor(barOrigin + QPoint(130, 0)));
}

INSTANTIATE_TEST_SUITE_P(Forms, DownloadObserverShots, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });
