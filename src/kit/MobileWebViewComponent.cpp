/*
 * Keeps a native web view, a child of the window and not of this component, aligned with the
 * component's area. Setters only record the source, text and visibility; commitProperties makes
 * the view when needed and applies what is pending. The cover and the snapshot are children of the
 * component, so each takes the native view off when it goes up, as the view would otherwise lie
 * above it. Moves of the component or its ancestors lead to placeWebView, and dispose detaches the
 * view and deletes it later.
 */
#include "kit/MobileWebViewComponent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QMoveEvent>

#include <cmath>

#include "framework/ApplicationRoot.h"
#include "framework/BackKeyAdapter.h"
#include "framework/LayerHost.h"
#include "framework/BackKeyEvent.h"
#include "kit/NativeWebView.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/ProcessIndicator.h"
#include "kit/WebViewModule.h"

// The origin is rounded but not scaled, while the size is scaled and cut to whole pixels. An
// origin of (10.6, 20.2) and a size of 101 x 50 at ratio 1.5 give position (11, 20) and size 151 x
// 75.
QRect MobileWebViewComponent::viewPortFor(const QPointF& stageOrigin, const QSizeF& size,
                                          qreal densityRatio) {
  return QRect(QPoint(qRound(stageOrigin.x()), qRound(stageOrigin.y())),
               QSize(static_cast<int>(std::trunc(size.width() * densityRatio)),
                     static_cast<int>(std::trunc(size.height() * densityRatio))));
}

// Text with "<html" in it counts as a whole page and is used as it is; other text replaces each
// "[content]" in a copy of the wrapper.
QString MobileWebViewComponent::pageForText(const QString& text, const QString& wrapper) {
  if (text.contains(QLatin1String("<html"))) return text;
  QString page = wrapper;
  return page.replace(QLatin1String("[content]"), text);  // null text as empty
}

MobileWebViewComponent::MobileWebViewComponent(QWidget* parent) : Component(parent) {
  setFocusPolicy(Qt::NoFocus);
  // This signal reports focus changes of the whole application, so both widgets are tested against
  // the view. A move between two widgets inside the view emits nothing; only entering or leaving
  // it does.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    QWidget* view = nativeWidget();
    if (!view) return;
    const bool wasInside = old && (old == view || view->isAncestorOf(old));
    const bool isInside = now && (now == view || view->isAncestorOf(now));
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

// A profile is made with the engine loaded: asking the module for its object
// loads nothing more.
void MobileWebViewComponent::setProfile(QWebEngineProfile* profile) {
  WebViewModule* module = profile ? WebViewModule::instance() : nullptr;
  profile_ = module ? profile : nullptr;
  profileGuard_ = module ? module->profileObject(profile) : nullptr;
}

// The profile given to setProfile counts only while its guard is set; otherwise the module's
// shared profile is used, or null without the module.
QWebEngineProfile* MobileWebViewComponent::profile() const {
  if (profileGuard_) return profile_;
  WebViewModule* module = WebViewModule::instance();
  return module ? module->sharedProfile() : nullptr;
}

QWebEngineView* MobileWebViewComponent::webView() const { return native_ ? native_->view() : nullptr; }

QWidget* MobileWebViewComponent::nativeWidget() const { return native_ ? native_->widget() : nullptr; }

QWidget* MobileWebViewComponent::stage() const { return isOnStage() ? window() : nullptr; }

void MobileWebViewComponent::setWebView(QWebEngineView* view) {
  WebViewModule* module = view ? WebViewModule::instance() : nullptr;
  takeNativeView(module ? module->adoptView(view) : nullptr);
}

void MobileWebViewComponent::takeNativeView(NativeWebView* view) {
  native_ = view;
  // A view made while the cover or the snapshot stands in waits off the stage.
  if (view && !view->widget()->parentWidget() && stage() && !coverVisible_ && !snapshotVisible_)
    putWebViewOnStage();
}

// Loads nothing itself: of several addresses set before the next commit, only the last is loaded.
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
  return native_ ? native_->url().toString() : QString();
}

