/*
 * Drives the search popup through the running application: opening, typing, searching, cancelling
 * and drawing. The fixture opens it through MobileUtils, which also reports the current popup or
 * null, and text is typed into the native field's editor so that it takes the viewer's path. A
 * search either leaves the popup open under a warning or closes it and moves to the results screen
 * with the trimmed text. The last test needs no application: it initialises bare popups against
 * its own style sheet to check how the skin picks its colours and sizes.
 */
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/Core_Search_Popup.h"
#include "framework/Button.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/FilledRect.h"
#include "kit/StageTextPool.h"
#include "kit/TextInput.h"
#include "framework/StyleSheet.h"
#include "platform/NativeTextField.h"
#include "shell/MobileUtils.h"
#include "shell/NavigationFixture.h"
#include "skins/Skin_SearchPopup.h"
#include "support/TestEnvironment.h"

namespace {

// The tablet application on its home screen; the search popup as the bar's
// and the screens' Search buttons open it.
class SearchPopupTest : public NavigationFixture {
 protected:
  // The pool of native fields is shared by the whole process, so it is emptied before the
  // application starts and no field from an earlier test is handed out.
  void SetUp() override {
    StageTextPool::clear();
    recordMenu = false;
    startApplication(false);
  }
  // The application is taken down before the pool is emptied, because its inputs use pooled fields
  // until then.
  void TearDown() override {
    NavigationFixture::TearDown();
    StageTextPool::clear();
  }
  // The input takes the focus one frame after its first update, so one settle() is not relied on
  // and a second follows. The result is null if there is no popup.
  Core_Search_Popup* open() {
    MobileUtils::showSearchPopup();
    settle();
    settle();
    return qobject_cast<Core_Search_Popup*>(MobileUtils::searchPopup());
  }
  // Valid only while the popup's input holds a field, which is why the first test checks it for
  // null before use.
  static NativeTextField* field(Core_Search_Popup* popup) {
    return popup->searchTextInput()->textDisplay()->stageText();
  }
  // The viewer types the text and presses the keyboard's Search key.
  void typeAndSearch(Core_Search_Popup* popup, const QString& text) {
    QWidget* editor = field(popup)->editor();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
  }
};

// Follows one popup through its life: opened empty, left unchanged by a second request, limited in
// length, cancelled, and replaced by a new one.
TEST_F(SearchPopupTest, OneEmptyPopupOverTheWholeApplicationAtATime) {
  Core_Search_Popup* popup = open();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(qobject_cast<Skin_SearchPopup*>(popup->skin()), nullptr) << popup->skinError().toStdString();
  EXPECT_EQ(popup->parentWidget(), app.get());
  EXPECT_EQ(popup->geometry(), app->rect());
  EXPECT_EQ(popup->cancelButton()->text(), "Cancel");
  TextInput* input = popup->searchTextInput();
  EXPECT_EQ(input->maxChars(), Core_Search_Popup::MAX_CHARS);
  // Pins the number itself, so that changing the constant is noticed and not just carried along by
  // the line above.
  EXPECT_EQ(input->maxChars(), 150);
  EXPECT_EQ(input->softKeyboardType(), "default");
  EXPECT_EQ(input->returnKeyLabel(), "search");
  EXPECT_TRUE(input->text().isEmpty());
  // One frame after its first update the input has the focus.
  ASSERT_NE(field(popup), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), field(popup)->editor());

  input->setText(QStringLiteral("half typed"));
  MobileUtils::showSearchPopup();  // changes nothing
  settle();
  EXPECT_EQ(MobileUtils::searchPopup(), popup);
  EXPECT_EQ(input->text(), "half typed");
  // 200 keys are sent to an input that already holds text; what exceeds the limit is dropped and
  // the length stops at 150.
  QTest::keyClicks(field(popup)->editor(), QString(200, QLatin1Char('x')));
  EXPECT_EQ(input->text().size(), 150);  // the longest the input accepts

  // Cancel closes it; the next opening is a new, empty popup.
  QPointer<Core_Search_Popup> first = popup;
  popup->cancelButton()->click();
  settle();
  EXPECT_EQ(MobileUtils::searchPopup(), nullptr);
  EXPECT_TRUE(first.isNull());
  Core_Search_Popup* second = open();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->searchTextInput()->text().isEmpty());
}

