/*
 * Asks for the account's library through the base class and keeps the entries that carry a
 * remaining rental time. The answer comes back in onGettingLibraryListDataComplete, and a tile's
 * tap arrives as a playing event that opens the player.
 */
#include "screens/Core_Access_MyRentalView.h"

#include <QJsonArray>

#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"

RYV_REGISTER_SCREEN(Core_Access_MyRentalView)

Core_Access_MyRentalView::Core_Access_MyRentalView(QWidget* parent) : Core_AccessView(parent) {}

void Core_Access_MyRentalView::startLoadingData() {
  if (!NetworkUtils::isOnline()) {
    showWarningScreen(AIRMessageUtils::NO_INTERNET);
    return;
  }
  startingLoadingLibraryData(DataService::API_USER_MOVIE_LIST, AIRMessageUtils::LOADING_LIBRARY_RENTALS);
}

// "Expired" is a non-empty text too, so rentals whose time is up stay in the list.
QList<DigitalItemPtr> Core_Access_MyRentalView::rentalsOf(const QList<DigitalItemPtr>& items) {
  QList<DigitalItemPtr> rentals;
  for (const DigitalItemPtr& item : items)
    if (item && !item->rentalRemainingTime().isEmpty()) rentals.append(item);
  return rentals;
}

void Core_Access_MyRentalView::onGettingLibraryListDataComplete(const QJsonValue& answer) {
  Core_AccessView::onGettingLibraryListDataComplete(answer);
  const QList<DigitalItemPtr> rentals = rentalsOf(AIRAppUtils::convertToDigitalItemList(answer.toArray()));
  // An answer that is not an array converts to an empty one and so ends in this warning too.
  if (rentals.isEmpty()) {
    showWarningScreen(AIRMessageUtils::EMPTY_MY_RENTAL);
    return;
  }
  pushMoreDataToDataProvider(rentals);
}

void Core_Access_MyRentalView::onPlayingEvent(const AccessEvent& event) {
  if (event.itemData()) ViewController::pushPlayerViewAndStartPlaying(event.itemData());
}
