#include "screens/Core_SuccessCheckoutView.h"

#include <QLayout>

#include "services/AIRMessageUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_SuccessCheckoutView::Core_SuccessCheckoutView(QWidget* parent) : Core_View(parent) {}

QString Core_SuccessCheckoutView::libraryViewFor(int videoType, int* menuIndex) {
  int index = -1;
  QString view;
  switch (videoType) {
    case AIRAppUtils::TYPE_MOVIES:
      view = ViewsUtils::VIEW_ACCESS_MY_MOVIE;
      index = ViewsUtils::INDEX_MY_MOVIE;
      break;
    case AIRAppUtils::TYPE_TV_SHOWS:
      view = ViewsUtils::VIEW_ACCESS_MY_TV_SHOW;
      index = ViewsUtils::INDEX_MY_TV_SHOW;
      break;
    case AIRAppUtils::TYPE_RENTALS:
      view = ViewsUtils::VIEW_ACCESS_MY_RENTALS;
      index = ViewsUtils::INDEX_MY_RENTAL;
      break;
    default:
      break;
  }
  if (menuIndex) *menuIndex = index;
  return view;
}

void Core_SuccessCheckoutView::setParts(FilledRect* background, QWidget* content, QLabel* orderNumber,
                                        Button* watchNow) {
  m_bgContainer = background;
  m_contentContainer = content;
  m_lbOrderNo = orderNumber;
  m_buttonWatchNow = watchNow;
}

void Core_SuccessCheckoutView::createChildren() {
  Core_View::createChildren();
  createLayoutParts();
  if (data()) {
    const QVariant type = data()->value(QStringLiteral("videoType"));
    m_videoType = type.isValid() && !type.isNull() ? type.toInt() : AIRAppUtils::TYPE_MOVIES;
  }
  if (m_contentContainer && MobileUtils::isMobile())
    m_contentContainer->setMaximumWidth(qMax(0, AIRAppUtils::appWidth() - MOBILE_SIDE_MARGIN));
  applyStyles();
  const QString order = data() ? data()->value(QStringLiteral("orderID")).toString() : QString();
  if (m_lbOrderNo && !order.isEmpty()) m_lbOrderNo->setText(order);
  if (m_buttonWatchNow) {
    m_buttonWatchNow->setLabel(AIRMessageUtils::WATCH_NOW);
    connect(m_buttonWatchNow, &Button::clicked, this, [this] { onWatchNowButtonClick(); });
  }
}

void Core_SuccessCheckoutView::applyStyles() {
  const StyleReader s = styles();
  if (m_bgContainer) {
    if (s.has(QStringLiteral("borderRadius"))) m_bgContainer->setRadius(s.number(QStringLiteral("borderRadius")));
    if (s.has(QStringLiteral("backgroundColor"))) {
      m_bgContainer->setFillColor(s.color(QStringLiteral("backgroundColor")));
      if (s.has(QStringLiteral("backgroundAlpha"))) m_bgContainer->setFillAlpha(s.alpha(QStringLiteral("backgroundAlpha")));
    }
    if (s.has(QStringLiteral("borderColor"))) {
      m_bgContainer->setStrokeColor(s.color(QStringLiteral("borderColor")));
      if (s.has(QStringLiteral("borderWeight"))) m_bgContainer->setStrokeWeight(s.number(QStringLiteral("borderWeight")));
      if (s.has(QStringLiteral("borderAlpha"))) m_bgContainer->setStrokeAlpha(s.alpha(QStringLiteral("borderAlpha")));
    }
  }
  if (m_contentContainer && m_contentContainer->layout() && s.has(QStringLiteral("padding")))
    m_contentContainer->layout()->setContentsMargins(s.padding(QStringLiteral("padding")).margins());
}

void Core_SuccessCheckoutView::onWatchNowButtonClick() {
  int index = -1;
  const QString view = libraryViewFor(m_videoType, &index);
  if (view.isEmpty()) return;
  ViewController::pushViewWithData(view, nullptr, index);
}

void Core_SuccessCheckoutView::onViewDeActiveHandler() {
  if (m_buttonWatchNow) disconnect(m_buttonWatchNow, &Button::clicked, this, nullptr);
  Core_View::onViewDeActiveHandler();
}
