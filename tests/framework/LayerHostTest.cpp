#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "framework/ApplicationRoot.h"
#include "framework/BackKeyAdapter.h"
#include "framework/BackKeyEvent.h"
#include "framework/LayerHost.h"

namespace {
struct LayerFixture : ::testing::Test {
  ApplicationRoot root;
  QPushButton* beneath = nullptr;
  QLineEdit* field = nullptr;
  int beneathClicks = 0;

  void SetUp() override {
    root.resize(480, 800);
    beneath = new QPushButton("beneath", &root);
    beneath->setGeometry(10, 10, 100, 40);
    field = new QLineEdit(&root);
    field->setGeometry(10, 60, 100, 30);
    QObject::connect(beneath, &QPushButton::clicked, [this] { ++beneathClicks; });
    root.show();
    root.activateWindow();
    QApplication::setActiveWindow(&root);
    beneath->setFocus();
  }
  // A small centred layer with one button, so the widgets beneath lie outside it.
  QWidget* makeLayer(const QString& name, QPushButton** button = nullptr) {
    auto* layer = new QWidget;
    layer->setObjectName(name);
    layer->resize(200, 100);
    auto* b = new QPushButton("ok", layer);
    b->setObjectName(name + "Button");
    b->setGeometry(10, 10, 80, 30);
    if (button) *button = b;
    return layer;
  }
};
using LayerHostOrder = LayerFixture;
using ModalGuard = LayerFixture;
}  // namespace

TEST_F(LayerHostOrder, ChildrenStackByDepthAndEqualDepthsByArrival) {
  LayerHost* host = root.layers();
  QWidget* alert = makeLayer("alert");
  QWidget* busy = makeLayer("busy");
  QWidget* splash = makeLayer("splash");
  QWidget* search = makeLayer("search");
  QWidget* picker = makeLayer("picker");
  host->addLayer(alert, LayerHost::AlertDepth);
  host->addLayer(splash, LayerHost::PopupDepth);
  host->addLayer(picker, LayerHost::PickerDepth);
  host->addLayer(busy, LayerHost::BusyOverlayDepth);
  host->addLayer(search, LayerHost::PopupDepth);  // same depth as the splash: on top of it
  EXPECT_EQ(host->layers(), (QList<QWidget*>{picker, splash, search, busy, alert}));

  // An ordinary child added later (the navigator) stays beneath every layer.
  auto* navigator = new QWidget(&root);
  navigator->show();
  QCoreApplication::sendPostedEvents();
  QList<QWidget*> stacking;
  for (QObject* o : root.children())
    if (auto* w = qobject_cast<QWidget*>(o)) stacking << w;
  EXPECT_LT(stacking.indexOf(navigator), stacking.indexOf(picker));
  EXPECT_EQ(stacking.mid(stacking.size() - 5), (QList<QWidget*>{picker, splash, search, busy, alert}));
  EXPECT_EQ(root.childAt(120, 60), alert->childAt(0, 0) ? root.childAt(120, 60) : alert);

  // Full-size layers follow the root; removal hands the widget back.
  EXPECT_EQ(alert->geometry(), root.rect());
  root.resize(1280, 800);
  EXPECT_EQ(busy->geometry(), QRect(0, 0, 1280, 800));
  EXPECT_TRUE(host->removeLayer(alert));
  EXPECT_EQ(alert->parentWidget(), nullptr);
  EXPECT_FALSE(host->contains(alert));
  delete alert;
  host->addLayer(makeLayer("centred"), 5, LayerHost::Centred);
  EXPECT_EQ(host->layers().first()->geometry(), QRect(540, 350, 200, 100));
}

TEST_F(ModalGuard, NothingBeneathAModalLayerIsReachableButKeysReachTheBackHook) {
  QPushButton* ok = nullptr;
  QWidget* alert = makeLayer("alert", &ok);
  int okClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  root.layers()->addLayer(alert, LayerHost::AlertDepth, LayerHost::Centred | LayerHost::Modal);
  ASSERT_EQ(root.layers()->topModalLayer(), alert);

  // A click beneath does nothing; a click in the alert works.
  QTest::mouseClick(beneath, Qt::LeftButton);
  EXPECT_EQ(beneathClicks, 0);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(okClicks, 1);

  // Focus was moved into the alert and stays there: neither setFocus nor Tab leaves it.
  EXPECT_TRUE(alert->isAncestorOf(QApplication::focusWidget()));
  field->setFocus();
  EXPECT_TRUE(alert->isAncestorOf(QApplication::focusWidget()));
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(alert->isAncestorOf(QApplication::focusWidget())) << i;
  }
  QTest::keyClick(beneath, Qt::Key_Space);  // a key sent beneath does not click it either: focus is in the alert
  EXPECT_EQ(beneathClicks, 0);

  // The back key still reaches the application-level hook, which can close the alert.
  int backs = 0;
  QObject::connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed, alert, [&](BackKeyEvent* e) {
    ++backs;
    e->preventDefault();
    root.layers()->removeLayer(alert);
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(root.layers()->contains(alert));
  delete alert;

  // With the alert gone, what lay beneath works again.
  QTest::mouseClick(beneath, Qt::LeftButton);
  EXPECT_EQ(beneathClicks, 1);
  field->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(ModalGuard, ANonModalLayerBlocksNothingAndModalityCanChange) {
  QWidget* overlay = makeLayer("busy");
  root.layers()->addLayer(overlay, LayerHost::BusyOverlayDepth, LayerHost::Centred);
  QTest::mouseClick(beneath, Qt::LeftButton);
  EXPECT_EQ(beneathClicks, 1);
  field->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), field);
  // Tab walks the whole window: from the overlay's button it comes back to the widgets beneath.
  bool reachedBeneath = false;
  for (int i = 0; i < 6 && !reachedBeneath; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reachedBeneath = QApplication::focusWidget() == beneath || QApplication::focusWidget() == field;
  }
  EXPECT_TRUE(reachedBeneath);

  root.layers()->setModal(overlay, true);
  EXPECT_TRUE(root.layers()->isBlocked(beneath));
  QTest::mouseClick(beneath, Qt::LeftButton);
  EXPECT_EQ(beneathClicks, 1);
  // A hidden modal layer blocks nothing.
  overlay->hide();
  EXPECT_FALSE(root.layers()->isBlocked(beneath));
  QTest::mouseClick(beneath, Qt::LeftButton);
  EXPECT_EQ(beneathClicks, 2);

  // A non-modal layer above a modal one stays usable.
  overlay->show();
  QPushButton* top = nullptr;
  QWidget* above = makeLayer("above", &top);
  root.layers()->addLayer(above, LayerHost::AlertDepth, LayerHost::NoFlags);
  above->move(0, 300);
  EXPECT_FALSE(root.layers()->isBlocked(top));
  EXPECT_TRUE(root.layers()->isBlocked(beneath));
}

