/*
 * Checks the style files, the skin registry, the icon resources and the architecture document
 * against one another, then paints contact sheets of button skins, button bars and icons. The
 * style files are parsed as plain text into attachments; one test creates each skin named there
 * and compares host types, another splits the product skins between attached and documented. The
 * icon table feeds both the view box test and the icon sheet. The button sheets pass their own
 * rules to a ButtonStage as inline text. A new skin, host type or icon has to be entered in the
 * tables here, and the exact tile counts move with them.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "ButtonSkinTestSupport.h"
#include "ContactSheet.h"
#include "framework/ActionBar.h"
#include "framework/ButtonBar.h"
#include "framework/ButtonBarButton.h"
#include "framework/FormItem.h"
#include "framework/Range.h"
#include "framework/Scroller.h"
#include "framework/ScrubBar.h"
#include "framework/SkinRegistry.h"
#include "framework/SkinnableContainer.h"
#include "framework/ToggleButton.h"
#include "framework/VectorIcon.h"
#include "framework/ViewNavigator.h"
#include "kit/BannerList.h"
#include "kit/CircularProgressBar.h"
#include "kit/CustomAlert_View.h"
#include "kit/DisplayUtils.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "kit/Mobile_FormItem.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/SplashLoadingView.h"
#include "kit/TextInput.h"
#include "kit/TransitionLoadingPopup.h"
#include "player/OptimisedVideoPlayerControlBar.h"
#include "shell/Core_Search_Popup.h"
#include "shell/FlexibleMenu.h"
#include "shell/FlexibleMenuItem.h"
#include "shell/Core_CastPlayerController.h"
#include "shell/FlexibleMenuItem_Mobile.h"
#include "shell/FlexibleMenuItem_Tablet.h"
#include "shell/FlexibleMenu_Mobile.h"
#include "shell/FlexibleSubMenuItemPopup.h"
#include "support/TestEnvironment.h"

namespace {

// One selector paired with the skin its rule names. A comma list gives one entry per selector:
// "Button.a, ToggleButton { skinClass: X; }" yields two, with types Button and ToggleButton and
// the same skin X.
struct Attachment {
  QString file;
  QString selector;
  QString type;  // the type of the selector's last compound
  // The skinClass value without its quotes. A path in front of the name is kept here and cut off
  // by the test that compares plain names.
  QString skin;
};

// Every rule of the application's style files that names a skinClass.
QList<Attachment> sheetAttachments() {
  QList<Attachment> out;
  // No subdirectory flag is passed, so the iterator stays in this one folder and does not descend.
  QDirIterator files(QStringLiteral(RYV_SOURCE_DIR "/resources/styles"), {"*.style"});
  while (files.hasNext()) {
    QFile f(files.next());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    // Comments go before any rule is matched, or a rule that is commented out would count as an
    // attachment. The dot matches newlines here, so a block comment may span lines, and the lazy
    // quantifier stops at the first end mark, so rules between two comments survive.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    // A line comment is removed when nothing but white space stands before it; two slashes further
    // along a line stay, so a value containing them is not cut.
    text.remove(QRegularExpression(QStringLiteral("(?m)^\\s*//.*$")));
    // Group 1 is the selector list, group 2 the body up to the first closing brace. This expects
    // flat rules: a block wrapped around other rules would be read as a selector itself.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    // The quotes around the value are optional but the semicolon after it is not; a last
    // declaration that lacks one is not found.
    static const QRegularExpression skin(QStringLiteral("skinClass\\s*:\\s*\"?([^;\"]+)\"?\\s*;"));
    for (auto m = rule.globalMatch(text); m.hasNext();) {
      const auto r = m.next();
      // One match per rule: if a body names skinClass twice, the first one counts.
      const auto s = skin.match(r.captured(2));
      if (!s.hasMatch()) continue;
      for (const QString& selector : r.captured(1).split(QLatin1Char(','))) {
        // The last compound decides the host type. "Group   TextInput.search" is simplified to
        // single spaces, its last section is "TextInput.search", and the part before the dot gives
        // TextInput. A selector made of a style name alone, such as ".search", gives an empty
        // type, which hostTypes() does not know.
        const QString last = selector.simplified().section(QLatin1Char(' '), -1);
        out.append({QFileInfo(f.fileName()).fileName(), selector.simplified(), last.section(QLatin1Char('.'), 0, 0),
                    s.captured(1).trimmed()});
      }
    }
  }
  return out;
}

