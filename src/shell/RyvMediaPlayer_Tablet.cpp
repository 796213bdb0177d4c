/*
 * Loads the embedded configuration documents and builds the entries of the tablet and phone menus.
 * The menus are nested lists of maps made by two small helpers, entry() for a single line and
 * section() for a line with a submenu. The constructor fills the base class's start-up first and
 * then stores documents and menus in members, whichever device it runs on.
 */
#include "shell/RyvMediaPlayer_Tablet.h"

#include "services/XmlRecordDecoder.h"
#include "shell/ViewsUtils.h"

namespace {
// The loginRequired key is added only when it is true, so a reader has to take a missing key as
// false. entry("Home", ViewsUtils::INDEX_HOME, "menuHome") therefore has three keys, while each
// library entry has four.
QVariantMap entry(const QString& label, int index, const QString& styleName, bool loginRequired = false) {
  QVariantMap record{{"label", label}, {"index", index}, {"styleName", styleName}};
  if (loginRequired) record.insert(QStringLiteral("loginRequired"), true);
  return record;
}

QVariantMap section(const QString& label, int index, const QString& styleName, const QVariantList& items,
                    bool loginRequired = false) {
  // A section is an ordinary entry with its own index, so its head can be selected as well as its
  // children.
  QVariantMap record = entry(label, index, styleName, loginRequired);
  record.insert(QStringLiteral("subMenuItems"), items);
  return record;
}

QVariantList libraryItems() {
  return {entry("My Movies", ViewsUtils::INDEX_MY_MOVIE, "menuMyMovies", true),
          entry("My TV Shows", ViewsUtils::INDEX_MY_TV_SHOW, "menuMyTVShows", true),
          entry("My Rentals", ViewsUtils::INDEX_MY_RENTAL, "menuMyRentals", true)};
}

QVariantList movieItems() {
  return {entry("All Movies", ViewsUtils::INDEX_MOVIES_ALL, "menuMoviesAll"),
          entry("New Releases", ViewsUtils::INDEX_MOVIES_NEW_RELEASE, "menuMoviesNew"),
          entry("Most Popular", ViewsUtils::INDEX_MOVIES_MOST_POPULAR, "menuMoviesPopular"),
          entry("Kids", ViewsUtils::INDEX_MOVIES_RYV_KIDZ, "menuMoviesKids")};
}

QVariantList tvItems() {
  return {entry("All TV Shows", ViewsUtils::INDEX_TV_SHOWS_ALL, "menuTVShowsAll"),
          entry("New Releases", ViewsUtils::INDEX_TV_SHOWS_NEW_RELEASE, "menuTVShowsNew"),
          entry("Most Popular", ViewsUtils::INDEX_TV_SHOWS_MOST_POPULAR, "menuTVShowsPopular")};
}
}  // namespace

RyvMediaPlayer_Tablet::RyvMediaPlayer_Tablet(StartupSteps steps, QWidget* parent)
    : CustomViewNavigatorApplication(std::move(steps), parent) {
  // The base constructor has finished by now, so nothing that it runs can rely on the documents or
  // menus set here. Paths that begin with ":/" are read from Qt's resource system, not from the
  // disk.
  configXml = XmlRecordDecoder::readDocument(QString::fromLatin1(CONFIG_DOCUMENT));
  ratingXml = XmlRecordDecoder::readDocument(QString::fromLatin1(RATINGS_DOCUMENT));
  externalLinksXML = XmlRecordDecoder::readDocument(QString::fromLatin1(EXTERNAL_LINKS_DOCUMENT));
  serviceConfigXML = XmlRecordDecoder::readDocument(QString::fromLatin1(SERVICE_CONFIG_DOCUMENT));
  castDeviceConfigXML = XmlRecordDecoder::readDocument(QString::fromLatin1(CAST_DEVICES_DOCUMENT));
  mainMenuDataProvider_Mobile = mobileMenuData();
  mainMenuDataProvider_Tablet = tabletMenuData();
}

QVariantList RyvMediaPlayer_Tablet::tabletMenuData() {
  return {entry("Home", ViewsUtils::INDEX_HOME, "menuHome"),
          section("My Library", ViewsUtils::INDEX_ACCESS, "menuLibrary", libraryItems(), true),
          section("Movies", ViewsUtils::INDEX_WATCH_MOVIES, "menuMovies", movieItems()),
          section("TV Shows", ViewsUtils::INDEX_WATCH_TV, "menuTVShows", tvItems()),
          section("Account", ViewsUtils::INDEX_MY_ACCOUNT, "menuAccount",
                  {entry("My Account", ViewsUtils::INDEX_USER_ACCOUNT, "menuUserAccount"),
                   entry("Help", ViewsUtils::INDEX_HELP, "menuHelp")})};
}

QVariantList RyvMediaPlayer_Tablet::mobileMenuData() {
  // Browse is put together by hand because it is a heading without index or style name.
  // ViewController::goToViewBasedOnSelectedItem() ignores an item without an index, so choosing
  // the heading itself leads nowhere.
  const QVariantMap browse{{"label", "Browse"},
                           {"subMenuItems", QVariantList{entry("Home", ViewsUtils::INDEX_HOME, "menuHome")}}};
  // The account section differs from the tablet's: it also has the shopping cart, which requires a
  // login.
  return {browse, section("My Library", ViewsUtils::INDEX_ACCESS, "menuLibrary", libraryItems(), true),
          section("Movies", ViewsUtils::INDEX_WATCH_MOVIES, "menuMovies", movieItems()),
          section("TV Shows", ViewsUtils::INDEX_WATCH_TV, "menuTVShows", tvItems()),
          section("Account", ViewsUtils::INDEX_MY_ACCOUNT, "menuAccount",
                  {entry("My Account", ViewsUtils::INDEX_USER_ACCOUNT, "menuUserAccount"),
                   entry("Shopping Cart", ViewsUtils::INDEX_PAYMENT_POPUP, "menuCart", true),
                   entry("Help", ViewsUtils::INDEX_HELP, "menuHelp")})};
}
