#pragma once

#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "e2e/ShopProcess.h"
#include "framework/BackKeyAdapter.h"
#include "framework/Button.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/ProcessIndicator.h"
#include "services/NetworkUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/RyvMediaPlayer_Tablet.h"
#include "shell/ViewController.h"
#include "skins/ContactSheet.h"
#include "support/TestEnvironment.h"
#include "support/ViewerMoves.h"

// One road of the viewer through the real application: the application
// object as the executable makes it (its own menu, screens, connectivity
// detection, clock and documents, the demo documents pointed at the shop's
// port instead of 8088), in this process and on the offscreen platform,
// against the local shop's executable in its own process with the demo media.
//
// A road is a table of steps; each step acts as the viewer does, then checks
// what the viewer sees, and leaves a PNG of the window; the steps side by
// side make the road's contact sheet (build/screenshots/e2e/<road>/).
class RoadFixture : public ::testing::Test {
 protected:
  struct Step {
    QString name;
    std::function<void()> act;
    std::function<void()> see;
  };

  // The environment that tells a child road the shop its parent started.
  static constexpr const char* kParentShopPort = "RYV_E2E_SHOP_PORT";

  void SetUp() override {
    if (qEnvironmentVariableIsSet(kParentShopPort)) {
      shop.attach(quint16(qEnvironmentVariableIntValue(kParentShopPort)));
      return;
    }
    ASSERT_TRUE(work.isValid());
    const quint16 port = ShopProcess::freeTcpPort();
    ssdpPort = ShopProcess::freeUdpPort();
    ASSERT_NE(port, 0);
    mediaFolder = work.filePath(QStringLiteral("media-set"));
    const QString failure = ShopProcess::makeMedia(mediaFolder, port);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    beforeShopStarts();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(startShop(port)) << shop.lines().join('\n').toStdString();
    // The application's UPnP search asks this shop's SSDP answerer.
    qputenv("RYV_SSDP_TARGET", QByteArray("127.0.0.1:") + QByteArray::number(ssdpPort));
  }
  void TearDown() override {
    if (CustomAlert::isShowing()) CustomAlert::cancel();
    app.reset();
    ViewController::reset();
    shop.kill();
  }

  // A road's changes to the demo set's cast devices document.
  virtual void adjustCastDevices(QByteArray&) {}
  // Runs once the media is made, before the shop reads it.
  virtual void beforeShopStarts() {}
  bool startShop(quint16 port) { return shop.start(port, ssdpPort, mediaFolder, downloadRate); }

  // The application as the executable starts it, with the demo documents
  // pointed at the shop's port.
  void startApplication() {
    phone ? DeviceProfile::usePhoneFixture() : DeviceProfile::useTabletFixture();
    ViewController::reset();
    auto steps = CustomViewNavigatorApplication::defaultSteps();
    const QByteArray from = "http://127.0.0.1:8088";
    const QByteArray to = shop.url().toUtf8();
    steps.setConfigData = [load = steps.setConfigData, from, to](const std::optional<QByteArray>& xml) {
      load(xml ? std::optional<QByteArray>(QByteArray(*xml).replace(from, to)) : xml);
    };
    steps.setLinkListData = [load = steps.setLinkListData, from, to](const QByteArray& xml) {
      load(QByteArray(xml).replace(from, to));
    };
    // Started again in this process: the embedded documents were read at
    // the first start and are read only once per process.
    if (documentsRead) {
      steps.setConfigData = [](const std::optional<QByteArray>&) {};
      steps.initializeRatings = [](const QByteArray&) {};
      steps.setLinkListData = [](const QByteArray&) {};
      steps.loadServiceConfig = [](const QByteArray&) {};
      steps.loadCastDeviceConfig = [](const QByteArray&) {};
    }
    documentsRead = true;
    // Leaving the application is counted, never done.
    steps.exitApplication = [this] { ++exits; };
    NetworkUtils::setProbeAddress(shop.url() + QLatin1Char('/'));
    app = std::make_unique<RyvMediaPlayer_Tablet>(steps);
    if (app->castDeviceConfigXML) {
      app->castDeviceConfigXML->replace(from, to);
      adjustCastDevices(*app->castDeviceConfigXML);
    }
    app->resize(DeviceProfile::defaultWindowSize(phone ? DeviceProfile::Phone : DeviceProfile::Tablet));
    app->start();
    app->show();
  }