TEST_F(ModalGuard, ACoveringNonModalLayerCanLetClicksThrough) {
  auto* overlay = new QWidget;
  root.layers()->addLayer(overlay, LayerHost::BusyOverlayDepth, LayerHost::FullSize | LayerHost::ClickThrough);
  ASSERT_EQ(overlay->geometry(), root.rect());
  const QPoint onButton = beneath->geometry().center();
  QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, onButton);
  EXPECT_EQ(beneathClicks, 1);
  // Without click-through the covering layer takes the click itself.
  root.layers()->setClickThrough(overlay, false);
  QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, onButton);
  EXPECT_EQ(beneathClicks, 1);
}

TEST_F(ModalGuard, AModalLayerWithoutFocusableChildrenStillTakesTheFocus) {
  field->setFocus();
  auto* busy = new QWidget;
  root.layers()->addLayer(busy, LayerHost::BusyOverlayDepth, LayerHost::FullSize | LayerHost::Modal);
  EXPECT_FALSE(root.layers()->isBlocked(QApplication::focusWidget()));
  field->setFocus();
  EXPECT_NE(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key_A);  // sent beneath: swallowed
  EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(ModalGuard, TheFocusGoesBackWhenTheLastModalLayerGoes) {
  // However the modal layer goes, the control that had the focus beneath it
  // gets it back (not the next control of the window).
  struct Case {
    const char* how;
    std::function<void(LayerHost*, QWidget*)> end;
  } cases[] = {
      {"removed", [](LayerHost* h, QWidget* w) { h->removeLayer(w); }},
      {"hidden", [](LayerHost*, QWidget* w) { w->hide(); }},
      {"no longer modal", [](LayerHost* h, QWidget* w) { h->setModal(w, false); }},
      {"destroyed", [](LayerHost*, QWidget* w) {
         delete w;
         QApplication::processEvents();
       }},
  };
  for (const Case& c : cases) {
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field) << c.how;
    QWidget* busy = makeLayer("busy");
    root.layers()->addLayer(busy, LayerHost::BusyOverlayDepth, LayerHost::FullSize | LayerHost::Modal);
    ASSERT_TRUE(busy->isAncestorOf(QApplication::focusWidget())) << c.how;
    // A second modal layer over the first: the focus stays in the layers
    // until the last one goes.
    QWidget* alert = makeLayer("alert");
    root.layers()->addLayer(alert, LayerHost::AlertDepth, LayerHost::Centred | LayerHost::Modal);
    ASSERT_TRUE(alert->isAncestorOf(QApplication::focusWidget())) << c.how;
    root.layers()->removeLayer(alert);
    delete alert;
    EXPECT_TRUE(busy->isAncestorOf(QApplication::focusWidget())) << c.how;
    c.end(root.layers(), busy);
    EXPECT_EQ(QApplication::focusWidget(), field) << c.how;
    if (root.layers()->contains(busy)) {
      root.layers()->removeLayer(busy);
      delete busy;
    } else if (QString(c.how) != "destroyed") {
      delete busy;
    }
  }

  // A control that can no longer take the focus is left alone.
  field->setFocus();
  QWidget* busy = makeLayer("busy");
  root.layers()->addLayer(busy, LayerHost::BusyOverlayDepth, LayerHost::FullSize | LayerHost::Modal);
  field->setEnabled(false);
  root.layers()->removeLayer(busy);
  delete busy;
  EXPECT_NE(QApplication::focusWidget(), field);
}

TEST(BackKeyAdapter, BackAndEscapeAreTheBackKeyCountedOncePerPress) {
  QWidget window;
  auto* inner = new QWidget(&window);
  inner->setFocusPolicy(Qt::StrongFocus);
  window.show();
  int backs = 0;
  int keys = 0;
  QObject::connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed, &window, [&](BackKeyEvent*) { ++backs; });
  QObject::connect(&BackKeyAdapter::instance(), &BackKeyAdapter::keyPressed, &window, [&](QKeyEvent*) { ++keys; });
  // Ignored by the inner widget, the press travels to the window: still one press.
  QTest::keyClick(inner, Qt::Key_Escape);
  QTest::keyClick(inner, Qt::Key_Back);
  QTest::keyClick(inner, Qt::Key_A);
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(keys, 3);
  EXPECT_FALSE(BackKeyAdapter::isBackKey(nullptr));
}
