#pragma once

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "framework/Button.h"
#include "framework/Scheduler.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/MobileWebViewComponent.h"
#include "kit/ProcessIndicator.h"
#include "screens/Core_WebView.h"
#include "services/LinkListUtils.h"
#include "services/ModelLocator.h"
#include "services/NetworkEvent.h"
#include "services/NetworkUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"
#include "services/QtPrinters.h"
#include "support/ApplicationShopFixture.h"
#include "support/WebPageDom.h"

// The application with its web page screens against the local shop: the
// demo links document pointed at the shop's port, QtWebEngine for real.
// Pages are read and driven through their DOM (offscreen, Chromium paints
// nothing).
class WebPageFixture : public ApplicationShopFixture {
 protected:
  static constexpr int kPageGuardMs = 20000;

  void start(bool asPhone = false) {
    phone = asPhone;
    webPageScreens = true;
    startApplication();
    answerConnectivity();
    QFile links(QStringLiteral(":/config/externalLinks.xml"));
    ASSERT_TRUE(links.open(QIODevice::ReadOnly));
    LinkListUtils::setLinkListData(links.readAll().replace("http://127.0.0.1:8088", shop.baseUrl().toUtf8()));
    shop.clearRequests();
  }
  // A signed-in viewer whose session the shop issued `ageMinutes` ago (no
  // time at all for a negative age).
  void signInWithSession(int ageMinutes = 0) {
    signInModel();
    ModelLocator* model = ModelLocator::getInstance();
    model->setSessionID(shop.issueSession(kUser));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Scheduler::currentTime(), Qt::UTC);
    model->setSessionObtainedDate(ageMinutes < 0 ? QDateTime() : now.addSecs(-60 * ageMinutes));
  }
  static void signOutModel() {
    ModelLocator::getInstance()->setUsername(QString());
    ModelLocator::getInstance()->setPassword(QString());
  }
  // The connectivity probe answers as asked (offline: a closed loopback port;
  // online: the shop's home page).
  void setOnline(bool on) {
    QString probe = shop.baseUrl() + QStringLiteral("/");
    if (!on) {
      QTcpServer closed;
      ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
      probe = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    }
    NetworkUtils::setProbeAddress(probe);
    bool answered = false;
    const QMetaObject::Connection c =
        NetworkUtils::initNetworkChangeDetection([&answered](const NetworkEvent&) { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    QObject::disconnect(c);
    ASSERT_EQ(NetworkUtils::isOnline(), on);
  }
  QString link(const char* path) const { return shop.baseUrl() + QLatin1String(path); }

  Core_WebView* screen() const { return dynamic_cast<Core_WebView*>(active()); }
  MobileWebViewComponent* web() const { return screen() ? screen()->webViewUI() : nullptr; }

  // Runs the script in the page and waits for its value.
  QVariant js(const QString& script) { return WebPageDom::run(web(), script, kPageGuardMs); }
  // Waits until the web view shows the address, loaded (or the guard runs out).
  bool waitForPage(const QString& address) {
    const bool there = waitUntil([&] { return web() && Core_WebView::isSameAddress(web()->location(), address); },
                                 kPageGuardMs);
    if (!there) return false;
    const bool loaded = waitUntil(
        [&] { return !web() || js(QStringLiteral("document.readyState")).toString() == QLatin1String("complete"); },
        kPageGuardMs);
    settle();
    return loaded;
  }
  QString pageText(const char* id) { return js(WebPageDom::textScript(id)).toString(); }
  // Fills the form's fields and submits it.
  void submitForm(const char* formId, const QVariantMap& fields) {
    ASSERT_TRUE(js(WebPageDom::submitScript(formId, fields)).toBool()) << formId;
  }
  void follow(const char* linkId) { ASSERT_TRUE(js(WebPageDom::followScript(linkId)).toBool()) << linkId; }
  bool waitForAlert(const QString& message) {
    const bool shown = waitUntil([&] { return CustomAlert::isShowing() && CustomAlert::view()->message() == message; },
                                 kPageGuardMs);
    settle();
    return shown;
  }
  static void tap(const QString& label) {
    ASSERT_TRUE(CustomAlert::isShowing()) << "no alert for " << label.toStdString();
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) {
        b->click();
        return;
      }
    FAIL() << "no button " << label.toStdString();
  }
  // The requests the web pages themselves made (the web engine's, not the
  // application's list requests behind the page), in order.
  QStringList pageRequests() const {
    QStringList out;
    for (const ShopRequest& r : shop.requests())
      if (r.header("User-Agent").contains("QtWebEngine") && !r.target.startsWith("/images/") &&
          r.target != "/favicon.ico" && (r.method == "GET" || !r.target.startsWith(LocalShop::kApiEntryPoint)))
        out << QString::fromUtf8(r.method + " " + r.target);
    return out;
  }
  int requestsTo(const char* path) const { return int(shop.requestsTo(QByteArray(path)).size()); }
};