// The host types the sheet dresses.
const QHash<QString, const QMetaObject*>& hostTypes() {
  // Keys have to equal the type names written in the selectors. The table is built on the first
  // call and lives until the program ends, so the returned reference stays valid.
  static const QHash<QString, const QMetaObject*> types = {
      {"CustomAlert_View", &CustomAlert_View::staticMetaObject},
      {"OnLoadMultipleOptionsAlertView", &OnLoadMultipleOptionsAlertView::staticMetaObject},
      {"Button", &Button::staticMetaObject},
      {"ToggleButton", &ToggleButton::staticMetaObject},
      {"ButtonBar", &ButtonBar::staticMetaObject},
      {"ProcessIndicatorView", &ProcessIndicatorView::staticMetaObject},
      {"IconLabel", &IconLabel::staticMetaObject},
      {"SplashLoadingView", &SplashLoadingView::staticMetaObject},
      {"TextInput", &TextInput::staticMetaObject},
      {"TransitionLoadingPopup", &TransitionLoadingPopup::staticMetaObject},
      {"DynamicContentList", &DynamicContentList::staticMetaObject},
      {"BannerList", &BannerList::staticMetaObject},
      {"FormItem", &FormItem::staticMetaObject},
      {"Mobile_FormItem", &Mobile_FormItem::staticMetaObject},
      {"Range", &Range::staticMetaObject},
      {"CircularProgressBar", &CircularProgressBar::staticMetaObject},
      {"FlexibleMenu", &FlexibleMenu::staticMetaObject},
      {"FlexibleMenu_Mobile", &FlexibleMenu_Mobile::staticMetaObject},
      {"FlexibleMenuItem", &FlexibleMenuItem::staticMetaObject},
      {"FlexibleMenuItem_Mobile", &FlexibleMenuItem_Mobile::staticMetaObject},
      {"FlexibleMenuItem_Tablet", &FlexibleMenuItem_Tablet::staticMetaObject},
      {"FlexibleSubMenuItemPopup", &FlexibleSubMenuItemPopup::staticMetaObject},
      {"Core_Search_Popup", &Core_Search_Popup::staticMetaObject},
      {"ViewNavigator", &ViewNavigator::staticMetaObject},
      {"ActionBar", &ActionBar::staticMetaObject},
      {"ScrubBar", &ScrubBar::staticMetaObject},
      {"OptimisedVideoPlayerControlBar", &OptimisedVideoPlayerControlBar::staticMetaObject},
      {"Core_CastPlayerController", &Core_CastPlayerController::staticMetaObject},
      {"SkinnableContainer", &SkinnableContainer::staticMetaObject},
  };
  return types;
}

// The product skins of the application and how each reaches its host.
const QStringList kProductSkins = {
    "Skin_ViewNavigator", "Skin_ActionBar_Tablet", "Skin_ActionBar_Mobile", "Skin_Scroller_InvisibleBar",
    "Skin_FlexibleMenu", "Skin_FlexibleMenu_Mobile", "Skin_FlexibleMenuItem", "Skin_FlexibleMenuItem_Mobile",
    "Skin_FlexibleMenuItem_Tablet", "Skin_FlexibleSubMenuItem_Tablet", "Skin_FlexibleSubMenuItemPopup",
    "Skin_CustomAlert", "Skin_OnLoadMultipleOptionsAlert", "Skin_TransitionLoadingPopup", "Skin_SearchPopup",
    "Skin_ProcessIndicatorView_Pravone", "Skin_ProcessIndicatorView_Loader", "Skin_SplashLoadingView",
    "Skin_ExtendedIconLabel", "Skin_LoadingIconLabel", "Skin_WarningIconLabel", "Skin_DynamicContentList_Extended",
    "Skin_BannerList", "Skin_FormItem", "Skin_HorizontalFormItem", "Skin_LightWeightProgressBar",
    "Skin_CircularProgressBar_Simple", "Skin_ButtonBar_Vertical", "Skin_ButtonBarButton_FullWidth",
    "Skin_ButtonBar_Definition", "Skin_ButtonBarButton_Definition_First", "Skin_ButtonBarButton_Definition_Last",
    "Skin_MobileButton", "Skin_VectorIconButton", "Skin_ButtonWithLogo", "Skin_IconButton", "Skin_MobileAlertButton",
    "Skin_FlatButton", "ExtendedStageTextSkinBase", "Skin_MobileStageTextInput", "Skin_MobileCompletePaymentPopup"};