TEST_F(SearchPopupTest, TapOutsideTheBoxClosesIt) {
  Core_Search_Popup* popup = open();
  QPointer<Core_Search_Popup> guard = popup;
  QWidget* outside = popup->outsideHiArea();
  // The point lies in the middle of the area and 20 pixels above its lower edge, away from the
  // search box at the top.
  QTest::mouseClick(outside, Qt::LeftButton, Qt::NoModifier, QPoint(outside->width() / 2, outside->height() - 20));
  settle();
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(MobileUtils::searchPopup(), nullptr);
}

// The length is counted after trimming: " a " has three characters but only one that counts, and
// the other two queries come down to none. The input still keeps the text exactly as typed.
TEST_F(SearchPopupTest, QueriesShorterThanTwoCharactersWarnAndKeepThePopup) {
  const QString queries[] = {QStringLiteral(" a "), QStringLiteral(""), QStringLiteral("   ")};
  for (const QString& query : queries) {
    Core_Search_Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), field(popup)->editor());
    // Records the receiver of each focus change during the search. The first entry must be null,
    // meaning that the focus was cleared before the alert could take it.
    QList<QWidget*> focusTaken;
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged,
                                        [&](QWidget*, QWidget* now) { focusTaken << now; });
    typeAndSearch(popup, query);
    // The slot writes to a list that belongs to this round, so it is disconnected before the list
    // goes out of scope and before closing the alert moves the focus again.
    QObject::disconnect(watch);
    ASSERT_FALSE(focusTaken.isEmpty());
    EXPECT_EQ(focusTaken.first(), nullptr) << "the application's focus goes first";
    EXPECT_NE(QApplication::focusWidget(), field(popup)->editor());
    ASSERT_TRUE(CustomAlert::isShowing());
    EXPECT_EQ(CustomAlert::view()->message(), "Search query must contains at least 2 characters");
    EXPECT_EQ(MobileUtils::searchPopup(), popup);
    EXPECT_EQ(popup->searchTextInput()->text(), query);  // as typed
    EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
    // Both the alert and the popup are closed, so that the next query starts from a new and empty
    // popup.
    CustomAlert::view()->buttonControls()[0]->click();
    settle();
    MobileUtils::hideSearchPopup();
    settle();
  }
}

// "  ab  " trims to "ab", which is exactly the shortest query accepted. The results screen
// receives the trimmed text, and no menu item stays selected, since a search belongs to none.
TEST_F(SearchPopupTest, SearchOpensTheResultsWithTheTrimmedTextAndNoHighlight) {
  Core_Search_Popup* popup = open();
  QPointer<Core_Search_Popup> guard = popup;
  typeAndSearch(popup, QStringLiteral("  ab  "));
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(MobileUtils::searchPopup(), nullptr);
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_EQ(ViewController::viewIdOf(active()), "searchContentView");
  EXPECT_EQ(active()->data()->value("searchInput").toString(), "ab");
  EXPECT_TRUE(app->mainApplicationMenu()->selectedItem().isEmpty());
}

TEST_F(SearchPopupTest, BackKeyLeavesThePopupOpen) {
  // Leaves the home screen first; otherwise arriving at homeView below would not show that the
  // back key had acted on the screen.
  ViewController::goToViewBasedOnSelectedItem(6);
  settle();
  Core_Search_Popup* popup = open();
  popup->searchTextInput()->setText(QStringLiteral("keep"));
  press(Qt::Key_Back);
  settle();
  EXPECT_EQ(MobileUtils::searchPopup(), popup);
  EXPECT_EQ(popup->searchTextInput()->text(), "keep");
  // The key acted on the screen beneath (home from a list without Back).
  EXPECT_EQ(ViewController::viewIdOf(active()), "homeView");
}

