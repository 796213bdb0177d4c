#pragma once

#include <QPointer>

#include <optional>

#include "screens/Core_MyAccount_CurrentUserView.h"

#include <QScrollArea>

// The signed-in viewer's page layout ("currentUserView"): title "My
// Account", the user name and the three action buttons in a scroller at most
// the style scrollerMaxWidth wide. On a phone narrower than that the scroller
// is the application's width less 40 and the screen takes the style name
// "smallScreenMobile".
class View_MyAccount_CurrentUserView : public Core_MyAccount_CurrentUserView {
  Q_OBJECT
 public:
  inline static const QString TITLE = QStringLiteral("My Account");
  inline static const QString SMALL_SCREEN_STYLE = QStringLiteral("smallScreenMobile");

  explicit View_MyAccount_CurrentUserView(QWidget* parent = nullptr);

  QScrollArea* scroller() const { return m_scroller; }
  // The scroller's new largest width on a phone narrower than its largest
  // width (application width less 40); none otherwise.
  static std::optional<int> smallScreenScrollerWidth(bool phone, int scrollerMaxWidth, int appWidth);

 protected:
  void createLayoutParts() override;

 private:
  QPointer<QScrollArea> m_scroller;
};
