#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "kit/TransitionLoadingPopup.h"
#include "skins/Skin_TransitionLoadingPopup.h"
#include "support/TestEnvironment.h"

// A step icon given as a class: the popup makes one instance per step.
class TestStepIcon : public QWidget {
  Q_OBJECT
 public:
  explicit TestStepIcon(QWidget* parent = nullptr) : QWidget(parent) { ++made; }
  ~TestStepIcon() override { --made; }
  static inline int made = 0;
};
RYV_REGISTER_CLASS(TestStepIcon)

namespace {

const char* kRules =
    "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionDelay: 500;"
    " transitionIconStep1: 'icons/step1.svg'; transitionIconStep2: 'icons/step2.svg';"
    " transitionIconStep3: 'icons/step3.svg'; transitionEndIcon: 'icons/done.svg'; }";

// Step icons on disk for the screenshots: three arcs turning, and a full ring.
QString writeIcon(const QString& name, const QString& body) {
  const QString path = TestEnvironment::home() + "/" + name;
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' "
                            "viewBox='0 0 48 48'>%1</svg>")
                 .arg(body)
                 .toUtf8());
  return path;
}

QString screenshotRules() {
  const QString arc = QStringLiteral(
      "<circle cx='24' cy='24' r='18' fill='none' stroke='#444444' stroke-width='5'/>"
      "<path d='%1' fill='none' stroke='#2fa8ff' stroke-width='5' stroke-linecap='round'/>");
  const QString s1 = writeIcon("step1.svg", arc.arg("M24 6 A18 18 0 0 1 42 24"));
  const QString s2 = writeIcon("step2.svg", arc.arg("M42 24 A18 18 0 0 1 24 42"));
  const QString s3 = writeIcon("step3.svg", arc.arg("M24 42 A18 18 0 0 1 6 24"));
  const QString done = writeIcon(
      "done.svg", "<circle cx='24' cy='24' r='18' fill='none' stroke='#2fa8ff' stroke-width='5'/>");
  return QStringLiteral(
             "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionIconStep1: '%1';"
             " transitionIconStep2: '%2'; transitionIconStep3: '%3'; transitionEndIcon: '%4'; }")
      .arg(s1, s2, s3, done);
}

// The application root at a form's size, the fake timer service and a sheet.
class TransitionPopup : public ::testing::Test {
 protected:
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override {
    delete popup.data();
    root.reset();
    StyleSheet::setInstance(nullptr);
  }

  TransitionLoadingPopup* open(const QString& rules = QString::fromLatin1(kRules), QSize app = {480, 800},
                               bool autoAnimating = true) {
    EXPECT_TRUE(sheet.loadString(rules)) << sheet.errors().join("; ").toStdString();
    root = std::make_unique<ApplicationRoot>();
    root->resize(app);
    root->show();
    popup = new TransitionLoadingPopup(autoAnimating);
    popup->setTitle("Connecting in progress...");
    popup->setCompleteTitle("Successfully connected");
    popup->setMessage("Please select ALLOW option from the Smart TV if required to open connection.");
    root->layers()->addLayer(popup, LayerHost::PickerDepth);
    popup->initialize();
    CallLater::flush();
    return popup;
  }
  QLabel* titleLabel() const { return popup->part<QLabel>("titleLabel"); }

  FakeScheduler scheduler;
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
  QPointer<TransitionLoadingPopup> popup;
};

TEST_F(TransitionPopup, StartsSteppingWhenMadeAndWritesItsLabels) {
  open();
  ASSERT_NE(popup->skin(), nullptr) << popup->skinError().toStdString();
  EXPECT_TRUE(popup->isAnimating());
  EXPECT_EQ(titleLabel()->text(), "Connecting in progress...");
  EXPECT_TRUE(popup->part<QLabel>("messageLabel")->text().startsWith("Please select ALLOW"));
  QStringList seen{popup->currentIcon().toString()};
  for (int i = 0; i < 3; ++i) {
    scheduler.advance(500);
    seen << popup->currentIcon().toString();
  }
  EXPECT_EQ(seen, QStringList({"icons/step1.svg", "icons/step2.svg", "icons/step3.svg", "icons/step1.svg"}));
  // Pictures share the one image element in the icon group.
  ASSERT_NE(popup->iconImage(), nullptr);
  EXPECT_EQ(popup->iconImage()->source(), ":/icons/step1.svg");
  EXPECT_EQ(popup->iconImage()->parentWidget(), popup->part<QWidget>("iconHoler"));
  EXPECT_EQ(popup->part<QWidget>("iconHoler")->findChildren<VectorIcon*>().size(), 1);
}

TEST(TransitionPopupSheet, TheApplicationSheetGivesThePopupItsProductSkin) {
  FakeScheduler scheduler;
  StyleSheet::setInstance(nullptr);  // the application's sheet from :/styles
  TransitionLoadingPopup popup;
  popup.initialize();
  EXPECT_NE(qobject_cast<Skin_TransitionLoadingPopup*>(popup.skin()), nullptr)
      << popup.skinError().toStdString();
}

TEST_F(TransitionPopup, WithoutAutoAnimatingWaitsForStart) {
  open(QString::fromLatin1(kRules), {480, 800}, false);
  EXPECT_FALSE(popup->isAnimating());
  EXPECT_FALSE(popup->currentIcon().isValid());
  popup->startAnimating();
  EXPECT_EQ(popup->currentIcon().toString(), "icons/step1.svg");
}

