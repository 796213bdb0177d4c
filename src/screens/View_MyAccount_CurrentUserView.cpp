/*
 * Builds the signed-in account page. The constructor sets the title; createLayoutParts centres a
 * width-limited scroll area, fills it with the user name and three buttons, and gives those four
 * widgets to the base class through setParts. smallScreenScrollerWidth decides by plain arithmetic
 * whether a phone needs a narrower scroller, and as a static function it can be called without a
 * screen.
 */
#include "screens/View_MyAccount_CurrentUserView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "framework/Button.h"
#include "framework/StyleReader.h"
#include "screens/AccountFormParts.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ScreenRegistry.h"

View_MyAccount_CurrentUserView::View_MyAccount_CurrentUserView(QWidget* parent)
    : Core_MyAccount_CurrentUserView(parent) {
  setTitle(TITLE);
}

std::optional<int> View_MyAccount_CurrentUserView::smallScreenScrollerWidth(bool phone, int scrollerMaxWidth,
                                                                           int appWidth) {
  // On a phone with a largest width of 560, an appWidth of 400 gives 360, while 560 or more gives
  // none because the scroller then fits as it is.
  if (!phone || scrollerMaxWidth <= appWidth) return std::nullopt;
  return appWidth - 40;
}

void View_MyAccount_CurrentUserView::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(s.padding(QStringLiteral("formPadding")).margins());
  m_scroller = new QScrollArea(this);
  m_scroller->setObjectName(QStringLiteral("scroller"));
  m_scroller->setFrameShape(QFrame::NoFrame);
  m_scroller->setWidgetResizable(true);
  m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroller->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  m_scroller->setMaximumWidth(s.integerNonZero(QStringLiteral("scrollerMaxWidth"), 560));
  // maximumWidth() reads back the limit set just above, so that call has to come first.
  if (const auto width = smallScreenScrollerWidth(MobileUtils::isMobile(), m_scroller->maximumWidth(),
                                                  AIRAppUtils::appWidth())) {
    m_scroller->setMaximumWidth(*width);
    // Adds the small-screen name to those already set; with none set, trimmed() removes the
    // leading space.
    setStyleName((styleName() + QLatin1Char(' ') + SMALL_SCREEN_STYLE).trimmed());
  }
  AccountFormParts::centre(outer, m_scroller);

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("accountContent"));
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(s.integerNonZero(QStringLiteral("formGap"), 14));
  column->addWidget(AccountFormParts::label(content, s, QStringLiteral("caption"), QStringLiteral("Signed in as")));
  // Left empty here; the base class gets the label in setParts.
  QLabel* username = AccountFormParts::label(content, s, QStringLiteral("heading"), QString());
  username->setObjectName(QStringLiteral("usernameLabel"));
  column->addWidget(username);
  column->addSpacing(8);
  Button* payment = AccountFormParts::button(content, QStringLiteral("updateCreditCardButton"),
                                             QStringLiteral("Payment Details"), QStringLiteral("accountButton"));
  column->addWidget(payment);
  column->addWidget(AccountFormParts::label(
      content, s, QStringLiteral("caption"),
      QStringLiteral("Refresh the licences of your downloaded titles when they no longer play offline.")));
  Button* reset = AccountFormParts::button(content, QStringLiteral("resetLicenseButton"),
                                           QStringLiteral("Refresh Offline Licences"),
                                           QStringLiteral("accountSecondaryButton"));
  column->addWidget(reset);
  column->addSpacing(8);
  Button* signOut = AccountFormParts::button(content, QStringLiteral("signOutButton"), QStringLiteral("Sign Out"),
                                             QStringLiteral("accountSecondaryButton"));
  column->addWidget(signOut);
  column->addStretch(1);
  // The scroll area takes ownership of content, which was made without a parent.
  m_scroller->setWidget(content);
  // The order here isn't the one on screen: sign out comes before reset and payment. All three are
  // Button pointers, so the compiler wouldn't notice a swap.
  setParts(username, signOut, reset, payment);
}

RYV_REGISTER_SCREEN(View_MyAccount_CurrentUserView)
