#pragma once

#include "kit/NativeWebView.h"

class QWebEngineLoadingInfo;
class QWebEngineView;

// A QWebEngineView seen through NativeWebView; a child of the view.
class QtNativeWebView : public NativeWebView {
  Q_OBJECT
 public:
  // The native view of view, made on first ask.
  static QtNativeWebView* of(QWebEngineView* view);

  QWidget* widget() const override;
  QWebEngineView* view() const override { return view_; }
  QUrl url() const override;
  QString title() const override;
  bool canGoBack() const override;
  bool canGoForward() const override;
  void load(const QUrl& url) override;
  void setContent(const QByteArray& data, const QString& mimeType) override;
  void back() override;
  void forward() override;
  void reload() override;
  void stop() override;

 private:
  explicit QtNativeWebView(QWebEngineView* view);
  void onLoadingChanged(const QWebEngineLoadingInfo& info);

  QWebEngineView* view_;
};
