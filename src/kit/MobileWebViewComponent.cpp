#include "kit/MobileWebViewComponent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QMoveEvent>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cmath>

#include "framework/ApplicationRoot.h"
#include "framework/BackKeyAdapter.h"
#include "framework/LayerHost.h"
#include "framework/BackKeyEvent.h"
#include "kit/MobileWebViewPage.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/ProcessIndicator.h"
#include "kit/WebViewProfile.h"

QRect MobileWebViewComponent::viewPortFor(const QPointF& stageOrigin, const QSizeF& size,
                                          qreal densityRatio) {
  return QRect(QPoint(qRound(stageOrigin.x()), qRound(stageOrigin.y())),
               QSize(static_cast<int>(std::trunc(size.width() * densityRatio)),
                     static_cast<int>(std::trunc(size.height() * densityRatio))));
}

QString MobileWebViewComponent::pageForText(const QString& text, const QString& wrapper) {
  if (text.contains(QLatin1String("<html"))) return text;
  QString page = wrapper;
  return page.replace(QLatin1String("[content]"), text);  // null text as empty
}

MobileWebViewComponent::MobileWebViewComponent(QWidget* parent) : Component(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (!webView_) return;
    const bool wasInside = old && (old == webView_ || webView_->isAncestorOf(old));
    const bool isInside = now && (now == webView_ || webView_->isAncestorOf(now));
    if (wasInside && !isInside) emit webViewFocusOut();
    if (isInside && !wasInside) emit webViewFocusIn();
  });
  connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed, this,
          &MobileWebViewComponent::onBackKey);
  connect(&BackKeyAdapter::instance(), &BackKeyAdapter::keyPressed, this, &MobileWebViewComponent::onKey);
}

// The native view lives on the stage, not among our children; it goes the
// way dispose() sends it.
MobileWebViewComponent::~MobileWebViewComponent() { dispose(); }

void MobileWebViewComponent::setProfile(QWebEngineProfile* profile) { profile_ = profile; }

QWebEngineProfile* MobileWebViewComponent::profile() const {
  return profile_ ? profile_.data() : WebViewProfile::shared();
}

QWebEngineView* MobileWebViewComponent::webView() const { return webView_; }

QWidget* MobileWebViewComponent::stage() const { return isOnStage() ? window() : nullptr; }

void MobileWebViewComponent::setWebView(QWebEngineView* view) {
  webView_ = view;
  // A view made while the cover or the snapshot stands in waits off the stage.
  if (view && !view->parentWidget() && stage() && !coverVisible_ && !snapshotVisible_)
    putWebViewOnStage();
}

void MobileWebViewComponent::setSource(const QString& url) {
  source_ = url;
  sourceChanged_ = true;
  invalidateProperties();
}

void MobileWebViewComponent::setContent(const QString& text) {
  content_ = text;
  contentChanged_ = true;
  invalidateProperties();
}

void MobileWebViewComponent::setIsWebViewLoadingCompleted(bool value) {
  if (finallyCompleted_ == value) return;
  finallyCompleted_ = value;
  emit isWebViewLoadingCompletedChanged(value);
}

QString MobileWebViewComponent::location() const {
  return webView_ ? webView_->url().toString() : QString();
}

std::optional<QRect> MobileWebViewComponent::viewPort() const {
  if (!webView_) return std::nullopt;
  const QWidget* s = stage();
  const QPointF origin = s ? QPointF(mapTo(s, QPoint(0, 0))) : QPointF(pos());
  return viewPortFor(origin, QSizeF(size()), devicePixelRatioF());
}

QString MobileWebViewComponent::title() const { return webView_ ? webView_->title() : QString(); }

bool MobileWebViewComponent::isHistoryBackEnabled() const {
  return webView_ && webView_->history()->canGoBack();
}

bool MobileWebViewComponent::isHistoryForwardEnabled() const {
  return webView_ && webView_->history()->canGoForward();
}

