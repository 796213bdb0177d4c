#pragma once

#include "screens/Core_WebView.h"

// A promotion's pages: the promotion's own session is handed over (no
// sign-in needed), then its start page shows; reaching its end address runs
// the data's successCallback, its fail address the failCallback.
class Core_WebView_PromotionView : public Core_WebView {
  Q_OBJECT
 public:
  explicit Core_WebView_PromotionView(QWidget* parent = nullptr);

  QString endUrl() const { return m_endUrl; }
  QString failUrl() const { return m_failUrl; }

 protected:
  void onViewActiveHandler() override;
  void loadPageAfterLoginUser() override;
  void onStageWebviewLocationChange(const QString& location) override;

 private:
  void finish(const QString& callbackKey);

  QString m_endUrl;
  QString m_failUrl;
  bool m_finished = false;
};
