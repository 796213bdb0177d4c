/*
 * Runs MobileWebViewComponent against the real web engine, with pages from data addresses, a small
 * local shop or a loopback port that refuses. The native view is a child of the stage and not of
 * the component, so many tests check where it sits and whether it is on the stage at all. Page
 * events arrive through the event loop and are awaited with signal spies, while pending layout
 * changes are applied by settle(). The busy overlay is shared by the whole application; the tests
 * check that the component closes only its own.
 */
#include <QLabel>
#include <QPushButton>
#include <QWebEngineLoadingInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

#include "LocalShop.h"
#include "framework/ApplicationRoot.h"
#include "framework/BackKeyAdapter.h"
#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/MobileWebViewComponent.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/ProcessIndicator.h"
#include "support/TestEnvironment.h"

namespace {

// An upper limit only: the waits end as soon as the awaited signal or state is there.
constexpr int kLoadTimeoutMs = 15000;

// The title is also the body text, and tests tell the pages apart by web->title().
QString dataPage(const QString& title) {
  return QStringLiteral("data:text/html,<html><head><title>%1</title></head><body>%1</body></html>")
      .arg(title);
}

// An address on loopback where nothing listens: loading it fails at once.
QString refusedAddress() {
  // Port 0 lets the system pick a free port. The number has to be read before close(), since a
  // server that does not listen reports port 0.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

// Each test: its own off-the-record profile, a stage window and the
// component on it. The profile outlives every page made with it.
class WebView : public ::testing::Test {
 protected:
  void SetUp() override {
    profile = std::make_unique<QWebEngineProfile>();  // no storage name: off the record
    ASSERT_TRUE(profile->isOffTheRecord());
    stage = std::make_unique<QWidget>();
    stage->resize(640, 480);
    // The stage owns the component, so web is a plain pointer. A test that deletes the component
    // itself also sets it to null.
    web = new MobileWebViewComponent(stage.get());
    web->setProfile(profile.get());
    web->setGeometry(20, 30, 400, 300);
    stage->show();
  }

  // The order matters. The overlay belongs to the application and would leak into the next test,
  // so it is closed first. The stage then takes the component along, and native views waiting for
  // deferred deletion are delivered, because a profile must outlive the pages made with it.
  void TearDown() override {
    ProcessIndicator::close();
    stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    profile.reset();
  }

  // Lets the component's commit pass run.
  static void settle() { CallLater::flush(); }

  // Loads and waits until the page reports complete.
  bool loadAndWait(const QString& url) {
    // The spy has to listen before the load starts.
    QSignalSpy done(web, &MobileWebViewComponent::complete);
    web->load(url);
    // wait() counts only signals that arrive during the call, so a completion that came earlier is
    // found by the count.
    return done.wait(kLoadTimeoutMs) || done.count() > 0;
  }

  // Returns the markup of the whole document, head included. The engine answers through a callback
  // later, so the event loop has to run until the answer is in.
  QString bodyText() {
    QString text;
    bool answered = false;
    web->webView()->page()->runJavaScript(QStringLiteral("document.documentElement.outerHTML"),
                                         [&](const QVariant& v) {
                                           text = v.toString();
                                           answered = true;
                                         });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kLoadTimeoutMs)) << "the page did not answer";
    return text;
  }

  std::unique_ptr<QWebEngineProfile> profile;
  std::unique_ptr<QWidget> stage;
  MobileWebViewComponent* web = nullptr;
};

TEST_F(WebView, ReportsLocationChangesAndCompletionOfAShopPage) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  const QString url = shop.baseUrl() + QStringLiteral("/");
  QSignalSpy changing(web, &MobileWebViewComponent::locationChanging);
  QSignalSpy changed(web, &MobileWebViewComponent::locationChange);
  QSignalSpy failed(web, &MobileWebViewComponent::error);

  ASSERT_TRUE(loadAndWait(url));

  EXPECT_EQ(web->location(), url);
  EXPECT_EQ(web->source(), url);
  ASSERT_GE(changing.count(), 1);
  // The first announcement must already carry the address asked for; for the location change the
  // last one counts, as there may be several.
  EXPECT_EQ(changing.first().first().toString(), url);
  ASSERT_GE(changed.count(), 1);
  EXPECT_EQ(changed.last().first().toString(), url);
  EXPECT_EQ(failed.count(), 0);
  EXPECT_TRUE(web->isWebViewOnStage());
  EXPECT_EQ(web->webView()->parentWidget(), stage.get());
  // The stage is the parent, so the geometry is in stage coordinates, the same as those of the
  // component, which sits directly on it.
  EXPECT_EQ(web->webView()->geometry(), QRect(20, 30, 400, 300));
  // The corner stays in logical units while the size is in device pixels: at a ratio of 2 the view
  // port is 800 by 600 at (20, 30).
  EXPECT_EQ(web->viewPort().value(), QRect(QPoint(20, 30), QSize(400, 300) * web->devicePixelRatioF()));
}