// The names listed in docs/architecture.md under "Skins no style attaches".
QStringList documentedUnattached() {
  QFile f(QStringLiteral(RYV_SOURCE_DIR "/docs/architecture.md"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QString doc = QString::fromUtf8(f.readAll());
  // A renamed heading gives -1 here and fails the next check, rather than passing with a list
  // taken from the wrong place unnoticed.
  const int start = doc.indexOf(QLatin1String("#### Skins no style attaches"));
  EXPECT_GE(start, 0);
  // The section ends at the next line that begins with a hash, whatever the level of that heading,
  // so names under a deeper subheading are not read.
  const int end = doc.indexOf(QLatin1String("\n#"), start + 5);
  const QString section = doc.mid(start, end - start);
  QStringList names;
  // Names count when they stand in backquotes and begin with one of the two prefixes; other code
  // words in the section's prose are passed over.
  static const QRegularExpression name(QStringLiteral("`((?:Skin_|ExtendedStageTextSkinBase)\\w*)`"));
  for (auto m = name.globalMatch(section); m.hasNext();) names << m.next().captured(1);
  return names;
}

// Puts each attachment through three gates: its type is in hostTypes(), the registry can create
// its skin, and the selector's type is, or derives from, the host type the skin declares. The
// first two end the test, because the later steps use their pointers.
TEST(SkinCatalogue, EverySkinTheSheetNamesExistsAndServesTheSelectorsType) {
  const QList<Attachment> attachments = sheetAttachments();
  // Guards against an empty loop: if the folder moved or the patterns stopped matching, there
  // would be nothing to check and the test would pass.
  ASSERT_GT(attachments.size(), 25);
  for (const Attachment& a : attachments) {
    const QString where = a.file + ": " + a.selector;
    // value() returns a null pointer for a key that is not in the table, which the next line turns
    // into a readable failure.
    const QMetaObject* type = hostTypes().value(a.type);
    ASSERT_NE(type, nullptr) << "a host type this table does not know (add it to hostTypes()): "
                             << where.toStdString();
    // The skin is created but not attached to a host, so this pointer owns it and deletes it at
    // the end of the round. The name is passed as written in the sheet, with any path.
    std::unique_ptr<Skin> skin(SkinRegistry::instance().createSkin(a.skin));
    ASSERT_TRUE(skin) << a.skin.toStdString() << " named in " << where.toStdString();
    // A skin that returns no host type is accepted under any selector. Otherwise inherits() allows
    // a skin made for a base class to dress a derived host, while a skin for a derived class fails
    // under a selector for its base.
    if (const QMetaObject* host = skin->hostType()) {
      EXPECT_TRUE(type->inherits(host)) << a.skin.toStdString() << " serves " << host->className() << ", not "
                                        << a.type.toStdString();
    }
  }
}

// Demands that each product skin is in exactly one of two places, the style files or the
// document's list. Attaching a listed skin therefore fails until its name leaves the document, and
// dropping the last rule for a skin fails until it is listed there.
TEST(SkinCatalogue, EveryProductSkinIsAttachedOrListedAsUnattached) {
  QSet<QString> attached;
  // A value such as "skins/Skin_FormItem" is reduced to Skin_FormItem; one without a slash stays
  // whole. The set folds a skin used by several selectors into one entry.
  for (const Attachment& a : sheetAttachments()) attached.insert(a.skin.section(QLatin1Char('/'), -1));
  const QStringList unattached = documentedUnattached();
  for (const QString& skin : kProductSkins) {
    // Two are no skin class of their own: a base, and a look that code applies to a scroll area.
    const bool byCode = skin == QLatin1String("ExtendedStageTextSkinBase") ||
                        skin == QLatin1String("Skin_Scroller_InvisibleBar");
    // Inequality of two booleans is an exclusive or: the registry has to know the skin unless it
    // is one of the two named above, and must not know those two.
    EXPECT_NE(SkinRegistry::instance().contains(skin), byCode) << skin.toStdString();
    // Equal answers fail, whether both are true or both false; the message tells the two cases
    // apart.
    EXPECT_NE(attached.contains(skin), unattached.contains(skin))
        << skin.toStdString() << (attached.contains(skin) ? " is attached and listed" : " is neither attached nor listed");
  }
  // The reverse direction: a name in the document that is misspelt, or has left kProductSkins,
  // would not be visited by the loop above.
  for (const QString& listed : unattached) EXPECT_TRUE(kProductSkins.contains(listed)) << listed.toStdString();
}

// An icon's resource name without folder and suffix, and the size its view box must have, in SVG
// units rather than pixels.
struct IconBox {
  const char* name;
  double width;
  double height;
};
// The icon sheet expects 25 tiles from this table, so adding or removing a row means changing that
// number too.
const IconBox kIcons[] = {
    {"vector_myAccountIcon", 512, 491},   {"vector_homeIcon", 512, 468},
    {"vector_searchIcon", 510, 509},      {"vector_rightArrow", 36, 60},
    {"vector_deleteIcon", 388, 512},      {"vector_accessIcon", 1860, 1037},
    {"vector_warningIcon", 505, 487},     {"vector_sortByIcon", 512, 473},
    {"vector_movieIcon", 442, 512},       {"vector_helpIcon", 512, 392},
    {"vector_backIcon", 255, 512},        {"vector_tvShowIcon", 512, 480},
    {"vector_cart", 30.5117, 24.7168},    {"vector_pauseIcon", 155.347, 310.42},
    {"vector_deleteButton", 511.483, 511.484}, {"vector_circleDownloadButton", 300, 300},
    {"vector_circleDeleteButton", 299.999, 300}, {"vector_circlePlayButton", 300, 300},
    {"vector_goBackButton", 400, 400},    {"vector_pauseButton", 139, 181},
    {"vector_resumeButton", 181.674, 209.535}, {"vector_menuButton", 271, 200},
    {"vector_buttonUp", 400, 100},        {"vector_buttonDown", 400, 100},
    {"vector_loader", 299.102, 299.102},
};

// The leading colon addresses Qt's compiled-in resources: "vector_cart" becomes
// ":/icons/vector_cart.svg", and an SVG that lies in the source tree but is not built in counts as
// absent.
QString iconPath(const char* name) { return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)); }

