/*
 * Converts a product detail answer to a record of TYPE_MOVIES and pushes the movie details view
 * with that record under "info".
 */
#include "screens/Core_WebsiteItem_Movie.h"

#include <QJsonObject>

#include "shell/AIRAppUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

RYV_REGISTER_SCREEN(Core_WebsiteItem_Movie)

Core_WebsiteItem_Movie::Core_WebsiteItem_Movie(QWidget* parent) : Core_DefaultWebsite_View(parent) {}

void Core_WebsiteItem_Movie::onGettingProductDetailCompleteEvent(const QJsonValue& answer) {
  Core_DefaultWebsite_View::onGettingProductDetailCompleteEvent(answer);
  const DigitalItemPtr record = AIRAppUtils::convertToDigitalItem(answer.toObject(), AIRAppUtils::TYPE_MOVIES);
  // An answer that gives no record opens nothing; one that is not an object arrives in the
  // conversion as an empty object.
  if (!record) return;
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIE_DETAILS, ViewData::create({{"info", QVariant::fromValue(record)}}));
}