TEST_F(WebView, TheNativeViewFollowsItsAreaWhenAContainerMoves) {
  auto* container = new QWidget(stage.get());
  container->setGeometry(0, 0, 600, 400);
  container->show();
  // setParent() hides a widget, hence the show() below.
  web->setParent(container);
  web->setGeometry(10, 20, 300, 200);
  web->show();
  ASSERT_TRUE(loadAndWait(dataPage("moving")));
  settle();
  ASSERT_TRUE(web->isWebViewOnStage());
  // The container starts at (0, 0), so the stage position equals the position within the
  // container.
  EXPECT_EQ(web->webView()->geometry(), QRect(10, 20, 300, 200));
  container->move(100, 50);  // the component itself does not move within its parent
  // Container (100, 50) plus component (10, 20) gives (110, 70). No settle() comes before this
  // check: the view must follow a moved ancestor at once, while the resize below goes through the
  // commit.
  EXPECT_EQ(web->webView()->geometry(), QRect(110, 70, 300, 200));
  web->resize(250, 150);
  settle();
  EXPECT_EQ(web->webView()->geometry(), QRect(110, 70, 250, 150));
}

TEST_F(WebView, AnswersWithoutANativeViewAndAfterDispose) {
  MobileWebViewComponent bare;  // never committed, no stage
  EXPECT_TRUE(bare.location().isNull());
  EXPECT_FALSE(bare.viewPort().has_value());
  EXPECT_TRUE(bare.title().isNull());
  EXPECT_FALSE(bare.isHistoryBackEnabled());
  EXPECT_FALSE(bare.isHistoryForwardEnabled());
  // With no native view these calls have nothing to act on and must simply return.
  bare.stop();
  bare.historyBack();

  ASSERT_TRUE(loadAndWait(dataPage("first")));
  EXPECT_FALSE(web->location().isNull());
  web->dispose();
  EXPECT_EQ(web->webView(), nullptr);
  EXPECT_TRUE(web->location().isNull());
  web->stop();  // nothing to stop
  // Disposing is not final: the next load makes a new native view.
  ASSERT_TRUE(loadAndWait(dataPage("second")));
  EXPECT_NE(web->webView(), nullptr);
  EXPECT_EQ(web->title(), QStringLiteral("second"));
}

