#include "kit/webview/QtNativeWebView.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include "kit/webview/MobileWebViewPage.h"

QtNativeWebView* QtNativeWebView::of(QWebEngineView* view) {
  if (!view) return nullptr;
  if (auto* existing = view->findChild<QtNativeWebView*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
  return new QtNativeWebView(view);
}

// What the view and its page tell; the page says ahead where it goes when it
// is ours (MobileWebViewPage).
QtNativeWebView::QtNativeWebView(QWebEngineView* view) : NativeWebView(view), view_(view) {
  connect(view, &QWebEngineView::urlChanged, this, &NativeWebView::urlChanged);
  QWebEnginePage* page = view->page();
  connect(page, &QWebEnginePage::loadingChanged, this, &QtNativeWebView::onLoadingChanged);
  if (auto* own = qobject_cast<MobileWebViewPage*>(page))
    connect(own, &MobileWebViewPage::locationChanging, this, &NativeWebView::locationChanging);
}

QWidget* QtNativeWebView::widget() const { return view_; }

QUrl QtNativeWebView::url() const { return view_->url(); }

QString QtNativeWebView::title() const { return view_->title(); }

bool QtNativeWebView::canGoBack() const { return view_->history()->canGoBack(); }

bool QtNativeWebView::canGoForward() const { return view_->history()->canGoForward(); }

void QtNativeWebView::load(const QUrl& url) { view_->load(url); }

void QtNativeWebView::setContent(const QByteArray& data, const QString& mimeType) {
  view_->setContent(data, mimeType);
}

void QtNativeWebView::back() { view_->back(); }

void QtNativeWebView::forward() { view_->forward(); }

void QtNativeWebView::reload() { view_->reload(); }

void QtNativeWebView::stop() { view_->stop(); }

void QtNativeWebView::onLoadingChanged(const QWebEngineLoadingInfo& info) {
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      emit loadSucceeded();
      break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      emit loadFailed(info.errorString());
      break;
    default:
      break;
  }
}