// Has no value without a native view. Off the stage there is no window to map to, so the position
// within the parent is used.
std::optional<QRect> MobileWebViewComponent::viewPort() const {
  if (!native_) return std::nullopt;
  const QWidget* s = stage();
  const QPointF origin = s ? QPointF(mapTo(s, QPoint(0, 0))) : QPointF(pos());
  return viewPortFor(origin, QSizeF(size()), devicePixelRatioF());
}

QString MobileWebViewComponent::title() const { return native_ ? native_->title() : QString(); }

bool MobileWebViewComponent::isHistoryBackEnabled() const { return native_ && native_->canGoBack(); }

bool MobileWebViewComponent::isHistoryForwardEnabled() const { return native_ && native_->canGoForward(); }

bool MobileWebViewComponent::isWebViewOnStage() const {
  const QWidget* view = nativeWidget();
  // isHidden tells whether the view itself was hidden, so the answer does not depend on the window
  // being shown.
  return view && stage() && view->parentWidget() == stage() && !view->isHidden();
}

// Makes the native view (loading the web view module on the first one);
// answers whether it loaded the source. What a pending commit is about to
// load is left to it, so nothing loads twice. Without the module there is no
// view, and the component says so as an error.
bool MobileWebViewComponent::createWebView() {
  WebViewModule* module = WebViewModule::instance();
  if (!module) {
    qWarning("No web view: %s", qPrintable(WebViewModule::loadError()));
    emit error(WebViewModule::loadError());
    return false;
  }
  NativeWebView* view = module->createView(profile());
  takeNativeView(view);
  // Connected before the load below, so that none of its signals is missed.
  connect(view, &NativeWebView::loadSucceeded, this, &MobileWebViewComponent::complete);
  connect(view, &NativeWebView::loadFailed, this, [this](const QString& message) {
    endOwnCover();
    emit error(message);
  });
  connect(view, &NativeWebView::locationChanging, this,
          [this](const QUrl& url) { emit locationChanging(url.toString()); });
  connect(view, &NativeWebView::urlChanged, this,
          [this](const QUrl& url) { emit locationChange(url.toString()); });
  placeWebView();
  if (autoLoad_ && !source_.isEmpty()) {
    // Cleared so that the commit which called this does not load the same address again.
    sourceChanged_ = false;
    view->load(QUrl(source_));
    return true;
  }
  if (!content_.isNull() && !contentChanged_) loadText(content_, mimeType_);
  return false;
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

// The text is sent as UTF-8 bytes, so a text type that names no charset gets one: "text/html"
// becomes "text/html;charset=UTF-8". Other types, and types with a charset, stay as given.
void MobileWebViewComponent::loadText(const QString& text, const QString& type) {
  if (!native_) return;
  QString mime = type.isEmpty() ? DEFAULT_MIME_TYPE : type;
  if (mime.startsWith(QLatin1String("text/")) && !mime.contains(QLatin1String("charset")))
    mime += QLatin1String(";charset=UTF-8");
  native_->setContent(text.toUtf8(), mime);
}

// An empty address loads the stored one. Unlike a commit, this loads even with autoLoad_ off. If
// the view has to be made first, createWebView may already load the source, and its answer
// prevents a second load here.
void MobileWebViewComponent::load(const QString& url) {
  if (!url.isEmpty()) {
    source_ = url;
    sourceChanged_ = false;
  }
  const bool loaded = !native_ && createWebView();
  if (!loaded && native_ && !source_.isEmpty()) native_->load(QUrl(source_));
}

void MobileWebViewComponent::loadString(const QString& text, const QString& type) {
  setContent(text);
  if (native_) loadText(pageForText(text, htmlWrapper_), type);
}

// The view comes first because every later step needs it; if it could not be made, those steps
// load and show nothing, and the next commit tries again. Each flag is cleared before its work, so
// a change made by a listener during that work stays pending for the following commit.
void MobileWebViewComponent::commitProperties() {
  if (!native_) createWebView();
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
    // With autoLoad_ off the address is only kept; a call of load with an empty address fetches it
    // later.
    if (native_ && autoLoad_ && !source_.isEmpty()) native_->load(QUrl(source_));
  }
}

