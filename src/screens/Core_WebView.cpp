#include "screens/Core_WebView.h"

#include <QUrl>

#include "framework/CallLater.h"
#include "kit/MobileWebViewComponent.h"
#include "kit/ProcessIndicator.h"
#include "kit/ProcessIndicatorView.h"
#include "services/AIRMessageUtils.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "services/Utils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/IApplicationMenu.h"
#include "shell/ScreenRegistry.h"

RYV_REGISTER_STARTUP_SCREEN(Core_WebView)

Core_WebView::Core_WebView(QWidget* parent) : Core_View(parent) {}

// A screen destroyed without its deactivation (the stack torn down) still
// lets go of its native view; the menu forgets a destroyed observer itself.
Core_WebView::~Core_WebView() {
  if (m_webViewUI) m_webViewUI->dispose();
}

QString Core_WebView::sessionHandOverAddress(const QString& sessionId) {
  return ConfigData::baseApiUrl + DataService::API_ENTRY_POINT + DataService::API_EMBED_SESSION_ID +
         QString::fromLatin1(QUrl::toPercentEncoding(sessionId));
}

QString Core_WebView::cookieClearingAddress() {
  return ConfigData::baseApiUrl + DataService::API_ENTRY_POINT + DataService::API_CLEAR_COOKIE;
}

bool Core_WebView::isSameAddress(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  return QUrl(a).toString(QUrl::FullyEncoded) == QUrl(b).toString(QUrl::FullyEncoded);
}

bool Core_WebView::containsAddress(const QString& location, const QString& link) {
  return !link.isEmpty() && location.contains(link);
}

IApplicationMenu* Core_WebView::menu() const {
  CustomViewNavigatorApplication* app = CustomViewNavigatorApplication::instance();
  return app ? app->mainApplicationMenu() : nullptr;
}

QString Core_WebView::webUrl() const { return data() ? data()->value(QStringLiteral("webUrl")).toString() : QString(); }

bool Core_WebView::flag(const char* key) const {
  return data() && data()->value(QLatin1String(key)).toBool();
}

void Core_WebView::createChildren() {
  if (!flag("noBackButtonRequired")) setShowBackButton(true);
  Core_View::createChildren();
  if (IApplicationMenu* m = menu()) m->registerObserver(this);
}

void Core_WebView::onViewActiveHandler() {
  Core_View::onViewActiveHandler();
  // A web page screen pushed over another is made before the one below lets
  // go of the menu: it asks again once it shows.
  if (IApplicationMenu* m = menu()) m->registerObserver(this);
  const QString viewTitle = data() ? data()->value(QStringLiteral("viewTitle")).toString() : QString();
  if (!viewTitle.isEmpty()) setTitle(viewTitle);
  if (!NetworkUtils::isOnline()) {
    ProcessIndicator::error(AIRMessageUtils::NO_INTERNET);
    return;
  }
  if (webUrl().isEmpty()) return;
  if (flag("isRequiredLoginUrl")) loadPageAfterLoginUser();
  else if (flag("isRequiredCookieCleared")) loadPageAfterClearingCookie();
  else createWebviewWithUrl(webUrl());
}

void Core_WebView::loadPageAfterLoginUser() {
  if (!AIRAppUtils::isValidLoggedInUser()) return;
  ModelLocator* model = ModelLocator::getInstance();
  if (Utils::isValidSession(model->sessionID(), model->sessionObtainedDate())) {
    embedSessionId();
    return;
  }
  ProcessIndicator::showProgress(AIRMessageUtils::LOGIN_USER);
  m_signingIn = true;
  const QVariantMap fields{{QStringLiteral("username"), model->username()},
                           {QStringLiteral("pass"), model->password()},
                           {QStringLiteral("domainname"), ConfigData::domainName},
                           {QStringLiteral("deviceid"), AIRAppUtils::uniqueDeviceId()}};
  // The answers are this screen's only while it lives and shows.
  QPointer<Core_WebView> self(this);
  DataService::loginUserWithUsernameAndPassword(
      fields,
      [self](const QJsonValue&) {
        if (!self || !self->m_signingIn) return;
        self->m_signingIn = false;
        ProcessIndicator::close();
        self->embedSessionId();
      },
      [self](const ServiceError& error) {
        if (!self || !self->m_signingIn) return;
        self->m_signingIn = false;
        ProcessIndicator::close();
        if (error.isRecord()) ProcessIndicator::error(error.message());
      },
      {},
      [self] {
        if (!self || !self->m_signingIn) return;
        self->m_signingIn = false;
        ProcessIndicator::close();
      });
}

