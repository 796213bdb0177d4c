#pragma once

#include <QLabel>
#include <QPointer>

#include "framework/Button.h"
#include "kit/FilledRect.h"
#include "shell/Core_View.h"

// The confirmation after the application's own checkout: the order number
// and "Watch My Video Now", which opens the library of the bought kind (My
// Movies, My TV Shows or My Rentals by the data's `videoType`, with its menu
// entry highlighted). Data keys: `orderID` (shown when set and not empty),
// `videoType` (absent counts as a movie).
//
// Styles, each applied only when set: borderRadius, backgroundColor and
// backgroundAlpha (the background's fill), borderColor with borderWeight and
// borderAlpha (its stroke), padding (of the content). On a phone the content
// is never wider than the application less 40.
class Core_SuccessCheckoutView : public Core_View {
  Q_OBJECT
 public:
  static constexpr int MOBILE_SIDE_MARGIN = 40;

  explicit Core_SuccessCheckoutView(QWidget* parent = nullptr);

  int videoType() const { return m_videoType; }
  // The library view id and menu index of a video type; empty for another type.
  static QString libraryViewFor(int videoType, int* menuIndex = nullptr);

  FilledRect* bgContainer() const { return m_bgContainer; }
  QWidget* contentContainer() const { return m_contentContainer; }
  QLabel* lbOrderNo() const { return m_lbOrderNo; }
  Button* buttonWatchNow() const { return m_buttonWatchNow; }

 protected:
  void createChildren() override;
  virtual void createLayoutParts() {}
  void setParts(FilledRect* background, QWidget* content, QLabel* orderNumber, Button* watchNow);
  void onViewDeActiveHandler() override;
  virtual void onWatchNowButtonClick();

 private:
  void applyStyles();

  int m_videoType = 0;
  QPointer<FilledRect> m_bgContainer;
  QPointer<QWidget> m_contentContainer;
  QPointer<QLabel> m_lbOrderNo;
  QPointer<Button> m_buttonWatchNow;
};
