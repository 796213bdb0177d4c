#include "shell/RyvMediaPlayer_Tablet.h"

#include "services/XmlRecordDecoder.h"

namespace {
QVariantMap entry(const QString& label, int index, const QString& styleName, bool loginRequired = false) {
  QVariantMap record{{"label", label}, {"index", index}, {"styleName", styleName}};
  if (loginRequired) record.insert(QStringLiteral("loginRequired"), true);
  return record;
}

QVariantMap section(const QString& label, int index, const QString& styleName, const QVariantList& items) {
  QVariantMap record = entry(label, index, styleName);
  record.insert(QStringLiteral("subMenuItems"), items);
  return record;
}

QVariantList libraryItems() {
  return {entry("My Movies", 2, "menuMyMovies", true), entry("My TV Shows", 3, "menuMyTVShows", true),
          entry("My Rentals", 4, "menuMyRentals", true)};
}

QVariantList movieItems() {
  return {entry("All Movies", 6, "menuMoviesAll"), entry("New Releases", 7, "menuMoviesNew"),
          entry("Most Popular", 8, "menuMoviesPopular"), entry("Kids", 9, "menuMoviesKids")};
}

QVariantList tvItems() {
  return {entry("All TV Shows", 11, "menuTVShowsAll"), entry("New Releases", 12, "menuTVShowsNew"),
          entry("Most Popular", 13, "menuTVShowsPopular")};
}
}  // namespace

RyvMediaPlayer_Tablet::RyvMediaPlayer_Tablet(StartupSteps steps, QWidget* parent)
    : CustomViewNavigatorApplication(std::move(steps), parent) {
  configXml = XmlRecordDecoder::readDocument(QString::fromLatin1(CONFIG_DOCUMENT));
  ratingXml = XmlRecordDecoder::readDocument(QString::fromLatin1(RATINGS_DOCUMENT));
  externalLinksXML = XmlRecordDecoder::readDocument(QString::fromLatin1(EXTERNAL_LINKS_DOCUMENT));
  serviceConfigXML = XmlRecordDecoder::readDocument(QString::fromLatin1(SERVICE_CONFIG_DOCUMENT));
  castDeviceConfigXML = XmlRecordDecoder::readDocument(QString::fromLatin1(CAST_DEVICES_DOCUMENT));
  mainMenuDataProvider_Mobile = mobileMenuData();
  mainMenuDataProvider_Tablet = tabletMenuData();
}

QVariantList RyvMediaPlayer_Tablet::tabletMenuData() {
  return {entry("Home", 0, "menuHome"), section("My Library", 1, "menuLibrary", libraryItems()),
          section("Movies", 5, "menuMovies", movieItems()), section("TV Shows", 10, "menuTVShows", tvItems()),
          section("Account", 15, "menuAccount",
                  {entry("My Account", 16, "menuUserAccount"), entry("Help", 17, "menuHelp")})};
}

QVariantList RyvMediaPlayer_Tablet::mobileMenuData() {
  const QVariantMap browse{{"label", "Browse"}, {"subMenuItems", QVariantList{entry("Home", 0, "menuHome")}}};
  return {browse, section("My Library", 1, "menuLibrary", libraryItems()),
          section("Movies", 5, "menuMovies", movieItems()), section("TV Shows", 10, "menuTVShows", tvItems()),
          section("Account", 15, "menuAccount",
                  {entry("My Account", 16, "menuUserAccount"), entry("Shopping Cart", 18, "menuCart", true),
                   entry("Help", 17, "menuHelp")})};
}
