/*
 * Pictures popups, loaders, lists, form items and progress displays in the skins that the
 * application's own style files give them, and saves two contact sheets as PNG files. The fixture
 * installs the device profile, the style sheet and a dark application root; a test then lays a
 * host out with put(), lets fake time and deferred work run in grab(), and deletes the host before
 * the next one takes its place. The profile, style sheet and root are global settings, so they are
 * withdrawn after each test. Apart from the pictures, the checks cover the tile counts, the
 * alert's view, the icon labels' skins and the saving of the files.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include "ContactSheet.h"
#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/FormItem.h"
#include "framework/LayerHost.h"
#include "framework/Range.h"
#include "framework/Skin.h"
#include "framework/StyleSheet.h"
#include "kit/BannerList.h"
#include "kit/CircularProgressBar.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/DisplayUtils.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"
#include "kit/Mobile_FormItem.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/SplashLoadingView.h"
#include "kit/TransitionLoadingPopup.h"
#include "support/TestEnvironment.h"

namespace {

// Contact sheets of the skin families that the application's own sheet
// attaches, each host in its product skin on the dark screen colour.
class SkinFamilySheets : public ::testing::Test {
 protected:
  // The global settings come before any host, because a host created later finds its style sheet
  // and application root through them.
  void SetUp() override {
    DeviceProfile::usePhoneFixture();
    sheet.loadDirectory();
    StyleSheet::setInstance(&sheet);
    root = std::make_unique<ApplicationRoot>();
    root->resize(480, 800);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x101318));
    root->setPalette(dark);
    root->setAutoFillBackground(true);
    root->show();
    DisplayUtils::setApplicationRoot(root.get());
    QApplication::processEvents();
  }
  // The alert is closed while its root still exists, and the root with its remaining children is
  // destroyed while the style sheet is still installed. The sheet is a member of the fixture, so
  // the global pointer to it must be cleared before the fixture goes.
  void TearDown() override {
    CustomAlert::cancel();
    root.reset();
    DisplayUtils::setApplicationRoot(nullptr);
    StyleSheet::setInstance(nullptr);
    DeviceProfile::resetForTesting();
  }
  // Places a host in its skin; the caller then sets it up and grabs it.
  template <typename T>
  T* put(T* host, const QRect& where) {
    host->setGeometry(where);
    // The qualified call is needed because some hosts, such as IconLabel, declare a show() with
    // parameters, which hides the one of QWidget.
    host->QWidget::show();
    host->initialize();
    Component::validateAllNow();
    return host;
  }
  // Lets the hosts settle and grabs the area with the screen behind it.
  QImage grab(const QRect& where) {
    // Time moves first, so that effects and timers have acted before the layout. Deferred calls
    // and events can invalidate components again, hence the second validation right before the
    // grab.
    scheduler.advance(1000);
    Component::validateAllNow();
    CallLater::flushAll();
    QApplication::processEvents();
    Component::validateAllNow();
    return root->grab(where).toImage();
  }
  static QString skinName(SkinnableComponent* c) {
    // The caption comes from the skin actually attached, so a wrong or missing attachment can be
    // read off the picture.
    return c->skin() ? QString::fromLatin1(c->skin()->metaObject()->className()) : QStringLiteral("(no skin)");
  }
  void save(const ContactSheet& contact, const QString& file) {
    QDir().mkpath(TestEnvironment::screenshotDir());
    // An ASSERT in a helper leaves the helper alone: the test is marked as failed but goes on
    // after the call.
    ASSERT_TRUE(contact.render().save(TestEnvironment::screenshotDir() + QLatin1Char('/') + file));
  }
  FakeScheduler scheduler;  // the popups' show effects and the spinners' turns
  StyleSheet sheet;
  std::unique_ptr<ApplicationRoot> root;
};

// Nine tiles: the alert, five icon labels, the overlay, the splash view and the connection popup.
TEST_F(SkinFamilySheets, PopupsAlertsAndLoaders) {
  ContactSheet contact("Popups, alerts and loaders", QSize(250, 230), 4);
  CustomAlert::show("Delete this download?", "Confirmation", {{"Yes", 1, {}}, {"No", 0, {}}});
  // CustomAlert::show() creates its own view, so put() cannot be used and its deferred work is run
  // here by hand.
  CallLater::flushAll();
  Component::validateAllNow();
  QApplication::processEvents();
  ASSERT_TRUE(CustomAlert::view());
  contact.add(skinName(CustomAlert::view()) + "\nwith Skin_MobileAlertButton", root->grab().toImage());
  // Closed at once, or it would lie over the hosts grabbed next.
  CustomAlert::cancel();

  for (const char* style : {"processIndicatorLoader", "splashLoadingIcon", "loadingIconLabel", "extendedIconLabel",
                            "warningIconLabel"}) {
    auto* label = new IconLabel(root.get());
    label->setStyleName(style);
    put(label, QRect(20, 20, 220, 160));
    // The flag is true for the four styles other than warningIconLabel. This show() comes after
    // put(), when the label has been initialized.
    label->show(QStringLiteral("Loading..."), QLatin1String(style) != QLatin1String("warningIconLabel"));
    const QImage shot = grab(QRect(20, 20, 220, 160));
    contact.add(skinName(label) + "\n" + style, shot);
    EXPECT_TRUE(label->skin()) << style;
    delete label;
  }
  auto* overlay = put(new ProcessIndicatorView(root.get()), root->rect());
  overlay->show(QStringLiteral("Downloading metadata..."));
  contact.add(skinName(overlay), grab(root->rect()));
  delete overlay;

  auto* splash = put(new SplashLoadingView(root.get()), root->rect());
  contact.add(skinName(splash), grab(root->rect()));
  delete splash;

  // As the cast button opens it: a layer of the application root.
  auto* popup = new TransitionLoadingPopup;
  popup->setTitle(QStringLiteral("Connecting in progress..."));
  popup->setMessage(QStringLiteral("Living room TV"));
  root->layers()->addLayer(popup, LayerHost::PickerDepth);
  // The layer host has taken the popup, so it is initialized directly instead of going through
  // put(), which would also set a geometry.
  popup->initialize();
  contact.add(skinName(popup), grab(root->rect()));
  delete popup;

  save(contact, "skins_sheet_popups_alerts_loaders.png");
  EXPECT_EQ(contact.size(), 9);
}

// Ten tiles: one list in two conditions, two form items, and three values each for the bar and the
// ring.
TEST_F(SkinFamilySheets, ListsFormsAndProgress) {
  ContactSheet contact("Lists, forms and progress", QSize(250, 200), 4);
  auto* list = put(new DynamicContentList(root.get()), QRect(0, 0, 480, 300));
  list->showWarningMessage(QStringLiteral("No movies found"));
  contact.add(skinName(list) + "\nwarning", grab(list->geometry()));
  list->showLoadingAnimation();
  contact.add(skinName(list) + "\nloading", grab(list->geometry()));
  delete list;

  for (const char* style : {"", "horizontalFormItem"}) {
    auto* form = new Mobile_FormItem(root.get());
    form->setStyleName(style);
    form->setLabel(QStringLiteral("E-mail"));
    put(form, QRect(20, 20, 300, 90));
    contact.add(skinName(form), grab(form->geometry()));
    delete form;
  }
  for (double value : {0.0, 0.35, 1.0}) {
    auto* bar = put(new Range(root.get()), QRect(20, 40, 300, 8));
    // With a maximum of 1 the value is a share, so 0.35 is captioned "35 %". The second percent
    // sign has no digit after it, so arg() leaves it in place.
    bar->setMaximum(1);
    bar->setValue(value);
    contact.add(skinName(bar) + QStringLiteral("\n%1 %").arg(value * 100), grab(bar->geometry()));
    delete bar;
  }
  for (double value : {0.0, 0.62, 1.0}) {
    auto* ring = put(new CircularProgressBar(root.get()), QRect(20, 20, 80, 80));
    ring->setProgress(value);
    contact.add(skinName(ring) + QStringLiteral("\n%1 %").arg(value * 100), grab(ring->geometry()));
    delete ring;
  }
  save(contact, "skins_sheet_lists_forms_progress.png");
  EXPECT_EQ(contact.size(), 10);
}

}  // namespace