TEST_F(SearchPopupTest, ScreenshotWithTheBandAndBackdrop) {
  Core_Search_Popup* popup = open();
  auto* skin = qobject_cast<Skin_SearchPopup*>(popup->skin());
  ASSERT_NE(skin, nullptr);
  const double band = popup->styles().number("contentWrapperHeight");
  // Stops here if the style is missing, because a band of 0 would make the size checks below
  // meaningless.
  ASSERT_GT(band, 0);
  EXPECT_EQ(skin->contentGroup()->geometry(), QRect(0, 0, app->width(), int(band)));
  EXPECT_EQ(skin->background()->height(), int(3 * band));
  EXPECT_EQ(skin->modal()->geometry(), popup->rect());
  EXPECT_NEAR(skin->modal()->fillAlpha(), popup->styles().number("modalAlpha"), 1e-9);
  const QRect inputRect = popup->searchTextInput()->geometry();
  EXPECT_GT(inputRect.width(), app->width() / 2);
  // Mapped into the popup's coordinates, since the button's own position is relative to its
  // parent.
  EXPECT_LT(popup->cancelButton()->mapTo(popup, QPoint()).y(), int(band));
  const QImage shot = app->grab().toImage();
  QDir().mkpath(TestEnvironment::screenshotDir());
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/kit_search_popup.png"));
  // Below the background the backdrop darkens the screen: darker than the
  // same point without the popup.
  const QPoint below(app->width() / 2, int(3 * band) + 40);
  MobileUtils::hideSearchPopup();
  settle();
  const QImage without = app->grab().toImage();
  // Equality is allowed because a point that is already black cannot get darker.
  EXPECT_LE(qGray(shot.pixel(below)), qGray(without.pixel(below)));
}

}  // namespace

namespace {

// The skin's backdrop and band follow the popup's styles only where they are
// set and not 0 (the band's height only where it is positive).
TEST(SearchPopupSkinStyles, BackdropAndBandTakeOnlyUsableValues) {
  StyleSheet sheet;
  ASSERT_TRUE(sheet.loadString(
      "Core_Search_Popup { skinClass: Skin_SearchPopup; }"
      ".set { modalColor: 0x336699; modalAlpha: 0.3; contentWrapperHeight: 50; }"
      ".zero { modalColor: 0; modalAlpha: 0; contentWrapperHeight: 0; }"
      ".negative { contentWrapperHeight: -20; }"));
  // The sheet is installed before the first popup is created, since the rule that names the skin
  // class comes from it.
  StyleSheet::setInstance(&sheet);
  const QColor defaultColor = QColor(QRgb(Skin_SearchPopup::DEFAULT_MODAL_COLOR));
  const double defaultAlpha = Skin_SearchPopup::DEFAULT_MODAL_ALPHA;
  const int defaultBand = Skin_SearchPopup::DEFAULT_BAND_HEIGHT;
  struct Case {
    QString styleName;
    QColor color;
    double alpha;
    int band;
  };
  // A style of 0 counts as not set, for colour and alpha as well as for height, so "zero" expects
  // the same row as no style name; the negative height of -20 falls back too.
  const Case cases[] = {{"", defaultColor, defaultAlpha, defaultBand},
                        {"set", QColor(0x336699), 0.3, 50},
                        {"zero", defaultColor, defaultAlpha, defaultBand},
                        {"negative", defaultColor, defaultAlpha, defaultBand}};
  for (const Case& c : cases) {
    // Lives on the stack, so it is gone before the next round and before the sheet is uninstalled.
    Core_Search_Popup popup;
    if (!c.styleName.isEmpty()) popup.setStyleName(c.styleName);
    // No layer host or event loop sizes this popup, so it gets its size, its skin and its layout
    // pass by hand, in that order.
    popup.resize(800, 600);
    popup.initialize();
    popup.validateNow();
    auto* skin = qobject_cast<Skin_SearchPopup*>(popup.skin());
    ASSERT_NE(skin, nullptr) << popup.skinError().toStdString();
    EXPECT_EQ(skin->modal()->fillColor(), c.color) << c.styleName.toStdString();
    EXPECT_NEAR(skin->modal()->fillAlpha(), c.alpha, 1e-9) << c.styleName.toStdString();
    EXPECT_EQ(skin->contentGroup()->height(), c.band) << c.styleName.toStdString();
    // The background follows the band actually used: a height of 50 gives 150.
    EXPECT_EQ(skin->background()->height(), 3 * c.band) << c.styleName.toStdString();
  }
  // The sheet is a local variable, so the global pointer must be cleared before it is destroyed.
  StyleSheet::setInstance(nullptr);
  StageTextPool::clear();
}

}  // namespace