// Uses two readers for each icon: QSvgRenderer for validity and view box, then VectorIcon::render
// for the pixels the application's own drawing path produces.
TEST(SkinCatalogue, EveryVectorIconExistsWithItsViewBoxAndDrawsSomething) {
  for (const IconBox& icon : kIcons) {
    QSvgRenderer svg(iconPath(icon.name));
    ASSERT_TRUE(svg.isValid()) << icon.name;
    // The tolerance absorbs rounding in fractional sizes such as 30.5117 but still fails on a
    // change of 0.001.
    EXPECT_NEAR(svg.viewBoxF().width(), icon.width, 0.0005) << icon.name;
    EXPECT_NEAR(svg.viewBoxF().height(), icon.height, 0.0005) << icon.name;
    EXPECT_EQ(svg.viewBoxF().topLeft(), QPointF(0, 0)) << icon.name;
    // At least a tenth of the box is painted.
    const QImage img = VectorIcon::render(iconPath(icon.name), QSize(64, 64)).toImage();
    int painted = 0;
    // Each comparison adds 1 or 0, so this counts pixels that are more than half opaque; faint
    // antialiased edges are left out.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) painted += img.pixelColor(x, y).alpha() > 128;
    // The integer division gives 409, so 410 of the 4096 pixels are enough.
    EXPECT_GT(painted, 64 * 64 / 10) << icon.name;
  }
}

