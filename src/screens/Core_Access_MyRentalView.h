#pragma once

#include "screens/Core_AccessView.h"

// My Rentals ("accessMyRentalsView"): the account's rented movies, in the
// library's order, with their remaining times ("Expired" when up). Nothing
// comes from the device. A tap plays a rental; a tap on the screen's warning
// opens All Movies.
class Core_Access_MyRentalView : public Core_AccessView {
  Q_OBJECT
 public:
  explicit Core_Access_MyRentalView(QWidget* parent = nullptr);

  // The items with a remaining rental time, in their order.
  static QList<DigitalItemPtr> rentalsOf(const QList<DigitalItemPtr>& items);

 protected:
  void startLoadingData() override;
  void onGettingLibraryListDataComplete(const QJsonValue& data) override;
  void onPlayingEvent(const AccessEvent& event) override;
  void onWarningMessageClick() override { openAllTitles(false); }
};
