#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QList>
#include <QUrl>

#include "framework/Component.h"

#include <optional>

class BackKeyEvent;
class QKeyEvent;
class QLabel;
class NativeWebView;
class QWebEngineProfile;
class QWebEngineView;
class ProcessIndicatorView;

// Shows a web page inside the application. The native web view is not one of
// the component's children: it is a child of the component's top-level
// window (the stage), raised above everything at the component's rectangle
// (its view port), so nothing of the application draws over it. The component
// keeps it there, re-dispatches its events as its own, and offers two ways to
// get it out of the way while still showing something: a snapshot (a still
// picture of the page stands in for it) and a loading cover (a dim rectangle
// plus the busy overlay with "Loading..." until the owner lifts it).
// The web engine itself is in the web view module (WebViewModule), loaded
// when the first component makes its native view: a start that shows no web
// page maps none of Qt WebEngine.
class MobileWebViewComponent : public Component {
  Q_OBJECT
  Q_PROPERTY(bool isSnapshotVisible READ snapshotMode NOTIFY snapshotModeChanged)
  Q_PROPERTY(bool isCoverVisible READ coverVisible NOTIFY coverVisibleChanged)
  Q_PROPERTY(bool isWebViewFinallyCompleted READ isWebViewLoadingCompleted WRITE
                 setIsWebViewLoadingCompleted NOTIFY isWebViewLoadingCompletedChanged)

 public:
  static inline const QString DEFAULT_HTML_WRAPPER =
      QStringLiteral("<!DOCTYPE HTML><html><body>[content]</body></html>");
  static inline const QString DEFAULT_MIME_TYPE = QStringLiteral("text/html");
  static inline const QString LOADING_MESSAGE = QStringLiteral("Loading...");
  // The fill of the loading cover and of a snapshot that could not be drawn.
  static constexpr QRgb COVER_COLOR = 0x151515;
  static constexpr qreal COVER_ALPHA = 0.2;
  static constexpr int DEFAULT_WIDTH = 480;
  static constexpr int DEFAULT_HEIGHT = 320;
  static constexpr int MIN_WIDTH = 120;
  static constexpr int MIN_HEIGHT = 160;

  // The native view's rectangle for a component at stageOrigin of the given
  // size: the origin rounded, the size times densityRatio truncated.
  static QRect viewPortFor(const QPointF& stageOrigin, const QSizeF& size, qreal densityRatio);
  // The page shown for text: text containing "<html" unchanged, other text
  // (null as empty) put into wrapper in place of "[content]".
  static QString pageForText(const QString& text, const QString& wrapper);

  explicit MobileWebViewComponent(QWidget* parent = nullptr);
  ~MobileWebViewComponent() override;

  // The profile the native view is made with (the application's one
  // off-the-record profile, WebViewModule::sharedProfile, when none is set).
  // Takes effect when the next native view is made.
  void setProfile(QWebEngineProfile* profile);
  QWebEngineProfile* profile() const;

  QWebEngineView* webView() const;
  // Takes the view; when the view has no stage and the component has one, it
  // goes on the component's stage.
  void setWebView(QWebEngineView* view);

  QString source() const { return source_; }
  void setSource(const QString& url);
  QString content() const { return content_; }
  void setContent(const QString& text);
  QString htmlWrapper() const { return htmlWrapper_; }
  void setHtmlWrapper(const QString& wrapper) { htmlWrapper_ = wrapper; }
  bool autoLoad() const { return autoLoad_; }
  void setAutoLoad(bool value) { autoLoad_ = value; }
  QString mimeType() const { return mimeType_; }
  void setMimeType(const QString& type) { mimeType_ = type; }
  // Back and forward keys move in the page history: the keys that reach the
  // native view, or with addKeyHandlerToStage every key at the stage while
  // the component is on it.
  bool navigationSupport() const { return navigationSupport_; }
  void setNavigationSupport(bool on) { navigationSupport_ = on; }
  bool addKeyHandlerToStage() const { return addKeyHandlerToStage_; }
  void setAddKeyHandlerToStage(bool on) { addKeyHandlerToStage_ = on; }
  bool isWebViewLoadingCompleted() const { return finallyCompleted_; }
  void setIsWebViewLoadingCompleted(bool value);