void Core_WebView::embedSessionId() {
  const QString sessionId = data() && data()->contains(QStringLiteral("sessionId"))
                                ? data()->value(QStringLiteral("sessionId")).toString()
                                : ModelLocator::getInstance()->sessionID();
  m_embedSessionIDurl = sessionHandOverAddress(sessionId);
  createWebviewWithUrl(m_embedSessionIDurl);
}

void Core_WebView::loadPageAfterClearingCookie() {
  m_clearCookieUrl = cookieClearingAddress();
  createWebviewWithUrl(m_clearCookieUrl);
}

MobileWebViewComponent* Core_WebView::makeWebView() {
  m_webViewUI = new MobileWebViewComponent(this);
  m_webViewUI->setObjectName(QStringLiteral("webViewUI"));
  connect(m_webViewUI, &MobileWebViewComponent::complete, this, [this] { onStageWebviewComplete(); });
  connect(m_webViewUI, &MobileWebViewComponent::locationChange, this,
          [this](const QString& location) { onStageWebviewLocationChange(location); });
  m_webViewUI->setGeometry(webViewArea(width(), height()));
  m_webViewUI->setCoverVisible(true);
  m_webViewUI->show();
  return m_webViewUI;
}

QRect Core_WebView::webViewArea(int width, int height) const { return QRect(0, 0, width, height); }

void Core_WebView::createWebviewWithUrl(const QString& url) {
  if (m_webViewUI) return;
  makeWebView();
  CallLater::run([this, url] { loadUrl(url); }, this);
}

void Core_WebView::loadUrl(const QString& url) {
  if (m_webViewUI) m_webViewUI->load(url);
}

void Core_WebView::onStageWebviewComplete() {
  if (!m_webViewUI) return;
  const QString location = m_webViewUI->location();
  if (flag("isRequiredLoginUrl")) {
    if (isSameAddress(location, m_embedSessionIDurl)) loadUrl(webUrl());
  } else if (flag("isRequiredCookieCleared")) {
    if (isSameAddress(location, m_clearCookieUrl)) loadUrl(webUrl());
  }
  m_webViewUI->setCoverVisible(false);
}

void Core_WebView::onStageWebviewLocationChange(const QString&) {}

void Core_WebView::onViewDeActiveHandler() {
  Core_View::onViewDeActiveHandler();
  // A sign-in still on its way ends here with its overlay.
  if (m_signingIn) {
    m_signingIn = false;
    if (ProcessIndicator::view() && ProcessIndicator::view()->message() == AIRMessageUtils::LOGIN_USER)
      ProcessIndicator::close();
  }
  if (MobileWebViewComponent* web = m_webViewUI) {
    m_webViewUI = nullptr;
    web->stop();
    web->disconnect(this);
    web->dispose();
    web->deleteLater();
  }
  if (IApplicationMenu* m = menu()) m->removeObserver(this);
}

void Core_WebView::updateDisplayList(int width, int height) {
  Core_View::updateDisplayList(width, height);
  if (m_webViewUI) m_webViewUI->setGeometry(webViewArea(width, height));
}

void Core_WebView::updateDisplay(const QString& menuState) {
  if (!m_webViewUI) return;
  m_webViewUI->setSnapshotMode(menuState == QLatin1String(IMenuObserver::MENU_OPEN));
}
