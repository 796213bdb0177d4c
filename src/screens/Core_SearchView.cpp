#include "screens/Core_SearchView.h"

#include <QJsonArray>
#include <QJsonObject>

#include "kit/DynamicContentList.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "shell/AIRAppUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

RYV_REGISTER_SCREEN(Core_SearchView)

Core_SearchView::Core_SearchView(QWidget* parent) : Core_DefaultWebsite_View(parent) {}

QString Core_SearchView::validSearchInput(const QString& input) {
  QString text = input;
  const qsizetype plus = text.indexOf(QLatin1Char('+'));
  if (plus >= 0) text.remove(plus, 1);
  return text;
}

QString Core_SearchView::searchEndpoint(const QString& input) {
  return DataService::API_SEARCH_BY_NAME + QStringLiteral("?q=") + validSearchInput(input);
}

void Core_SearchView::createChildren() {
  Core_DefaultWebsite_View::createChildren();
  m_isCallingAjaxHandler = false;
  const QString input = data() ? data()->value(QStringLiteral("searchInput")).toString() : QString();
  setTitleWithSearchData(input);
  m_serviceDataName = searchEndpoint(input);
}

void Core_SearchView::setTitleWithSearchData(const QString& text) {
  setTitle(QStringLiteral("Search for '%1'").arg(text));
}

void Core_SearchView::onGettingAPIItemListData(const QJsonValue& answer) {
  if (answer.isArray() && !answer.toArray().isEmpty()) {
    Core_DefaultWebsite_View::onGettingAPIItemListData(answer);
    return;
  }
  ProcessIndicator::close();
  setStyleName(SEARCH_NOT_FOUND_STYLE);
  showWarningScreen(AIRMessageUtils::SEARCH_NOT_FOUND);
}

void Core_SearchView::onGettingProductDetailCompleteEvent(const QJsonValue& answer) {
  Core_DefaultWebsite_View::onGettingProductDetailCompleteEvent(answer);
  const DigitalItemPtr record = AIRAppUtils::convertToDigitalItem(answer.toObject());
  if (!record) return;
  const QString view = record->videoType() == AIRAppUtils::TYPE_MOVIES ? ViewsUtils::VIEW_MOVIE_DETAILS
                                                                         : ViewsUtils::VIEW_TV_SHOW_DETAILS;
  ViewController::pushViewWithData(view, ViewData::create({{"info", QVariant::fromValue(record)}}));
}