// The view's parent is the window, so its position must be this component's corner in window
// coordinates, not its position within its own parent.
void MobileWebViewComponent::placeWebView() {
  QWidget* view = nativeWidget();
  if (!view) return;
  const QWidget* s = stage();
  const QPointF origin = s ? QPointF(mapTo(s, QPoint(0, 0))) : QPointF(pos());
  // Widget geometry is in logical pixels; the density ratio is Qt's to apply.
  view->setGeometry(viewPortFor(origin, QSizeF(size()), 1.0));
}

void MobileWebViewComponent::measure() { setMeasuredSize({DEFAULT_WIDTH, DEFAULT_HEIGHT}); }

void MobileWebViewComponent::updateDisplayList(int width, int height) {
  // No layout holds the cover or the snapshot label, so they take the component's size here.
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
  // A new parent while on the stage means another chain of ancestors to watch and probably another
  // place.
  if (event->type() == QEvent::ParentChange && isOnStage()) {
    trackAncestors(true);
    placeWebView();
  }
  return handled;
}

// Only reacts to the ancestor's event and hands it on to the base; nothing is consumed here.
bool MobileWebViewComponent::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeWebView();
  return Component::eventFilter(watched, event);
}

void MobileWebViewComponent::moveEvent(QMoveEvent* event) {
  Component::moveEvent(event);
  placeWebView();
}

// Only marks the change, because whether the native view shows also depends on the cover and the
// snapshot; commitProperties weighs them together.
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
  if (QWidget* view = nativeWidget()) {
    view->hide();
    // Without a parent the view is not destroyed with the window and can be put on a stage again.
    view->setParent(nullptr);
  }
}

void MobileWebViewComponent::putWebViewOnStage() {
  QWidget* s = stage();
  QWidget* view = nativeWidget();
  if (!view || !s) return;
  // Changing the parent hides a widget in Qt, so show has to come afterwards. The geometry is set
  // in between, so that the view does not appear at an old place first.
  if (view->parentWidget() != s) view->setParent(s);
  placeWebView();
  view->show();
  view->raise();
  // Above the application's screens, never above its layers (the alert, the
  // busy overlay, the popups): they go back on top.
  if (auto* root = qobject_cast<ApplicationRoot*>(s)) root->layers()->restack();
}

// The view keeps its parent and is merely hidden, which is why isWebViewOnStage tests both.
void MobileWebViewComponent::takeWebViewOffStage() {
  if (QWidget* view = nativeWidget()) view->hide();
}

void MobileWebViewComponent::hideWebView() { takeWebViewOffStage(); }

void MobileWebViewComponent::showWebView() { putWebViewOnStage(); }

void MobileWebViewComponent::stop() {
  if (native_) native_->stop();
}

// The member is cleared and the signals are disconnected before the view is touched, so nothing
// set off by hiding it comes back to a view on its way out. A second call finds no view; a later
// commit or load makes a new one.
void MobileWebViewComponent::dispose() {
  if (NativeWebView* native = native_) {
    native_ = nullptr;
    native->disconnect(this);
    QWidget* view = native->widget();
    view->hide();
    view->setParent(nullptr);
    // A dispose from inside one of the view's own signals (or a screen
    // destroyed there) must not delete it under its feet.
    view->deleteLater();
  }
  // A cover left up would leave its modal overlay with no owner: both go.
  endOwnCover();
}