bool MobileWebViewComponent::isWebViewOnStage() const {
  return webView_ && stage() && webView_->parentWidget() == stage() && !webView_->isHidden();
}

// Makes the native view; answers whether it loaded the source. What a pending
// commit is about to load is left to it, so nothing loads twice.
bool MobileWebViewComponent::createWebView() {
  auto* view = new QWebEngineView();
  auto* page = new MobileWebViewPage(profile(), view);
  view->setPage(page);
  setWebView(view);
  connect(page, &QWebEnginePage::loadingChanged, this, &MobileWebViewComponent::onLoadingChanged);
  connect(page, &MobileWebViewPage::locationChanging, this,
          [this](const QUrl& url) { emit locationChanging(url.toString()); });
  connect(view, &QWebEngineView::urlChanged, this,
          [this](const QUrl& url) { emit locationChange(url.toString()); });
  placeWebView();
  if (autoLoad_ && !source_.isEmpty()) {
    sourceChanged_ = false;
    view->load(QUrl(source_));
    return true;
  }
  if (!content_.isNull() && !contentChanged_) loadText(content_, mimeType_);
  return false;
}

void MobileWebViewComponent::onLoadingChanged(const QWebEngineLoadingInfo& info) {
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      emit complete();
      break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      endOwnCover();
      emit error(info.errorString());
      break;
    default:
      break;
  }
}

// A page that failed to load ends the cover this component put up, and the
// busy overlay with it only while that overlay still shows our message: an
// overlay that some other operation showed since stays.
void MobileWebViewComponent::endOwnCover() {
  if (!coverVisible_) return;
  const bool overlayIsOurs = ownOverlay_ && ProcessIndicator::view() == ownOverlay_ &&
                             ProcessIndicator::view()->message() == LOADING_MESSAGE;
  putWebViewOnStage();
  delete cover_;
  cover_ = nullptr;
  coverVisible_ = false;
  emit coverVisibleChanged(false);
  if (overlayIsOurs) ProcessIndicator::close();
}

void MobileWebViewComponent::loadText(const QString& text, const QString& type) {
  if (!webView_) return;
  QString mime = type.isEmpty() ? DEFAULT_MIME_TYPE : type;
  if (mime.startsWith(QLatin1String("text/")) && !mime.contains(QLatin1String("charset")))
    mime += QLatin1String(";charset=UTF-8");
  webView_->setContent(text.toUtf8(), mime);
}

void MobileWebViewComponent::load(const QString& url) {
  if (!url.isEmpty()) {
    source_ = url;
    sourceChanged_ = false;
  }
  const bool loaded = !webView_ && createWebView();
  if (!loaded && !source_.isEmpty()) webView_->load(QUrl(source_));
}

void MobileWebViewComponent::loadString(const QString& text, const QString& type) {
  setContent(text);
  if (webView_) loadText(pageForText(text, htmlWrapper_), type);
}

void MobileWebViewComponent::commitProperties() {
  if (!webView_) createWebView();
  if (visibilityChanged_) {
    visibilityChanged_ = false;
    if (snapshotVisible_ || coverVisible_) {
      takeWebViewOffStage();
    } else if (isVisible()) {
      putWebViewOnStage();
    } else {
      takeWebViewOffStage();
    }
  }
  if (contentChanged_) {
    contentChanged_ = false;
    loadText(pageForText(content_, htmlWrapper_), mimeType_);
  }
  if (sourceChanged_) {
    sourceChanged_ = false;
    if (autoLoad_ && !source_.isEmpty()) webView_->load(QUrl(source_));
  }
}

void MobileWebViewComponent::placeWebView() {
  if (!webView_) return;
  const QWidget* s = stage();
  const QPointF origin = s ? QPointF(mapTo(s, QPoint(0, 0))) : QPointF(pos());
  // Widget geometry is in logical pixels; the density ratio is Qt's to apply.
  webView_->setGeometry(viewPortFor(origin, QSizeF(size()), 1.0));
}

