/*
 * Drives a ViewNavigator with screens that log each step of their life, and compares the log with
 * the exact order expected. Screens are handed over as factories, so the navigator builds a view
 * when it is to be shown, while the ViewData on its stack carries the state from one building to
 * the next. A screen that is left is deleted later, through the event queue, so tests call
 * flushDeletes before they look for its destruction. All screens write to one shared log, which is
 * cleared before each stretch that is compared.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "framework/ActionBar.h"
#include "framework/BackKeyAdapter.h"
#include "framework/BackKeyEvent.h"
#include "framework/Skin.h"
#include "framework/StyleSheet.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"

namespace {
// Global because screens still write to it from their destructors, after the navigator has moved
// on.
QStringList g_log;

// A screen that logs its life and keeps a visit counter in its data cache.
class LoggingView : public View {
  Q_OBJECT
 public:
  explicit LoggingView(QString name) : m_name(std::move(name)) {
    setTitle(m_name);
    g_log << "make " + m_name;
    connect(this, &View::viewActivate, this, [this] { g_log << "activate " + m_name; });
    connect(this, &View::viewDeactivate, this, [this] {
      g_log << "deactivate " + m_name;
      // The cache belongs to the data object and not to the screen, and this is the moment to fill
      // it: the screen itself is destroyed once it is covered. The first time there is no "visits"
      // value, which reads as 0 and is stored as 1.
      auto cache = data()->ensureDataCache();
      cache->setValue("visits", cache->value("visits").toInt() + 1);
    });
    // The buttons are created without a parent. Once handed to the screen they live and die with
    // it, even while the action bar displays them.
    auto* button = new QPushButton("Back");
    setNavigationContent({button});
    appendActionContent(new QPushButton("Search"));
  }
  ~LoggingView() override { g_log << "destroy " + m_name; }
  QString m_name;

 protected:
  // The data object must be attached before this runs. That holds for a push without data too: the
  // id is then empty and the entry ends in a blank, as in "children login ".
  void createChildren() override { g_log << "children " + m_name + " " + data()->value("id").toString(); }
};

// The name is captured by value because the navigator keeps the factory and calls it again when a
// later pop returns to the screen.
ViewNavigator::ViewFactory screen(const QString& name) {
  return [name] { return static_cast<View*>(new LoggingView(name)); };
}

// No event loop runs between the steps of a test, so objects given to deleteLater would stay
// alive. This delivers just their delete events and leaves other posted events waiting.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The navigator is a member, so it is destroyed only after TearDown, when no sheet is installed
// any more.
struct NavigatorFixture : ::testing::Test {
  StyleSheet sheet;
  ViewNavigator nav;
  void SetUp() override {
    StyleSheet::setInstance(&sheet);
    g_log.clear();
    // The size is fixed before the navigator is initialized; later checks of the content area
    // count on 480 by 800.
    nav.resize(480, 800);
    nav.initialize();
  }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
};
using ViewNavigatorStack = NavigatorFixture;
}  // namespace

TEST_F(ViewNavigatorStack, PushPopReplaceAllInOrderWithTheLeftScreenDestroyed) {
  ASSERT_NE(nav.actionBar(), nullptr);
  ASSERT_NE(nav.contentGroup(), nullptr);
  auto homeData = ViewData::create({{"id", "h"}});
  nav.pushView(screen("home"), homeData);
  EXPECT_EQ(g_log, (QStringList{"make home", "children home h", "activate home"}));
  // A QPointer turns null when the screen is deleted, which is how the test sees the destruction.
  QPointer<View> home = nav.activeView();
  EXPECT_EQ(home->data(), homeData);
  EXPECT_EQ(nav.actionBar()->title(), "home");
  // The state's name is put together from what the screen supplies; each LoggingView brings both a
  // navigation and an action button.
  EXPECT_EQ(nav.actionBar()->getCurrentSkinState(), "titleWithActionAndNavigation");
  EXPECT_EQ(nav.actionBar()->navigationContent().size(), 1);

  g_log.clear();
  nav.pushView(screen("detail"), ViewData::create({{"id", "d"}}));
  // The old screen is deactivated before the new one is even made, so its last writes to the data
  // come first.
  EXPECT_EQ(g_log, (QStringList{"deactivate home", "make detail", "children detail d", "activate detail"}));
  EXPECT_EQ(nav.length(), 2);
  flushDeletes();
  EXPECT_TRUE(home.isNull());  // the covered screen is destroyed
  EXPECT_EQ(g_log.last(), "destroy home");
  EXPECT_EQ(homeData->dataCache()->value("visits").toInt(), 1);

  // Back: home is rebuilt from the same data object, its cache intact.
  g_log.clear();
  EXPECT_TRUE(nav.popView());
  flushDeletes();
  // "destroy detail" comes last because the deletion waits for flushDeletes, after home is already
  // active again.
  EXPECT_EQ(g_log, (QStringList{"deactivate detail", "make home", "children home h", "activate home", "destroy detail"}));
  EXPECT_EQ(nav.activeView()->data(), homeData);
  // Returning to home does not count as a visit; only its next deactivation would raise the
  // number.
  EXPECT_EQ(homeData->dataCache()->value("visits").toInt(), 1);
  EXPECT_FALSE(nav.popView());  // the first screen stays
  EXPECT_EQ(nav.length(), 1);

  // Replace all: one change, the stack holds only the new screen.
  nav.pushView(screen("a"));
  nav.pushView(screen("b"));
  flushDeletes();
  g_log.clear();
  nav.replaceAll(screen("order"), ViewData::create({{"id", "o"}}));
  flushDeletes();
  // Only b is deactivated and destroyed here: home and a were already destroyed when they were
  // covered, and only their stack entries go now.
  EXPECT_EQ(g_log, (QStringList{"deactivate b", "make order", "children order o", "activate order", "destroy b"}));
  EXPECT_EQ(nav.length(), 1);
  EXPECT_EQ(nav.dataAt(0)->value("id").toString(), "o");

  // Unlike popView, which refuses to remove the last screen, this empties the stack and clears the
  // action bar.
  nav.popAll();
  flushDeletes();
  EXPECT_EQ(nav.activeView(), nullptr);
  EXPECT_EQ(nav.length(), 0);
  EXPECT_EQ(nav.actionBar()->title(), "");
  EXPECT_TRUE(nav.actionBar()->navigationContent().isEmpty());
}

TEST_F(ViewNavigatorStack, NavigatorActivationAndChangesAskedDuringAChange) {
  nav.setFirstView(screen("home"));
  g_log.clear();
  // Switching the navigator off and on passes through to its current screen, which is kept and not
  // built again.
  nav.setActive(false);
  nav.setActive(true);
  EXPECT_EQ(g_log, (QStringList{"deactivate home", "activate home"}));

  // A push asked for by a screen's activation runs after the current change.
  g_log.clear();
  bool pushed = false;
  QObject::connect(&nav, &ViewNavigator::viewChanged, &nav, [&](View* v) {
    // v may be null, and the flag limits the handler to one push.
    if (!pushed && v && v->title() == "login") {
      pushed = true;
      nav.pushView(screen("next"));
    }
  });
  nav.pushView(screen("login"));
  EXPECT_EQ(nav.length(), 3);
  EXPECT_EQ(nav.activeView()->title(), "next");
  // login finishes its whole start, up to "activate login", before it is deactivated for next. A
  // push carried out at once, inside the change, would mix the two sequences.
  EXPECT_EQ(g_log, (QStringList{"deactivate home", "make login", "children login ", "activate login",
                                "deactivate login", "make next", "children next ", "activate next"}));
}

TEST_F(ViewNavigatorStack, ActionBarContentIsLentAndReturnedToItsScreen) {
  nav.pushView(screen("home"));
  View* home = nav.activeView();
  QWidget* back = home->navigationContent().first();
  QPointer<QWidget> guard(back);
  EXPECT_TRUE(nav.actionBar()->isAncestorOf(back));
  // Asks whether the button would be visible if nav were shown, since this test never shows nav.
  EXPECT_TRUE(back->isVisibleTo(&nav));
  // Hiding the action bar.
  home->setActionBarVisible(false);
  EXPECT_FALSE(nav.isActionBarShown());
  // Layout is otherwise put off, and the geometry read next would still be the one with the action
  // bar.
  nav.skin()->validateNow();
  EXPECT_EQ(nav.contentGroup()->geometry(), QRect(0, 0, 480, 800));
  home->setActionBarVisible(true);
  nav.skin()->validateNow();
  EXPECT_GT(nav.contentGroup()->y(), 0);
  // Title content replaces the title text.
  home->setTitleContent({new QLabel("logo")});
  EXPECT_EQ(nav.actionBar()->getCurrentSkinState(), "titleContentWithActionAndNavigation");
  // The screen's widgets go with the screen.
  nav.replaceAll(screen("other"));
  flushDeletes();
  EXPECT_TRUE(guard.isNull());

  // Even a screen deleted while its content is lent takes its content along.
  QPointer<QWidget> lent = nav.actionBar()->actionContent().first();
  // The screen is deleted directly, without the navigator being asked, while its button is a child
  // of the action bar. The bar must drop the button from its content too, or it would keep a
  // dangling pointer.
  delete nav.activeView();
  flushDeletes();
  EXPECT_TRUE(lent.isNull());
  EXPECT_TRUE(nav.actionBar()->actionContent().isEmpty());
  nav.pushView(screen("after"));  // the navigator goes on
  EXPECT_EQ(nav.actionBar()->title(), "after");
}

TEST_F(ViewNavigatorStack, AnUnhandledBackKeyReachesTheActiveScreenOnly) {
  nav.pushView(screen("home"));
  nav.show();
  int notified = 0;
  QObject::connect(nav.activeView(), &View::backKeyPressed, [&] { ++notified; });
  // Escape acts as a back key just as Key_Back does below.
  QTest::keyClick(&nav, Qt::Key_Escape);
  EXPECT_EQ(notified, 1);
  // A key listener that handles the key takes it first.
  QObject::connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed, &nav,
                   [](BackKeyEvent* e) { e->preventDefault(); });
  // preventDefault marks the key as handled, so the screen is not told and the count stays at 1.
  // The listener is tied to nav as its context and disappears with it, so it does not stay on the
  // shared adapter for other tests.
  QTest::keyClick(&nav, Qt::Key_Back);
  EXPECT_EQ(notified, 1);
}

#include "ViewNavigatorTest.moc"