TEST_F(TransitionPopup, AClassIconIsMadeAnewForEachStep) {
  open(
      "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionIconStep1: TestStepIcon;"
      " transitionIconStep2: TestStepIcon; }");
  QWidget* first = popup->iconInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(qobject_cast<TestStepIcon*>(first), nullptr);
  scheduler.advance(1000);
  EXPECT_NE(popup->iconInstance(), first);
  EXPECT_EQ(TestStepIcon::made, 1) << "the icon made before must go";
  EXPECT_EQ(popup->iconImage(), nullptr);
}

TEST_F(TransitionPopup, CloseWithDelayShowsTheEndAndClosesOnceAfterTwoSeconds) {
  open();
  QSignalSpy closed(popup.data(), &TransitionLoadingPopup::closed);
  scheduler.advance(500);
  popup->closeWithDelay();
  EXPECT_FALSE(popup->isAnimating());
  EXPECT_EQ(titleLabel()->text(), "Successfully connected");
  EXPECT_EQ(popup->currentIcon().toString(), "icons/done.svg");
  scheduler.advance(1999);
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(root->layers()->contains(popup));
  scheduler.advance(1);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(root->layers()->contains(popup));
  EXPECT_EQ(popup->parentWidget(), nullptr);
  scheduler.advance(5000);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(popup->currentIcon().toString(), "icons/done.svg");
}

TEST_F(TransitionPopup, ACloseBeforeThePendingDelayedCloseDispatchesOnce) {
  open();
  QSignalSpy closed(popup.data(), &TransitionLoadingPopup::closed);
  popup->closeWithDelay(2000);
  popup->close();
  EXPECT_EQ(closed.count(), 1);
  scheduler.advance(2000);
  popup->close();
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(TransitionPopup, ATapOnTheCloseButtonCloses) {
  open();
  QSignalSpy closed(popup.data(), &TransitionLoadingPopup::closed);
  auto* button = popup->part<QAbstractButton>("closeButton");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(root->layers()->contains(popup));
}

TEST_F(TransitionPopup, WithoutStepsStoppingStillShowsTheEnd) {
  open(
      "TransitionLoadingPopup { skinClass: Skin_TransitionLoadingPopup; transitionEndIcon: 'icons/done.svg'; }");
  EXPECT_FALSE(popup->isAnimating());
  popup->stopAnimating();
  EXPECT_EQ(titleLabel()->text(), "Successfully connected");
  EXPECT_EQ(popup->currentIcon().toString(), "icons/done.svg");
}

TEST_F(TransitionPopup, TheSkinNarrowsTheBoxOnASmallApplication) {
  struct Case {
    QSize app;
    std::optional<int> maxWidth;
    int iconPadding;
  } cases[] = {{{480, 800}, 440, 10}, {{599, 800}, 559, 10}, {{600, 800}, std::nullopt, 30}, {{1280, 800}, std::nullopt, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app.width());
    EXPECT_EQ(Skin_TransitionLoadingPopup::contentMaxWidth(c.app.width()), c.maxWidth);
    sheet.clear();
    delete popup.data();
    open(QString::fromLatin1(kRules), c.app);
    auto* skin = qobject_cast<Skin_TransitionLoadingPopup*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    if (c.maxWidth) EXPECT_EQ(skin->contentWrapper()->maximumWidth(), *c.maxWidth);
    else EXPECT_GT(skin->contentWrapper()->maximumWidth(), 0);
    EXPECT_EQ(skin->iconHoler()->layout()->contentsMargins().left(), c.iconPadding);
    EXPECT_EQ(skin->iconHoler()->layout()->contentsMargins().right(), c.iconPadding);
  }
}

TEST_F(TransitionPopup, ScreenshotsOnPhoneAndTablet) {
  struct Case {
    const char* file;
    QSize app;
  } cases[] = {{"transition-popup-phone.png", {480, 800}}, {"transition-popup-tablet.png", {1280, 800}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    sheet.clear();
    delete popup.data();
    open(screenshotRules(), c.app);
    auto* skin = qobject_cast<Skin_TransitionLoadingPopup*>(popup->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->isShowEffectPlaying());
    scheduler.advance(Skin_TransitionLoadingPopup::kShowEffectSteps * Skin_TransitionLoadingPopup::kShowEffectStepMs);
    EXPECT_FALSE(skin->isShowEffectPlaying());
    CallLater::flush();
    const QImage shot = root->grab().toImage();
    shot.save(TestEnvironment::screenshotDir() + "/" + c.file);
    EXPECT_EQ(popup->geometry(), QRect(QPoint(0, 0), c.app));
    const QRect box = skin->contentWrapper()->geometry();
    EXPECT_NEAR(box.center().x(), c.app.width() / 2, 1);
    EXPECT_LE(box.width(), c.app.width() - 40);
    // Inside the box its dark fill, around it the dim rectangle over the root.
    const QColor inside = shot.pixelColor(box.left() + 8, box.center().y());
    EXPECT_LT(inside.lightness(), 60);
    EXPECT_NE(inside, shot.pixelColor(4, 4));
    // The first step's arc is drawn in the icon group.
    ASSERT_NE(popup->iconImage(), nullptr);
    ASSERT_TRUE(popup->iconImage()->isValid());
    const QRect icon(popup->iconImage()->mapTo(root.get(), QPoint(0, 0)), popup->iconImage()->size());
    bool blue = false;
    for (int x = icon.left(); x <= icon.right() && !blue; ++x)
      for (int y = icon.top(); y <= icon.bottom() && !blue; ++y) blue = shot.pixelColor(x, y).blue() > 200;
    EXPECT_TRUE(blue) << "no step icon drawn";
  }
}

}  // namespace

#include "TransitionLoadingPopupTest.moc"