void MobileWebViewComponent::measure() { setMeasuredSize({DEFAULT_WIDTH, DEFAULT_HEIGHT}); }

void MobileWebViewComponent::updateDisplayList(int width, int height) {
  if (cover_) cover_->resize(width, height);
  if (snapshotLabel_) snapshotLabel_->resize(width, height);
  placeWebView();
}

// A container that moves or resizes (a sliding menu, a relaid screen) moves
// the component within the stage without telling it.
void MobileWebViewComponent::trackAncestors(bool on) {
  for (const QPointer<QWidget>& w : trackedAncestors_)
    if (w) w->removeEventFilter(this);
  trackedAncestors_.clear();
  if (!on) return;
  for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
    w->installEventFilter(this);
    trackedAncestors_.append(w);
  }
}

bool MobileWebViewComponent::event(QEvent* event) {
  const bool handled = Component::event(event);
  if (event->type() == QEvent::ParentChange && isOnStage()) {
    trackAncestors(true);
    placeWebView();
  }
  return handled;
}

bool MobileWebViewComponent::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeWebView();
  return Component::eventFilter(watched, event);
}

void MobileWebViewComponent::moveEvent(QMoveEvent* event) {
  Component::moveEvent(event);
  placeWebView();
}

void MobileWebViewComponent::setVisible(bool visible) {
  Component::setVisible(visible);
  visibilityChanged_ = true;
  invalidateProperties();
  invalidateSize();
}

void MobileWebViewComponent::onAddedToStage() {
  trackAncestors(true);
  visibilityChanged_ = true;
  invalidateProperties();
  invalidateSize();
  invalidateDisplayList();
}

// Leaving the stage drops the snapshot without putting the native view back
// and takes the native view off.
void MobileWebViewComponent::onRemovedFromStage() {
  trackAncestors(false);
  if (snapshotLabel_ || !snapshotData_.isNull()) removeSnapshot();
  if (webView_) {
    webView_->hide();
    webView_->setParent(nullptr);
  }
}

void MobileWebViewComponent::putWebViewOnStage() {
  QWidget* s = stage();
  if (!webView_ || !s) return;
  if (webView_->parentWidget() != s) webView_->setParent(s);
  placeWebView();
  webView_->show();
  webView_->raise();
  // Above the application's screens, never above its layers (the alert, the
  // busy overlay, the popups): they go back on top.
  if (auto* root = qobject_cast<ApplicationRoot*>(s)) root->layers()->restack();
}

void MobileWebViewComponent::takeWebViewOffStage() {
  if (webView_) webView_->hide();
}

void MobileWebViewComponent::hideWebView() { takeWebViewOffStage(); }

void MobileWebViewComponent::showWebView() { putWebViewOnStage(); }

void MobileWebViewComponent::stop() {
  if (webView_) webView_->stop();
}

void MobileWebViewComponent::dispose() {
  if (QWebEngineView* view = webView_) {
    webView_ = nullptr;
    view->disconnect(this);
    view->page()->disconnect(this);
    view->hide();
    view->setParent(nullptr);
    // A dispose from inside one of the view's own signals (or a screen
    // destroyed there) must not delete it under its feet.
    view->deleteLater();
  }
  // A cover left up would leave its modal overlay with no owner: both go.
  endOwnCover();
}

QPixmap MobileWebViewComponent::takeSnapshot() {
  removeSnapshot();
  const std::optional<QRect> port = viewPort();
  const QSize pictureSize = port ? port->size() : size();
  snapshotData_ = QPixmap(pictureSize.expandedTo(QSize(1, 1)));
  snapshotData_.fill(QColor::fromRgb(COVER_COLOR));
  drawViewPortToBitmapData(snapshotData_);
  snapshotLabel_ = new QLabel(this);
  snapshotLabel_->setObjectName(QStringLiteral("webViewBitmap"));
  snapshotLabel_->setScaledContents(true);
  snapshotLabel_->setPixmap(snapshotData_);
  snapshotLabel_->setGeometry(QRect(QPoint(0, 0), size()));
  snapshotLabel_->show();
  if (cover_) cover_->raise();
  takeWebViewOffStage();
  snapshotVisible_ = true;
  emit snapshotModeChanged(true);
  return snapshotData_;
}

