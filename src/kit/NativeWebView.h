#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QByteArray;
class QWebEngineView;
class QWidget;

// One native web view as the web view module hands it out: the widget to
// place on the stage, its page's navigation and what the page tells. Made by
// WebViewModule; it is a child of its widget and goes with it.
class NativeWebView : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~NativeWebView() override = default;

  virtual QWidget* widget() const = 0;
  virtual QWebEngineView* view() const = 0;
  virtual QUrl url() const = 0;
  virtual QString title() const = 0;
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  virtual void load(const QUrl& url) = 0;
  virtual void setContent(const QByteArray& data, const QString& mimeType) = 0;
  virtual void back() = 0;
  virtual void forward() = 0;
  virtual void reload() = 0;
  virtual void stop() = 0;

 signals:
  void loadSucceeded();
  void loadFailed(const QString& message);
  void urlChanged(const QUrl& url);
  // A main-frame navigation that is about to happen.
  void locationChanging(const QUrl& url);
};