  // Null without a native view.
  QString location() const;
  std::optional<QRect> viewPort() const;
  QString title() const;
  bool isHistoryBackEnabled() const;
  bool isHistoryForwardEnabled() const;

  bool snapshotMode() const { return snapshotVisible_; }
  void setSnapshotMode(bool on);
  bool coverVisible() const { return coverVisible_; }
  void setCoverVisible(bool on);
  QPixmap snapshotBitmapData() const { return snapshotData_; }
  QLabel* webViewBitmap() const { return snapshotLabel_; }
  QWidget* coverShape() const { return cover_; }
  // Whether the native view is on the stage and showing.
  bool isWebViewOnStage() const;

  void load(const QString& url = QString());
  void loadString(const QString& text, const QString& type = DEFAULT_MIME_TYPE);
  QPixmap takeSnapshot();
  void removeSnapshot();
  QWidget* addCover();
  void hideWebView();
  void showWebView();
  void stop();
  void dispose();
  // Handed to the native view; nothing without one.
  void historyBack();
  void historyForward();
  void reload();
  void assignFocus(const QString& direction = QStringLiteral("none"));
  void drawViewPortToBitmapData(QPixmap& target) const;

  QSize minimumSizeHint() const override { return {MIN_WIDTH, MIN_HEIGHT}; }
  // The framework's visibility; the next commit also puts the native view on
  // or off the stage.
  void setVisible(bool visible) override;

 signals:
  void complete();
  void locationChange(const QString& location);
  void locationChanging(const QString& location);
  void error(const QString& message);
  void webViewFocusIn();
  void webViewFocusOut();
  void snapshotModeChanged(bool visible);
  void coverVisibleChanged(bool visible);
  void isWebViewLoadingCompletedChanged(bool value);

 protected:
  void commitProperties() override;
  void measure() override;
  void updateDisplayList(int width, int height) override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QWidget* stage() const;
  bool createWebView();
  void takeNativeView(NativeWebView* view);
  void putWebViewOnStage();
  void takeWebViewOffStage();
  void takeCoverDown();
  void loadText(const QString& text, const QString& type);
  void endOwnCover();
  void placeWebView();
  void trackAncestors(bool on);
  bool hearsKeys() const;
  void onBackKey(BackKeyEvent* event);
  void onKey(QKeyEvent* event);

  // The widget of the native view, or null.
  QWidget* nativeWidget() const;

  QPointer<NativeWebView> native_;
  QWebEngineProfile* profile_ = nullptr;
  // The profile's object: a profile deleted since is no longer used.
  QPointer<QObject> profileGuard_;
  QString source_;
  QString content_;
  QString htmlWrapper_ = DEFAULT_HTML_WRAPPER;
  bool autoLoad_ = true;
  QString mimeType_ = DEFAULT_MIME_TYPE;
  bool snapshotVisible_ = false;
  QPixmap snapshotData_;
  QLabel* snapshotLabel_ = nullptr;
  bool coverVisible_ = false;
  QWidget* cover_ = nullptr;
  bool finallyCompleted_ = false;
  // The containers whose moves and resizes move the native view.
  QList<QPointer<QWidget>> trackedAncestors_;
  bool navigationSupport_ = false;
  bool addKeyHandlerToStage_ = false;
  bool visibilityChanged_ = false;
  bool contentChanged_ = false;
  bool sourceChanged_ = false;
  // The busy overlay our cover showed, to tell it from one shown since (a
  // guarded pointer: a later overlay may take the memory of ours).
  QPointer<ProcessIndicatorView> ownOverlay_;
};