// A screen left from inside one of the page's events disposes the view, or
// is destroyed with the component, while the native view is still emitting.
TEST_F(WebView, DisposingOrDeletingInsideThePagesOwnEventsIsSafe) {
  struct Case {
    const char* name;
    bool onComplete;  // else on the location change
    bool deleteComponent;
  } cases[] = {
      {"dispose on complete", true, false},
      {"dispose on location change", false, false},
      {"delete on complete", true, true},
      {"delete on location change", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The QPointer turns null when the component is deleted, which is how the end of the test
    // tells the two kinds of leaving apart.
    QPointer<MobileWebViewComponent> screenWeb = new MobileWebViewComponent(stage.get());
    screenWeb->setProfile(profile.get());
    screenWeb->setGeometry(0, 0, 300, 200);
    screenWeb->show();
    bool left = false;
    // Leaves once only, as a location change may be reported more than once. The guard is set
    // before the component goes, so a nested event cannot enter again.
    auto leave = [&] {
      if (left) return;
      left = true;
      if (c.deleteComponent) delete screenWeb.data();
      else screenWeb->dispose();
    };
    // The spy waits in an event loop of its own (polling would starve the engine).
    QSignalSpy heard(screenWeb.data(), c.onComplete ? SIGNAL(complete()) : SIGNAL(locationChange(QString)));
    if (c.onComplete) QObject::connect(screenWeb, &MobileWebViewComponent::complete, screenWeb, leave);
    else QObject::connect(screenWeb, &MobileWebViewComponent::locationChange, screenWeb, leave);
    screenWeb->load(dataPage("leave"));
    // load() makes the native view at once. It is noted here because the component forgets it on
    // dispose and may itself be gone later.
    const QPointer<QWebEngineView> view = screenWeb->webView();
    ASSERT_TRUE(heard.count() > 0 || heard.wait(kLoadTimeoutMs));
    ASSERT_TRUE(left);
    // The native view goes at the next turn of the event loop, not under its own feet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }, kLoadTimeoutMs));
    // The component is gone exactly in the cases that deleted it; after a mere dispose it still
    // answers, with no view and a null location.
    EXPECT_EQ(screenWeb.isNull(), c.deleteComponent);
    if (screenWeb) {
      EXPECT_EQ(screenWeb->webView(), nullptr);
      EXPECT_TRUE(screenWeb->location().isNull());
      delete screenWeb.data();
    }
  }
}

TEST_F(WebView, ASourceSetBeforeTheViewExistsLoadsOnce) {
  struct Case {
    const char* name;
    bool callLoad;  // load() one frame later, as the screens do
  } cases[] = {{"by the commit", false}, {"by load()", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MobileWebViewComponent fresh(stage.get());
    fresh.setProfile(profile.get());
    QSignalSpy changing(&fresh, &MobileWebViewComponent::locationChanging);
    QSignalSpy done(&fresh, &MobileWebViewComponent::complete);
    // No native view exists yet, so the address is only kept until the commit, or load() without
    // an address, picks it up.
    fresh.setSource(dataPage("once"));
    if (c.callLoad) fresh.load();
    fresh.show();
    // In the second case load() has already started the page, and this commit must not start it
    // again.
    settle();
    ASSERT_TRUE(done.wait(kLoadTimeoutMs));
    // A second load would have asked to navigate again before the first completed.
    EXPECT_EQ(changing.count(), 1);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(fresh.title(), QStringLiteral("once"));
  }
  // The components lived on the stack, but their native views may still wait for deferred
  // deletion. Delivering it here drops them while the profile is alive.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WebView, LoadWithoutUrlOrSourceMakesTheViewAndLoadsNothing) {
  MobileWebViewComponent fresh(stage.get());
  fresh.setProfile(profile.get());
  QSignalSpy changing(&fresh, &MobileWebViewComponent::locationChanging);
  fresh.load();
  // The view is there straight after load(), before the commit has run.
  ASSERT_NE(fresh.webView(), nullptr);
  // Gives the commit and the event loop a chance to start a load, so that the checks for none mean
  // something.
  settle();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fresh.webView()->url().isEmpty());
  EXPECT_FALSE(fresh.webView()->page()->isLoading());
  EXPECT_EQ(changing.count(), 0);
}

TEST_F(WebView, MovesBackAndForwardInThePageHistory) {
  ASSERT_TRUE(loadAndWait(dataPage("one")));
  ASSERT_TRUE(loadAndWait(dataPage("two")));
  EXPECT_TRUE(web->isHistoryBackEnabled());
  EXPECT_FALSE(web->isHistoryForwardEnabled());

  // Made after the two loads, so it hears only the history moves. One spy serves for all three,
  // since each wait() needs a new signal.
  QSignalSpy done(web, &MobileWebViewComponent::complete);
  web->historyBack();
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(web->title(), QStringLiteral("one"));
  EXPECT_TRUE(web->isHistoryForwardEnabled());

  web->historyForward();
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(web->title(), QStringLiteral("two"));

  web->reload();
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(web->title(), QStringLiteral("two"));
}

TEST_F(WebView, TheBackKeyAtTheStageGoesBackOnlyWithNavigationSupport) {
  ASSERT_TRUE(loadAndWait(dataPage("one")));
  ASSERT_TRUE(loadAndWait(dataPage("two")));
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
  // false means that the key was not used up and goes on to others. Navigation support is off
  // here, so the page must stay although it could go back.
  EXPECT_FALSE(BackKeyAdapter::instance().dispatchKeyPress(&back));
  EXPECT_EQ(web->title(), QStringLiteral("two"));

  web->setNavigationSupport(true);
  // The handler at the stage gets the keys wherever the focus is; the next test covers the
  // component without it.
  web->setAddKeyHandlerToStage(true);
  QSignalSpy done(web, &MobileWebViewComponent::complete);
  EXPECT_TRUE(BackKeyAdapter::instance().dispatchKeyPress(&back)) << "going back stops the key";
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(web->title(), QStringLiteral("one"));
  // Page one is the start of the history, so the key is passed on even with navigation support.
  EXPECT_FALSE(BackKeyAdapter::instance().dispatchKeyPress(&back)) << "nothing to go back to";

  QKeyEvent forward(QEvent::KeyPress, Qt::Key_Forward, Qt::NoModifier);
  BackKeyAdapter::instance().dispatchKeyPress(&forward);
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(web->title(), QStringLiteral("two"));
}

TEST_F(WebView, WithoutTheStageHandlerOnlyKeysThatReachTheViewCount) {
  ASSERT_TRUE(loadAndWait(dataPage("one")));
  ASSERT_TRUE(loadAndWait(dataPage("two")));
  web->setNavigationSupport(true);
  auto* other = new QPushButton(QStringLiteral("elsewhere"), stage.get());
  other->show();
  // Widgets take the keyboard focus only in the active window, so the stage has to be made active
  // first.
  QApplication::setActiveWindow(stage.get());
  other->setFocus();
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
  EXPECT_FALSE(BackKeyAdapter::instance().dispatchKeyPress(&back)) << "the focus is elsewhere";
  EXPECT_EQ(web->title(), QStringLiteral("two"));

  web->assignFocus();
  // The engine may give the focus to a child widget of the view, so either counts. The focus can
  // arrive late, hence the wait.
  ASSERT_TRUE(QTest::qWaitFor([&] { return web->webView()->isAncestorOf(QApplication::focusWidget()) ||
                                           QApplication::focusWidget() == web->webView(); },
                              2000));
  QSignalSpy done(web, &MobileWebViewComponent::complete);
  EXPECT_TRUE(BackKeyAdapter::instance().dispatchKeyPress(&back));
  ASSERT_TRUE(done.wait(kLoadTimeoutMs));
  EXPECT_EQ(web->title(), QStringLiteral("one"));
}

TEST_F(WebView, LoadStringWrapsTextThatIsNoPage) {
  struct Case {
    QString text;
    QString expectedInBody;
  } cases[] = {
      {QStringLiteral("plain <b>words</b>"), QStringLiteral("<body>plain <b>words</b></body>")},
      {QStringLiteral("<html><head><title>own</title></head><body>mine</body></html>"),
       QStringLiteral("<title>own</title>")},
      {QString(), QStringLiteral("<body></body>")},
  };
  ASSERT_TRUE(loadAndWait(dataPage("start")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QSignalSpy done(web, &MobileWebViewComponent::complete);
    // Plain text is put into a page of its own, a text that is already a page goes in as it is,
    // and a null string gives an empty body.
    web->loadString(c.text);
    ASSERT_TRUE(done.wait(kLoadTimeoutMs));
    EXPECT_TRUE(bodyText().contains(c.expectedInBody)) << bodyText().toStdString();
    // content() gives back the text as it was passed, without the page wrapped around it.
    EXPECT_EQ(web->content(), c.text);
  }
}

TEST_F(WebView, CoverSetTwiceShowsOneCoverAndOneOverlay) {
  ASSERT_TRUE(loadAndWait(dataPage("page")));
  web->setCoverVisible(true);
  QWidget* firstCover = web->coverShape();
  // The overlay is noted to prove that the second call reuses it and does not put up another.
  auto* overlay = ProcessIndicator::view();
  web->setCoverVisible(true);
  EXPECT_EQ(web->coverShape(), firstCover);
  EXPECT_EQ(ProcessIndicator::view(), overlay);
  // The search by object name also finds a cover that was left behind and that coverShape() no
  // longer points to.
  EXPECT_EQ(web->findChildren<QWidget*>(QStringLiteral("coverShape")).size(), 1);
  EXPECT_FALSE(web->isWebViewOnStage());

  ASSERT_NE(firstCover, nullptr);
  // The cover is a child of the component, so it starts at (0, 0) and not at the (20, 30) of the
  // native view.
  EXPECT_EQ(firstCover->geometry(), QRect(0, 0, 400, 300));
  const QColor fill = firstCover->palette().color(QPalette::Window);
  // rgb() carries the alpha in its top byte; the mask removes it, as the constant holds only the
  // colour.
  EXPECT_EQ(fill.rgb() & 0xffffff, MobileWebViewComponent::COVER_COLOR);
  // Alpha is kept in limited precision, so it is compared with a tolerance.
  EXPECT_NEAR(fill.alphaF(), 0.2, 0.01);
  ASSERT_TRUE(ProcessIndicator::isShowing());
  EXPECT_EQ(ProcessIndicator::view()->message(), QStringLiteral("Loading..."));

  web->setCoverVisible(false);
  EXPECT_EQ(web->coverShape(), nullptr);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  EXPECT_TRUE(web->isWebViewOnStage());
}

TEST_F(WebView, LiftingNoCoverLeavesAnotherOperationsOverlay) {
  ProcessIndicator::showProgress(QStringLiteral("Downloading..."));
  // No cover is up, so this call has nothing to lift and must not close an overlay that somebody
  // else opened.
  web->setCoverVisible(false);
  EXPECT_TRUE(ProcessIndicator::isShowing());
}

TEST_F(WebView, CoverSetBeforeTheStageKeepsTheViewOffItAfterLayout) {
  auto* late = new MobileWebViewComponent();
  late->setProfile(profile.get());
  // The cover is asked for before the component has a parent or a native view. The wish must
  // survive the move to the stage, the load and the commit.
  late->setCoverVisible(true);
  late->setParent(stage.get());
  late->setGeometry(0, 0, 300, 200);
  late->show();
  late->load(dataPage("late"));
  settle();
  ASSERT_NE(late->webView(), nullptr);
  EXPECT_FALSE(late->isWebViewOnStage());
  late->setCoverVisible(false);
  EXPECT_TRUE(late->isWebViewOnStage());
  EXPECT_EQ(late->webView()->parentWidget(), stage.get());
}

TEST_F(WebView, AViewMadeUnderTheCoverWaitsOffTheStage) {
  ASSERT_TRUE(loadAndWait(dataPage("before")));
  web->dispose();
  web->setCoverVisible(true);
  // The cover keeps the new view off the stage, yet the page must load to the end there.
  ASSERT_TRUE(loadAndWait(dataPage("after")));  // loads while off the stage
  EXPECT_FALSE(web->isWebViewOnStage());
  EXPECT_EQ(web->title(), QStringLiteral("after"));
  web->setCoverVisible(false);
  EXPECT_TRUE(web->isWebViewOnStage());
}

TEST_F(WebView, SnapshotStandsInForTheViewUntilSwitchedOff) {
  ASSERT_TRUE(loadAndWait(dataPage("snap")));
  QSignalSpy mode(web, &MobileWebViewComponent::snapshotModeChanged);
  web->setSnapshotMode(true);
  // The repeated call must not emit the signal again or take a second picture mode.
  web->setSnapshotMode(true);
  EXPECT_EQ(mode.count(), 1);
  EXPECT_TRUE(web->snapshotMode());
  EXPECT_FALSE(web->isWebViewOnStage());
  ASSERT_NE(web->webViewBitmap(), nullptr);
  EXPECT_EQ(web->webViewBitmap()->geometry(), QRect(0, 0, 400, 300));
  // The picture is in device pixels like the view port, while the widget showing it has the
  // logical 400 by 300.
  EXPECT_EQ(web->snapshotBitmapData().size(), web->viewPort()->size());

  web->setSnapshotMode(false);
  EXPECT_FALSE(web->snapshotMode());
  EXPECT_EQ(web->webViewBitmap(), nullptr);
  EXPECT_TRUE(web->snapshotBitmapData().isNull());
  EXPECT_TRUE(web->isWebViewOnStage());
}

TEST_F(WebView, LiftingTheCoverPutsTheViewBackOverTheSnapshot) {
  ASSERT_TRUE(loadAndWait(dataPage("both")));
  web->setCoverVisible(true);
  web->setSnapshotMode(true);
  // The cover is lifted while the snapshot is still on. The view comes back all the same, but the
  // snapshot mode and its bitmap stay until they are switched off below.
  web->setCoverVisible(false);
  EXPECT_TRUE(web->isWebViewOnStage());
  EXPECT_TRUE(web->snapshotMode());
  EXPECT_NE(web->webViewBitmap(), nullptr);
  web->setSnapshotMode(false);
  EXPECT_EQ(web->webViewBitmap(), nullptr);
  EXPECT_TRUE(web->isWebViewOnStage());
}

TEST_F(WebView, LeavingTheStageDropsTheSnapshotAndTakesTheViewOff) {
  ASSERT_TRUE(loadAndWait(dataPage("leave")));
  web->setSnapshotMode(true);
  // Without a parent the component has left the stage. It drops the snapshot, and the native view
  // becomes hidden and parentless too, not left behind on the stage.
  web->setParent(nullptr);
  EXPECT_FALSE(web->snapshotMode());
  EXPECT_EQ(web->webViewBitmap(), nullptr);
  EXPECT_EQ(web->webView()->parentWidget(), nullptr);
  EXPECT_TRUE(web->webView()->isHidden());
  // The stage no longer owns the component, so the test has to delete it.
  delete web;
  web = nullptr;
}

TEST_F(WebView, HidingTheComponentTakesTheViewOffAtTheNextCommit) {
  ASSERT_TRUE(loadAndWait(dataPage("hide")));
  web->setVisible(false);
  // Visibility of the component reaches the native view only through the commit, whereas
  // hideWebView() and showWebView() below act at once.
  settle();
  EXPECT_FALSE(web->isWebViewOnStage());
  web->setVisible(true);
  settle();
  EXPECT_TRUE(web->isWebViewOnStage());
  web->hideWebView();
  EXPECT_FALSE(web->isWebViewOnStage());
  web->showWebView();
  EXPECT_TRUE(web->isWebViewOnStage());
}

// A failed load ends the cover this component put up and its own busy
// overlay, never an overlay that another operation shows since.
TEST_F(WebView, AFailedLoadEndsOnlyItsOwnCoverAndOverlay) {
  struct Case {
    const char* name;
    bool oursClosedFirst;  // someone closed the cover's overlay meanwhile
    QString otherMessage;  // shown by someone else after the cover went up
    bool overlayStays;
  } cases[] = {
      {"own overlay", false, QString(), false},
      {"another operation's overlay", false, QStringLiteral("Downloading..."), true},
      // The new overlay may well take the memory of the one that went.
      {"a new overlay after ours went", true, MobileWebViewComponent::LOADING_MESSAGE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The failed load of the pass before has taken the cover down, so each pass puts up a new one,
    // with its own overlay.
    web->setCoverVisible(true);
    if (c.oursClosedFirst) {
      ProcessIndicator::close();
      // Closing leaves the overlay to deferred deletion. Delivering it here frees the memory, so
      // that the next overlay can get the same address and a bare pointer comparison would be
      // fooled.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A null string means that nobody else shows anything; the last case uses the component's own
    // message, so the text cannot tell the overlays apart either.
    if (!c.otherMessage.isNull()) ProcessIndicator::showProgress(c.otherMessage);
    QSignalSpy failed(web, &MobileWebViewComponent::error);
    web->load(refusedAddress());
    ASSERT_TRUE(failed.wait(kLoadTimeoutMs));
    EXPECT_FALSE(web->coverVisible());
    EXPECT_EQ(web->coverShape(), nullptr);
    EXPECT_TRUE(web->isWebViewOnStage());
    // The cover goes in each case, the overlay only when it is still the one that came with the
    // cover.
    EXPECT_EQ(ProcessIndicator::isShowing(), c.overlayStays);
    ProcessIndicator::close();
  }
}

// A load the owner stops is no failure: the cover and the overlay stay.
TEST_F(WebView, AStoppedLoadIsNoFailure) {
  // The load connects and then hangs, which leaves time to stop it while it is running.
  QTcpServer silent;  // accepts and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  web->setCoverVisible(true);
  QSignalSpy changing(web, &MobileWebViewComponent::locationChanging);
  QSignalSpy failed(web, &MobileWebViewComponent::error);
  web->load(QStringLiteral("http://127.0.0.1:%1/slow").arg(silent.serverPort()));
  ASSERT_TRUE(changing.count() > 0 || changing.wait(kLoadTimeoutMs));
  // Once the server sees the connection, the request is really under way and stop() has something
  // to break off.
  ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, kLoadTimeoutMs));
  bool stopped = false;
  // The component reports nothing for a stopped load, so the test listens to the page itself to
  // learn when the stop has come through.
  QObject::connect(web->webView()->page(), &QWebEnginePage::loadingChanged, web,
                   [&stopped](const QWebEngineLoadingInfo& info) {
                     stopped = stopped || info.status() == QWebEngineLoadingInfo::LoadStoppedStatus;
                   });
  web->stop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stopped; }, kLoadTimeoutMs));
  // Checked only after the stop was reported; earlier, a missing error would prove nothing.
  EXPECT_EQ(failed.count(), 0);
  EXPECT_TRUE(web->coverVisible());
  EXPECT_TRUE(ProcessIndicator::isShowing());
}

