#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

// The shop's titles, genres, banners and accounts, read from the JSON fixtures
// in tools/localshop/data (embedded under :/localshop). Addresses in the
// replies point at the shop that serves them.
class ShopCatalogue {
 public:
  static constexpr int kPageSize = 12;

  ShopCatalogue();

  void setShopAddress(const QString& baseUrl) { base_ = baseUrl; }

  QJsonArray genres() const;
  // The banners as the shop answers them: productId (0: none) and image (an address on the shop).
  QJsonArray banners() const;
  // One page of a catalogue section; false when the section is unknown.
  bool page(const QByteArray& section, int page, const QString& genre, QJsonObject* reply) const;
  QJsonArray search(const QString& text) const;
  QJsonArray newReleases(bool tv) const;
  // A title by product id, or by vendor id (an episode when isEpisode); empty when unknown.
  QJsonObject productDetails(int productId, const QString& vendorId, bool isEpisode,
                             const QString& username) const;
  // The link data of a title for a definition; empty when the title is unknown.
  QJsonObject links(const QString& vendorId, const QString& definition) const;
  // The user's movies (owned and rented) and TV shows.
  QJsonArray userMovies(const QString& username) const;
  QJsonArray userShows(const QString& username) const;
  // The episodes of a season (or of a show's first season) as {"SD": [...],
  // "HD": [...]}: every episode in SD, the HD ones in HD too, each with the
  // viewer's `purchased` and a vendor id tagged "_OWN_SD" or "_OWN_HD".
  // Empty for an unknown id.
  QJsonObject tvEpisodes(int showOrSeasonId, const QString& username) const;

  // Accounts: the fixture record of the user, empty when unknown.
  QJsonObject user(const QString& username) const;
  bool owns(const QString& username, const QString& vendorId) const;
  // The purchase options of a movie ("RENT_SD", "RENT_HD", "OWN_SD", "OWN_HD",
  // where it has the definition), each with its product `id`, its `price` and
  // whether the viewer may still buy it (`salable`: false for what the signed-in
  // viewer owns or rents).
  QJsonObject purchaseOptions(const QJsonObject& title, const QString& username) const;

  // Makes an account (no device registration asked); false when the name is
  // taken or either text is empty.
  bool addUser(const QString& username, const QString& password);
  // What a purchase option's product id buys: the library entry
  // ("RS-1004_OWN_SD"), the title's name, whether it is a rental, its price.
  // A season's or an episode's product id buys its TV show (`showId`).
  // False for an id that is no option of a movie, no season and no episode.
  struct Option {
    QString entry;
    QString name;
    bool rental = false;
    double price = 0;
    int showId = 0;
  };
  bool optionOfProduct(int productId, Option* option) const;
  // Puts an option into the account's library (its owned or rented list, a
  // TV show its owned shows).
  void addToLibrary(const QString& username, const Option& option);

  int movieCount() const { return int(movies_.size()); }
  int showCount() const { return int(shows_.size()); }

 private:
  QJsonObject listItem(const QJsonObject& title, bool tv) const;
  QJsonObject findByVendor(const QString& vendorId, bool* isEpisode, QJsonObject* show) const;
  QString address(const QString& path) const { return base_ + path; }
  // The option keys of a title the account owns or rents.
  QSet<QString> heldOptions(const QString& username, const QJsonObject& title) const;
  bool showOptionOfProduct(int productId, Option* option) const;

  QString base_;
  QJsonArray movies_;
  QJsonArray shows_;
  QJsonArray genres_;
  QJsonArray banners_;
  QJsonArray users_;
};
