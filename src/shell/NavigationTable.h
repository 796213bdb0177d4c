#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// The navigation tables as plain functions: a menu index to a view id with its
// data, a view id to a screen class with the stack mode and the data the view
// controller fills in, and the tablet highlight of section heads. Everything
// the tables read from the rest of the application comes in through
// NavigationInputs, so the tables are tested without screens or services.
class NavigationTable {
 public:
  // What the tables depend on at the moment of a navigation.
  struct Inputs {
    bool isMobile = false;
    bool signedIn = false;
    bool checkoutWebviewEnabled = true;
    // The service-information text stored under a key of the service sections
    // document; a null string when the key is missing.
    std::function<QString(const QString&)> serviceInfo;
    // Shop pages.
    QString shoppingCartLink;
    QString registerLink;
    QString helpLink;
    QString updateBillingAddressLink;
    // Catalogue sections and endpoints of the backend.
    QString watchMoviesPath;      // "/watch-movies/"
    QString newReleaseMoviePath;  // "index/getNewReleaseMovie/"
    QString popularMoviesPath;    // "/watch-movies/most-popular/"
    QString kidzPath;             // "/ryvkidz/" unless the service sections say otherwise
    QString watchTvPath;          // "/watch-tv/"
    QString newReleaseTvPath;     // "index/getNewReleaseTvSeries/"
    QString popularTvPath;        // "/watch-tv/most-popular/"
  };

  // One value the controller writes into a screen's data.
  struct Fill {
    QString key;
    QVariant value;
    bool keepIfGiven = false;  // a value the caller gave under the key stays
    QString copyFromKey;       // when set, the value is the caller's value under this key
  };

  // Where a view id leads.
  struct Route {
    QString screenClass;
    bool replaceStack = false;
    QList<Fill> fills;
    bool isFallback = false;  // the id is not in the table: home pushed on top
  };

  // A menu index turned into a destination. An index without an entry (the
  // section heads 1, 5, 10, 14, or anything unknown) has an empty view id.
  struct MenuTarget {
    QString viewId;
    QVariantMap data;
  };

  NavigationTable() = delete;

  static MenuTarget targetForMenuIndex(int index, const Inputs& in);
  static Route routeForView(const QString& viewId, const Inputs& in);
  // Applies a route's fills to a data map: the controller's values overwrite
  // the caller's except those kept if given; other keys stay.
  static void applyFills(const QList<Fill>& fills, QVariantMap& data);
  // On a tablet an entry below a section head is highlighted through its head.
  static int tabletHighlightIndex(int index);
  // Every screen class the tables can choose (phone and tablet, both checkout
  // forms), each once.
  static QStringList allScreenClasses();
  // A class that some view id opens by replacing the whole stack (home, the
  // lists, search, sign-in, the user's page, the order-complete page).
  static bool isSectionScreenClass(const QString& screenClass);
};