TEST_F(WebView, ReportsFocusGoingIntoAndOutOfTheNativeView) {
  ASSERT_TRUE(loadAndWait(dataPage("focus")));
  auto* other = new QPushButton(QStringLiteral("elsewhere"), stage.get());
  other->show();
  QApplication::setActiveWindow(stage.get());
  other->setFocus();
  QSignalSpy in(web, &MobileWebViewComponent::webViewFocusIn);
  QSignalSpy out(web, &MobileWebViewComponent::webViewFocusOut);
  web->assignFocus();
  // The signal may come during assignFocus() or from the event loop later, so the count is looked
  // at before waiting.
  ASSERT_TRUE(in.count() > 0 || in.wait(2000))
      << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
      << " active " << (QApplication::activeWindow() != nullptr);
  EXPECT_EQ(out.count(), 0);
  other->setFocus();
  ASSERT_TRUE(out.count() > 0 || out.wait(2000));
  // Leaving must not count as another focus-in.
  EXPECT_EQ(in.count(), 1);
}

TEST_F(WebView, AFailedLoadWithoutCoverLeavesTheOverlayAlone) {
  // The overlay has the very text that the component uses, but the component put up no cover. It
  // must therefore not take the overlay for its own.
  ProcessIndicator::showProgress(MobileWebViewComponent::LOADING_MESSAGE);
  QSignalSpy failed(web, &MobileWebViewComponent::error);
  web->load(refusedAddress());
  ASSERT_TRUE(failed.wait(kLoadTimeoutMs));
  EXPECT_FALSE(failed.first().first().toString().isEmpty());
  EXPECT_TRUE(ProcessIndicator::isShowing());
}