void MobileWebViewComponent::removeSnapshot() {
  if (!snapshotLabel_ && snapshotData_.isNull()) return;
  delete snapshotLabel_;
  snapshotLabel_ = nullptr;
  snapshotData_ = QPixmap();
  if (snapshotVisible_) {
    snapshotVisible_ = false;
    emit snapshotModeChanged(false);
  }
}

void MobileWebViewComponent::setSnapshotMode(bool on) {
  if (on == snapshotVisible_) return;
  if (on) {
    takeSnapshot();
  } else {
    putWebViewOnStage();
    removeSnapshot();
  }
}

void MobileWebViewComponent::drawViewPortToBitmapData(QPixmap& target) const {
  if (!webView_) return;
  const QPixmap picture = webView_->grab();
  if (picture.isNull()) return;  // the plain fill stays
  QPainter painter(&target);
  painter.drawPixmap(target.rect(), picture);
}

QWidget* MobileWebViewComponent::addCover() {
  takeCoverDown();
  cover_ = new QWidget(this);
  cover_->setObjectName(QStringLiteral("coverShape"));
  cover_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  QPalette palette = cover_->palette();
  QColor fill = QColor::fromRgb(COVER_COLOR);
  fill.setAlphaF(COVER_ALPHA);
  palette.setColor(QPalette::Window, fill);
  cover_->setPalette(palette);
  cover_->setAutoFillBackground(true);
  cover_->setGeometry(QRect(QPoint(0, 0), size()));
  cover_->show();
  cover_->raise();
  takeWebViewOffStage();
  ProcessIndicator::showProgress(LOADING_MESSAGE);
  ownOverlay_ = ProcessIndicator::view();
  coverVisible_ = true;
  emit coverVisibleChanged(true);
  return cover_;
}

void MobileWebViewComponent::takeCoverDown() {
  if (!coverVisible_ && !cover_) return;
  putWebViewOnStage();
  delete cover_;
  cover_ = nullptr;
  const bool was = coverVisible_;
  coverVisible_ = false;
  if (was) emit coverVisibleChanged(false);
  ProcessIndicator::close();
}

void MobileWebViewComponent::setCoverVisible(bool on) {
  if (on == coverVisible_) return;
  if (on) {
    addCover();
  } else {
    takeCoverDown();
  }
}

// Keys count with navigation support: at the stage while on it, or else
// only those that reach the native view (it has the focus).
bool MobileWebViewComponent::hearsKeys() const {
  if (!navigationSupport_ || !webView_) return false;
  if (addKeyHandlerToStage_) return isOnStage();
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == webView_ || webView_->isAncestorOf(focus));
}

void MobileWebViewComponent::onBackKey(BackKeyEvent* event) {
  if (!hearsKeys() || !webView_->history()->canGoBack()) return;
  webView_->back();
  event->preventDefault();
}

void MobileWebViewComponent::onKey(QKeyEvent* event) {
  if (event->key() != Qt::Key_Forward || !hearsKeys()) return;
  if (webView_->history()->canGoForward()) webView_->forward();
}

void MobileWebViewComponent::historyBack() {
  if (webView_) webView_->back();
}

void MobileWebViewComponent::historyForward() {
  if (webView_) webView_->forward();
}

void MobileWebViewComponent::reload() {
  if (webView_) webView_->reload();
}

void MobileWebViewComponent::assignFocus(const QString& direction) {
  if (!webView_) return;
  Qt::FocusReason reason = Qt::OtherFocusReason;
  if (direction == QLatin1String("top")) reason = Qt::TabFocusReason;
  if (direction == QLatin1String("bottom")) reason = Qt::BacktabFocusReason;
  webView_->setFocus(reason);
}
