/*
 * Takes a web view from the session hand-over to the shop's cart and leaves for other screens when
 * the shop moves to certain addresses. Completed loads drive the first part: the hand-over page is
 * followed by pageAfterHandOver, and a cart address lifts the cover. Location changes drive the
 * second: the plain cart address is loaded again with the mobile query, while the library, order
 * and home addresses stop the page and push a view.
 */
#include "screens/Core_WebView_PaymentView.h"

#include <QUrl>

#include "framework/CallLater.h"
#include "kit/MobileWebViewComponent.h"
#include "services/LinkListUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

RYV_REGISTER_STARTUP_SCREEN(Core_WebView_PaymentView)

Core_WebView_PaymentView::Core_WebView_PaymentView(QWidget* parent) : Core_WebView(parent) {}

QString Core_WebView_PaymentView::pageAfterHandOver() const {
  QString page = webUrl();
  // Without data, or with another action, webUrl is returned unchanged. For "add", an id of "12/3"
  // appends "add/product/12%2F3", so a slash in the id cannot split the segment.
  if (data() && data()->value(QStringLiteral("action")).toString() == ACTION_ADD) {
    const QString id = data()->value(QStringLiteral("orderData")).toMap().value(QStringLiteral("id")).toString();
    page += ADD_PRODUCT_PATH + QString::fromLatin1(QUrl::toPercentEncoding(id));
  }
  return page;
}

void Core_WebView_PaymentView::createWebviewWithUrl(const QString& url) {
  if (webViewUI()) return;
  CallLater::run(
      [this, url] {
        // Two calls can both pass the outer check before either step runs, so the check is
        // repeated here.
        if (webViewUI()) return;
        makeWebView();
        CallLater::run([this, url] { loadUrl(url); }, this);
      },
      this);
}

void Core_WebView_PaymentView::onStageWebviewComplete() {
  MobileWebViewComponent* web = webViewUI();
  if (!web) return;
  const QString location = web->location();
  if (flag("isRequiredLoginUrl") && isSameAddress(location, embedSessionIDurl())) loadUrl(pageAfterHandOver());
  // Containment is enough here, so that the cart address with MOBILE_VIEW_QUERY appended also
  // lifts the cover.
  if (containsAddress(location, LinkListUtils::shoppingCartLink) ||
      containsAddress(location, LinkListUtils::nonSSLShoppingCartLink))
    web->setCoverVisible(false);
}

void Core_WebView_PaymentView::onStageWebviewLocationChange(const QString& location) {
  MobileWebViewComponent* web = webViewUI();
  if (!web) return;
  // The address with the query must not count as the same one here, or the reload would start
  // itself again.
  if (isSameAddress(location, LinkListUtils::shoppingCartLink)) {
    // The new load replaces the cart's navigation (a stop() first would leave
    // the web engine reporting neither the start nor the end of the new load).
    web->setSnapshotMode(false);
    CallLater::run([this] { loadUrl(LinkListUtils::shoppingCartLink + MOBILE_VIEW_QUERY); }, this);
  } else if (containsAddress(location, LinkListUtils::userMyLibraryLink) ||
             containsAddress(location, LinkListUtils::userOrderLink)) {
    web->stop();
    web->setSnapshotMode(false);
    ViewController::pushViewWithData(ViewsUtils::VIEW_ACCESS_MY_MOVIE, nullptr, ViewsUtils::INDEX_MY_MOVIE);
  } else if (isSameAddress(location, LinkListUtils::homeLink)) {
    web->stop();
    ViewController::pushViewWithData(ViewsUtils::VIEW_HOME, nullptr, ViewsUtils::INDEX_HOME);
  }
}