TEST_F(WebView, ShopPageUnderCoverAndSnapshotOffscreen) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  QSignalSpy changed(web, &MobileWebViewComponent::locationChange);
  ASSERT_TRUE(loadAndWait(shop.baseUrl() + QStringLiteral("/")));
  EXPECT_GE(changed.count(), 1);
  // The cover goes up first and the snapshot second, and the cover must still end up on top.
  web->setCoverVisible(true);
  web->setSnapshotMode(true);
  const QImage shot = stage->grab().toImage();
  shot.save(TestEnvironment::screenshotDir() + QStringLiteral("/webview-cover-snapshot.png"));
  // Inside the component: the snapshot, dimmed by the cover above it.
  ASSERT_NE(web->webViewBitmap(), nullptr);
  EXPECT_TRUE(web->webViewBitmap()->isVisible());
  const QImage picture = web->snapshotBitmapData().toImage();
  const QColor snapshotCentre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
  // The component sits at (20, 30) and measures 400 by 300, so its centre on the stage is (220,
  // 180).
  const QColor inside = shot.pixelColor(20 + 200, 30 + 150);
  // A point left of and above the component, where only the bare stage shows.
  const QColor outside = shot.pixelColor(5, 5);
  EXPECT_NE(inside, outside);
  // The cover is a translucent layer over the snapshot, so the same spot must be darker on the
  // stage than in the picture itself.
  EXPECT_LT(inside.lightness(), snapshotCentre.lightness());
  EXPECT_FALSE(web->isWebViewOnStage());
}

}  // namespace