// Renders once, creates the screenshot folder with its parents if needed, and returns the very
// image it wrote so that a caller can measure it. A failed write marks the test as failed but
// still returns the image.
QImage savedSheet(const ContactSheet& sheet, const QString& file) {
  const QImage img = sheet.render();
  QDir().mkpath(TestEnvironment::screenshotDir());
  EXPECT_TRUE(img.save(TestEnvironment::screenshotDir() + QLatin1Char('/') + file));
  return img;
}

TEST(SkinContactSheets, ButtonsInEachState) {
  // The compiler joins these literals into one style text without separators, so each piece has to
  // bring its own spaces and semicolons.
  ButtonStage stage(
      "Button.mobile { skinClass: Skin_MobileButton; color: 0xFFFFFF; }"
      "Button.vectorIcon { skinClass: Skin_VectorIconButton; icon: \"icons/vector_searchIcon.svg\"; iconHeight: 30;"
      " iconRatio: 1; padding: 12 12 12 12; downColor: 0x1F9CD9; downColorAlpha: 0.9; }"
      "Button.logo { skinClass: Skin_ButtonWithLogo; icon: \"icons/vector_menuButton.svg\"; iconHeight: 20;"
      " iconRatio: 1.355; padding: 8 8 8 8; logo: \"icons/navigation-logo.svg\"; logoHeight: 24; logoRatio: 3; gap: 8; }"
      "Button.icon { skinClass: Skin_IconButton; icon: \"icons/vector_cart.svg\"; iconHeight: 36; iconRatio: 1.234;"
      " upColor: 0xCCCCCC; downColor: 0x1F9CD9; }"
      "Button.alert { skinClass: Skin_MobileAlertButton; upBackgroundColor: 0x2A313C; downBackgroundColor: 0x3A424F;"
      " color: 0xEEEEEE; borderColor: 0x4A5361; drawLineTopRightBottomLeft: true false true false; paddingTop: 0;"
      " paddingBottom: 0; }"
      "Button.flat { skinClass: Skin_FlatButton; color: 0xFFFFFF; marginRight: 12; icon: \"icons/vector_rightArrow.svg\";"
      " iconHeight: 16; iconRatio: 0.6; iconGap: 8; }");
  const std::pair<const char*, const char*> skins[] = {
      {"mobile", "Play"}, {"vectorIcon", ""}, {"logo", ""}, {"icon", ""}, {"alert", "Ok"}, {"flat", "More"}};
  const char* states[] = {"up", "over", "down", "disabled"};
  ContactSheet sheet("Buttons", QSize(190, 130), 4);
  for (const auto& [style, label] : skins) {
    Button* b = stage.add(style, label);
    // Buttons whose hint is narrower than 60 keep their size, the others grow to at least 150: a
    // hint of 48 x 40 stays as it is, one of 90 x 40 becomes 150 x 40.
    b->resize(b->sizeHint().expandedTo(QSize(b->sizeHint().width() < 60 ? 0 : 150, 0)));
    Component::validateAllNow();
    QImage up, down;
    for (const char* state : states) {
      // Disabled is set on the widget itself as well as named to shot(); the other three rounds
      // run with the button enabled.
      b->setEnabled(QLatin1String(state) != QLatin1String("disabled"));
      const QImage img = ButtonStage::shot(b, state);
      if (QLatin1String(state) == QLatin1String("up")) up = img;
      if (QLatin1String(state) == QLatin1String("down")) down = img;
      sheet.add(QStringLiteral("%1\n%2").arg(QLatin1String(b->skin()->metaObject()->className()), state), img);
    }
    EXPECT_NE(up, down) << style;  // every skin draws "down" apart
  }
  const QImage img = savedSheet(sheet, "skins_sheet_buttons.png");
  // Six skins in four states. Four tiles to a row make six rows of 130 pixels, and the image has
  // to be taller than those.
  EXPECT_EQ(sheet.size(), 24);
  EXPECT_GT(img.height(), 6 * 130);
}