// The picture is taken before the native view is hidden, and the label is already in place when it
// goes. A snapshot that is still up is removed first, so listeners then hear false before true.
QPixmap MobileWebViewComponent::takeSnapshot() {
  removeSnapshot();
  const std::optional<QRect> port = viewPort();
  const QSize pictureSize = port ? port->size() : size();
  // At least 1 x 1, because a null pixmap cannot be painted on and removeSnapshot takes a null one
  // to mean that there is no snapshot.
  snapshotData_ = QPixmap(pictureSize.expandedTo(QSize(1, 1)));
  snapshotData_.fill(QColor::fromRgb(COVER_COLOR));
  drawViewPortToBitmapData(snapshotData_);
  snapshotLabel_ = new QLabel(this);
  snapshotLabel_->setObjectName(QStringLiteral("webViewBitmap"));
  // The picture is in device pixels and the label in logical ones, so it is scaled to fit: at
  // ratio 2, a picture 200 wide fills a label 100 wide.
  snapshotLabel_->setScaledContents(true);
  snapshotLabel_->setPixmap(snapshotData_);
  snapshotLabel_->setGeometry(QRect(QPoint(0, 0), size()));
  snapshotLabel_->show();
  // The new label lies above its older siblings, so a cover already up has to be raised over it.
  if (cover_) cover_->raise();
  takeWebViewOffStage();
  snapshotVisible_ = true;
  emit snapshotModeChanged(true);
  return snapshotData_;
}

// Leaves the native view where it is: setSnapshotMode brings it back itself, while leaving the
// stage must not. The flag changes before the signal, so a listener already reads the new state.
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
    // The view returns before the picture goes, so the area is not bare in between.
    putWebViewOnStage();
    removeSnapshot();
  }
}

void MobileWebViewComponent::drawViewPortToBitmapData(QPixmap& target) const {
  if (!native_) return;
  const QPixmap picture = native_->widget()->grab();
  if (picture.isNull()) return;  // the plain fill stays
  QPainter painter(&target);
  // Drawing into the full target rectangle scales the grabbed picture when the sizes differ.
  painter.drawPixmap(target.rect(), picture);
}

QWidget* MobileWebViewComponent::addCover() {
  // Takes down an earlier cover, so there is at most one.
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
  // Remembered so that endOwnCover can tell whether the overlay now in place is the one shown
  // here.
  ownOverlay_ = ProcessIndicator::view();
  coverVisible_ = true;
  emit coverVisibleChanged(true);
  return cover_;
}

// Closes the busy overlay whatever it shows by now, whereas endOwnCover first checks that it is
// still this component's. The signal is sent only when the cover counted as visible.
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
  const QWidget* view = nativeWidget();
  if (!navigationSupport_ || !view) return false;
  if (addKeyHandlerToStage_) return isOnStage();
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == view || view->isAncestorOf(focus));
}

void MobileWebViewComponent::onBackKey(BackKeyEvent* event) {
  // hearsKeys is true only with a view, so native_ needs no test of its own. When the page has no
  // history to go back to, the event stays unclaimed and keeps its default effect.
  if (!hearsKeys() || !native_->canGoBack()) return;
  native_->back();
  event->preventDefault();
}

void MobileWebViewComponent::onKey(QKeyEvent* event) {
  if (event->key() != Qt::Key_Forward || !hearsKeys()) return;
  if (native_->canGoForward()) native_->forward();
}

void MobileWebViewComponent::historyBack() {
  if (native_) native_->back();
}

void MobileWebViewComponent::historyForward() {
  if (native_) native_->forward();
}

void MobileWebViewComponent::reload() {
  if (native_) native_->reload();
}

// "top" gives focus as if it came by Tab and "bottom" as if by Shift+Tab; any other direction
// passes a neutral reason.
void MobileWebViewComponent::assignFocus(const QString& direction) {
  if (!native_) return;
  Qt::FocusReason reason = Qt::OtherFocusReason;
  if (direction == QLatin1String("top")) reason = Qt::TabFocusReason;
  if (direction == QLatin1String("bottom")) reason = Qt::BacktabFocusReason;
  native_->widget()->setFocus(reason);
}