namespace {

// Disposed or destroyed under its own cover, the component takes the cover
// and its own overlay down; another operation's overlay stays.
TEST_F(WebView, DisposedOrDestroyedUnderItsCoverTakesItsOverlayDown) {
  struct Case {
    const char* name;
    bool destroy;
    QString otherMessage;
  } cases[] = {
      {"disposed", false, QString()},
      {"destroyed", true, QString()},
      {"disposed, another operation's overlay", false, QStringLiteral("Downloading...")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have destroyed the component; the new one needs the shared profile
    // again.
    if (!web) {
      web = new MobileWebViewComponent(stage.get());
      web->setProfile(profile.get());
    }
    // Not awaited, so the component can be disposed or destroyed while the page is still loading.
    web->load(dataPage("covered"));
    web->setCoverVisible(true);
    if (!c.otherMessage.isNull()) ProcessIndicator::showProgress(c.otherMessage);
    // Without an overlay at this point, the check that it went would pass for nothing.
    ASSERT_TRUE(ProcessIndicator::isShowing());
    if (c.destroy) {
      delete web;
      web = nullptr;
    } else {
      web->dispose();
      EXPECT_FALSE(web->coverVisible());
      EXPECT_EQ(web->coverShape(), nullptr);
    }
    // An overlay may be left exactly when another operation has put one up.
    EXPECT_EQ(ProcessIndicator::isShowing(), !c.otherMessage.isNull());
    ProcessIndicator::close();
  }
}

// On the application the page floats above the screens but beneath the
// alert and the busy overlay, whichever way it comes back on the stage.
TEST_F(WebView, ThePageStaysBeneathTheApplicationsLayers) {
  ApplicationRoot root;
  root.resize(640, 480);
  auto* onRoot = new MobileWebViewComponent(&root);
  onRoot->setProfile(profile.get());
  onRoot->setGeometry(0, 0, 400, 300);
  root.show();
  QSignalSpy done(onRoot, &MobileWebViewComponent::complete);
  onRoot->load(dataPage("layers"));
  ASSERT_TRUE(done.wait(kLoadTimeoutMs) || done.count() > 0);
  // Qt keeps siblings in stacking order, so a later index lies further up. A widget that is no
  // direct child of the root gives -1, which would pass as lowest; hence the checks for at least
  // 0.
  const auto stackIndex = [&](QWidget* w) { return root.children().indexOf(w); };

  CustomAlert::show("An alert over the page", "T", {{"OK", true, {}}});
  QWidget* alert = CustomAlert::view();
  ASSERT_NE(alert, nullptr);
  ASSERT_GE(stackIndex(alert), 0);
  // Each step takes the native view off the stage and brings it back by a different way. Coming
  // back must not put it on top of the alert, which was there before.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"snapshot dropped", [&] {
         onRoot->setSnapshotMode(true);
         onRoot->setSnapshotMode(false);
       }},
      {"cover lifted", [&] {
         onRoot->setCoverVisible(true);
         onRoot->setCoverVisible(false);
       }},
      {"shown again", [&] {
         onRoot->hideWebView();
         onRoot->showWebView();
       }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    ASSERT_TRUE(onRoot->isWebViewOnStage());
    EXPECT_LT(stackIndex(onRoot->webView()), stackIndex(alert));
    // The view must not sink too low either: it lies above the component it belongs to.
    EXPECT_GT(stackIndex(onRoot->webView()), stackIndex(onRoot));
  }
  ProcessIndicator::showProgress(QStringLiteral("Downloading..."));
  QWidget* overlay = ProcessIndicator::view();
  // The same round trip once more, now with the busy overlay up as well.
  onRoot->setSnapshotMode(true);
  onRoot->setSnapshotMode(false);
  ASSERT_GE(stackIndex(overlay), 0);
  EXPECT_LT(stackIndex(onRoot->webView()), stackIndex(overlay));
  CustomAlert::cancel();
  ProcessIndicator::close();
  delete onRoot;
}

}  // namespace