TEST(SkinContactSheets, ButtonBarsAndTheirButtonsInEachState) {
  ButtonStage stage("ButtonBar.definition { skinClass: Skin_ButtonBar_Definition; }"
                    "ButtonBar.vertical { skinClass: Skin_ButtonBar_Vertical; }"
                    "ButtonBarButton { color: 0xFFFFFF; fontSize: 15; fontWeight: bold; }");
  // A local widget serves as the application root, so it has to be withdrawn from DisplayUtils
  // before this function returns and destroys it.
  QWidget narrowApplication;
  narrowApplication.resize(160, 400);
  DisplayUtils::setApplicationRoot(&narrowApplication);
  const char* skins[] = {"Skin_ButtonBarButton_Definition_First", "Skin_ButtonBarButton_Definition_Last",
                         "Skin_ButtonBarButton_FullWidth"};
  ContactSheet sheet("Button bars", QSize(190, 100), 8);
  for (const char* skin : skins) {
    auto* b = new ButtonBarButton(stage.window.get());
    // The skin is set on the button itself because the stage's rule for ButtonBarButton gives
    // colour and font but no skinClass.
    b->setStyle("skinClass", QString::fromLatin1(skin));
    b->setLabel(QStringLiteral("HD"));
    b->show();
    b->initialize();
    Component::validateAllNow();
    b->resize(std::max(b->width(), 80), 40);
    // The states come from the skin, so a state added to one of these skins adds a tile and
    // changes the total at the end.
    for (const QString& state : b->skin()->states()) {
      const QImage img = ButtonStage::shot(b, state);
      // Cuts the 21 characters of "Skin_ButtonBarButton_", leaving a short caption such as
      // "FullWidth".
      sheet.add(QStringLiteral("%1\n%2").arg(QString::fromLatin1(skin).mid(21), state), img);
    }
  }
  for (bool enabled : {true, false}) {
    auto* bar = new ButtonBar(stage.window.get());
    bar->setStyleName("definition");
    bar->setDataProvider({"SD", "HD"});
    bar->setRequireSelection(true);
    bar->setSelectedIndex(1);
    bar->show();
    bar->initialize();
    bar->setEnabled(enabled);
    bar->setGeometry(0, 0, 160, 44);
    Component::validateAllNow();
    QApplication::processEvents();
    sheet.add(QStringLiteral("Skin_ButtonBar_Definition\n%1").arg(enabled ? "normal" : "disabled"),
              ButtonStage::transparentShot(bar));
  }
  auto* vertical = new ButtonBar(stage.window.get());
  vertical->setStyleName("vertical");
  vertical->setDataProvider({"Movies", "TV Shows", "Rentals"});
  vertical->setSelectedIndex(0);
  vertical->show();
  vertical->initialize();
  vertical->setGeometry(0, 0, 160, 120);
  Component::validateAllNow();
  for (ButtonBarButton* b : vertical->buttons()) EXPECT_EQ(b->width(), 160);
  DisplayUtils::setApplicationRoot(nullptr);
  sheet.add("Skin_ButtonBar_Vertical\nnormal", ButtonStage::transparentShot(vertical));
  savedSheet(sheet, "skins_sheet_button_bars.png");
  // Two definition bars and one vertical bar leave 24 tiles for the states of the three button
  // skins.
  EXPECT_EQ(sheet.size(), 27);
}

TEST(SkinContactSheets, VectorIconsWithTheCastIcons) {
  ContactSheet sheet("Vector icons", QSize(180, 120), 7);
  for (const IconBox& icon : kIcons)
    sheet.add(QStringLiteral("%1\n%2 x %3").arg(QLatin1String(icon.name)).arg(icon.width).arg(icon.height),
              VectorIcon::render(iconPath(icon.name), QSize(72, 72)).toImage());
  QDirIterator cast(QStringLiteral(":/icons/cast"), {"*.svg"});
  QStringList castIcons;
  while (cast.hasNext()) castIcons << cast.next();
  // The iterator promises no order, so the paths are sorted to keep the tiles in the same place
  // from run to run.
  castIcons.sort();
  for (const QString& path : castIcons)
    sheet.add(QFileInfo(path).baseName(), VectorIcon::render(path, QSize(72, 72)).toImage());
  savedSheet(sheet, "skins_sheet_vector_icons.png");
  EXPECT_EQ(sheet.size(), 25 + int(castIcons.size()));
  // Without this, an empty cast folder would satisfy the count above with 25 + 0.
  EXPECT_GE(castIcons.size(), 14);
}

}  // namespace