  // Walks the steps in order; stops at the first step that fails fatally.
  void walk(const QString& road, const QList<Step>& steps) {
    const QString dir = TestEnvironment::screenshotDir() + QStringLiteral("/e2e/") + road;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    ContactSheet sheet(road, phone ? QSize(220, 340) : QSize(340, 250), phone ? 6 : 4);
    int n = 0;
    for (const Step& step : steps) {
      ++n;
      SCOPED_TRACE(QStringLiteral("step %1: %2").arg(n).arg(step.name).toStdString());
      if (step.act) step.act();
      settle();
      if (!::testing::Test::HasFatalFailure() && step.see) step.see();
      settle();
      // Without an application here, the picture another process left (if any).
      const QImage shot = app ? app->grab().toImage() : otherProcessPicture;
      const QString name = QStringLiteral("%1-%2").arg(n, 2, 10, QLatin1Char('0')).arg(fileNameOf(step.name));
      if (!shot.isNull()) shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
      sheet.add(QStringLiteral("%1. %2").arg(n).arg(step.name), shot);
      if (::testing::Test::HasFatalFailure()) break;
    }
    sheet.render().save(dir + QStringLiteral("/contact-sheet.png"));
  }

  // --- What the viewer does ---------------------------------------------------------------

  void settle() {
    CallLater::flushAll();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bool waitFor(const std::function<bool()>& condition, int guardMs = 15000) {
    return waitUntil(
        [&] {
          settle();
          return condition();
        },
        guardMs);
  }
  // A tap in the middle of a widget.
  void tap(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->metaObject()->className() << " is not shown";
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
  }
  // Typing into an input's native field.
  void type(TextInput* input, const QString& text) {
    settle();
    ViewerMoves::typeInto(input, text);
    settle();
  }
  static bool pressBack() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    return BackKeyAdapter::instance().dispatchKeyPress(&event);
  }
  // The showing alert's button with this label.
  void answerAlert(const QString& label) {
    Button* b = ViewerMoves::alertButton(label);
    ASSERT_NE(b, nullptr) << "no button " << label.toStdString() << " on \"" << alertMessage().toStdString() << "\"";
    b->click();
    settle();
  }
  static QString alertMessage() { return CustomAlert::view() ? CustomAlert::view()->message() : QString(); }
  // The shown button of the window with this label.
  Button* buttonLabelled(const QString& label, QWidget* under = nullptr) const {
    QWidget* root = under ? under : app.get();
    for (Button* b : root->findChildren<Button*>())
      if (b->label() == label && b->isVisible()) return b;
    return nullptr;
  }

  // --- What the viewer sees ---------------------------------------------------------------

  View* active() const { return app && app->navigator() ? app->navigator()->activeView() : nullptr; }
  QString activeViewId() const { return ViewController::viewIdOf(active()); }
  QString activeClass() const { return ViewController::screenClassOf(active()); }
  template <typename T>
  T* screen() const {
    return dynamic_cast<T*>(active());
  }
  bool waitForView(const QString& viewId, int guardMs = 15000) {
    return waitFor([&] { return activeViewId() == viewId && !ProcessIndicator::isShowing(); }, guardMs);
  }
  // Whether some label of the window shows this text (shown labels only).
  bool shows(const QString& text) const {
    for (QLabel* l : app->findChildren<QLabel*>())
      if (l->isVisible() && l->text().contains(text)) return true;
    return false;
  }
  static QString fileNameOf(QString name) {
    for (QChar& c : name)
      if (!c.isLetterOrNumber()) c = QLatin1Char('-');
    return name.toLower();
  }

  QTemporaryDir work;
  QString mediaFolder;
  quint16 ssdpPort = 0;
  // Downloads' pace at the shop: the demo files take a few seconds.
  qint64 downloadRate = 8192;
  ShopProcess shop;
  bool phone = false;
  int exits = 0;
  bool documentsRead = false;
  QImage otherProcessPicture;
  std::unique_ptr<CustomViewNavigatorApplication> app;
};
