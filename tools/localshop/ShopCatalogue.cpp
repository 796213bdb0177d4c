/*
 * Serves the shop's titles, banners and accounts from JSON fixtures loaded at construction.
 * Listings, searches and details turn raw titles into replies through listItem(), while
 * findByVendor() resolves vendor ids for details, links and ownership. What an account holds is
 * worked out from its entries by heldOptions(). A purchase goes from a product id through
 * optionOfProduct() to addToLibrary(), which changes the account in memory without writing the
 * fixture back, so later calls see the new title.
 */
#include "ShopCatalogue.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

// A fixture that can't be opened or doesn't hold a JSON array gives an empty list, so the shop
// then runs with nothing of that kind.
QJsonArray readFixture(const QString& name) {
  QFile file(QStringLiteral(":/localshop/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).array();
}

// An empty genre or "0" means no filter. Otherwise the numbers are compared as text, so "7"
// matches genre 7 but "07" does not.
bool hasGenre(const QJsonObject& title, const QString& genre) {
  if (genre.isEmpty() || genre == QLatin1String("0")) return true;
  for (const QJsonValue& g : title.value("genres").toArray())
    if (QString::number(g.toInt()) == genre) return true;
  return false;
}

// Reduces a purchase entry to the title's vendor id, so "RS-1004_OWN_SD" becomes "RS-1004"; an id
// without a tag comes back unchanged.
QString stripTags(QString vendorId) {
  for (const char* tag : {"_OWN_SD", "_OWN_HD", "_RENT_SD", "_RENT_HD"}) vendorId.remove(QLatin1String(tag));
  return vendorId;
}

// The order is part of the product ids: purchaseOptions() writes a key's position, counted from 1,
// as the last digit and optionOfProduct() reads it back. Reordering the keys would make existing
// ids mean other options.
const char* const kOptionKeys[] = {"RENT_SD", "RENT_HD", "OWN_SD", "OWN_HD"};

// The option keys an account's list ("owned" or "rented") holds of a title: an
// entry with a purchase tag ("RS-1004_OWN_SD") holds that option, a bare vendor
// id the title's own definition.
QSet<QString> heldIn(const QJsonArray& entries, const QString& kind, const QJsonObject& title) {
  QSet<QString> held;
  const QString vendor = title.value("vendor_id").toString();
  for (const QJsonValue& e : entries) {
    const QString entry = e.toString();
    if (stripTags(entry) != vendor) continue;
    // The kind matters just for a bare id: "RS-1004" in the owned list of an HD title gives
    // "OWN_HD". For "RS-1004_OWN_SD" the 7 characters of the id and the underscore are skipped,
    // which leaves "OWN_SD".
    if (entry == vendor) held.insert(kind + "_" + title.value("definition").toString().toUpper());
    else held.insert(entry.mid(vendor.size() + 1));
  }
  return held;
}

}  // namespace

ShopCatalogue::ShopCatalogue()
    : movies_(readFixture("movies.json")),
      shows_(readFixture("tvshows.json")),
      genres_(readFixture("genres.json")),
      banners_(readFixture("banners.json")),
      users_(readFixture("users.json")) {}

QJsonArray ShopCatalogue::genres() const { return genres_; }

QJsonArray ShopCatalogue::banners() const {
  QJsonArray out;
  for (const QJsonValue& v : banners_) {
    QJsonObject b = v.toObject();
    // The placeholder is filled in on a copy, so the loaded banners keep it and each call uses the
    // current base address.
    b["image"] = b.value("image").toString().replace("{shop}", base_);
    out.append(b);
  }
  return out;
}

// A field the title lacks is Undefined, which a QJsonObject does not store, so its key is absent
// from the result rather than null. productDetails() relies on this shape and adds its own fields
// to it.
QJsonObject ShopCatalogue::listItem(const QJsonObject& t, bool tv) const {
  const int id = t.value("id").toInt();
  return QJsonObject{{"id", id},
                     {"name", t.value("name")},
                     {"synopsis", t.value("synopsis")},
                     {"vendor_id", t.value("vendor_id")},
                     {"imageUrl", address(QStringLiteral("/images/posters/%1.png").arg(id))},
                     {"price", t.value("price")},
                     {"definition", t.value("definition")},
                     {"supported_platforms", t.value("supported_platforms")},
                     {"product_type", tv ? "tvseries" : "movie"}};
}

// Returns false only for an unknown section and then leaves the reply untouched. A page outside
// the range is still answered, with an empty data list.
bool ShopCatalogue::page(const QByteArray& section, int page, const QString& genre,
                         QJsonObject* reply) const {
  QList<QPair<QJsonObject, bool>> titles;
  auto add = [&](const QJsonArray& list, bool tv, bool kidsOnly) {
    for (const QJsonValue& v : list) {
      const QJsonObject t = v.toObject();
      if (kidsOnly && !t.value("kids").toBool()) continue;
      if (hasGenre(t, genre)) titles.append({t, tv});
    }
  };
  const bool popular = section.endsWith("/most-popular/");
  if (section.startsWith("/watch-movies/")) add(movies_, false, false);
  else if (section.startsWith("/watch-tv/")) add(shows_, true, false);
  else if (section == "/kids/" || section == "/ryvkidz/") {
    add(movies_, false, true);
    add(shows_, true, true);
  } else {
    return false;
  }
  // The stable sort keeps titles of equal popularity in fixture order, so a title can't move
  // between pages from one request to the next.
  if (popular)
    std::stable_sort(titles.begin(), titles.end(), [](const auto& a, const auto& b) {
      return a.first.value("popularity").toInt() > b.first.value("popularity").toInt();
    });
  // Rounds up, and an empty list still counts as one page. With a page size of 20, for example, 41
  // titles would give (41 + 19) / 20 = 3.
  const int totalPages = std::max(1, int((titles.size() + kPageSize - 1) / kPageSize));
  QJsonArray data;
  // Pages count from 1; zero or a negative page fails the loop's first test and never becomes a
  // negative index.
  for (qsizetype i = qsizetype(page - 1) * kPageSize; page >= 1 && i < titles.size() && i < qsizetype(page) * kPageSize; ++i)
    data.append(listItem(titles[i].first, titles[i].second));
  *reply = QJsonObject{{"currentPage", page}, {"totalPages", totalPages}, {"data", data}};
  return true;
}

QJsonArray ShopCatalogue::search(const QString& text) const {
  QJsonArray out;
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  // Each word must occur somewhere in the name, in any order. Text of spaces alone has no words
  // and finds nothing, where the loop by itself would have matched every title.
  auto matches = [&](const QJsonObject& t) {
    for (const QString& w : words)
      if (!t.value("name").toString().contains(w, Qt::CaseInsensitive)) return false;
    return !words.isEmpty();
  };
  for (const QJsonValue& v : movies_)
    if (matches(v.toObject())) out.append(listItem(v.toObject(), false));
  for (const QJsonValue& v : shows_)
    if (matches(v.toObject())) out.append(listItem(v.toObject(), true));
  return out;
}

QJsonArray ShopCatalogue::newReleases(bool tv) const {
  QJsonArray out;
  const QJsonArray& list = tv ? shows_ : movies_;
  // Walks the list from its end, so the last fixture entries count as the newest.
  for (qsizetype i = list.size() - 1; i >= 0 && out.size() < kPageSize; --i)
    out.append(listItem(list[i].toObject(), tv));
  return out;
}

// Accepts an id with or without a purchase tag and looks at movies first, then at each show before
// its episodes. The two outputs are written only when an episode matches, so callers set them
// beforehand, and either may be null. No match gives an empty object.
QJsonObject ShopCatalogue::findByVendor(const QString& vendorId, bool* isEpisode, QJsonObject* show) const {
  const QString id = stripTags(vendorId);
  for (const QJsonValue& v : movies_)
    if (v.toObject().value("vendor_id").toString() == id) return v.toObject();
  for (const QJsonValue& s : shows_) {
    if (s.toObject().value("vendor_id").toString() == id) return s.toObject();
    for (const QJsonValue& season : s.toObject().value("seasons").toArray())
      for (const QJsonValue& e : season.toObject().value("episodes").toArray())
        if (e.toObject().value("vendor_id").toString() == id) {
          if (isEpisode) *isEpisode = true;
          if (show) *show = s.toObject();
          return e.toObject();
        }
  }
  return {};
}

// A vendor id takes precedence and the product id is then ignored. Here the product id is the
// title's own id, not the id of a purchase option. An empty object means there is no such title,
// or that an episode was asked for and the vendor id names something else.
QJsonObject ShopCatalogue::productDetails(int productId, const QString& vendorId, bool isEpisode,
                                          const QString& username) const {
  QJsonObject title;
  bool tv = false;
  bool episode = false;
  QJsonObject show;
  if (!vendorId.isEmpty()) {
    title = findByVendor(vendorId, &episode, &show);
    if (isEpisode && !episode) return {};
    // Shows are recognised by their seasons, since findByVendor() reports only whether it found an
    // episode.
    tv = !episode && title.contains("seasons");
  } else {
    for (const QJsonValue& v : movies_)
      if (v.toObject().value("id").toInt() == productId) title = v.toObject();
    for (const QJsonValue& v : shows_)
      if (v.toObject().value("id").toInt() == productId) {
        title = v.toObject();
        tv = true;
      }
  }
  if (title.isEmpty()) return {};
  const int id = title.value("id").toInt();
  const QString vendor = title.value("vendor_id").toString();
  QJsonObject details = listItem(title, tv);
  // An episode without its own value takes the show's. For other titles the show is empty, so the
  // fallback is an empty string.
  details["rating"] = title.value("rating").toString(show.value("rating").toString());
  details["genre"] = title.value("genre").toString(show.value("genre").toString());
  details["runTime"] = title.value("runTime");
  details["director"] = title.value("director").toString(show.value("director").toString());
  details["actors"] = title.value("actors").toString(show.value("actors").toString());
  details["trailerURL"] = address(QStringLiteral("/media/trailers/%1.mp4").arg(id));
  if (title.contains("prices")) details["purchaseOptions"] = purchaseOptions(title, username);
  // An episode may be shown where its TV show may.
  if (!title.contains("supported_platforms"))
    details["supported_platforms"] = show.value("supported_platforms");
  if (episode) details["product_type"] = "episode";
  if (tv) {
    QJsonArray seasons;
    for (const QJsonValue& s : title.value("seasons").toArray())
      seasons.append(QJsonObject{{"season_productID", s.toObject().value("id")},
                                 {"name", s.toObject().value("name")}});
    details["seasons"] = seasons;
  }
  if (!username.isEmpty() && owns(username, vendor)) {
    // An SD option alone reports "SD" even for an HD title. An episode owned through its show has
    // no held option of its own, so it reports the definition of the episode.
    const QSet<QString> held = heldOptions(username, title);
    const bool hd = held.contains("OWN_HD") || held.contains("RENT_HD");
    details["purchasedDefinition"] = held.isEmpty() || hd ? title.value("definition").toString() : QStringLiteral("SD");
  }
  return details;
}

// Joins the owned and rented entries into one set of option keys; an unknown account holds
// nothing.
QSet<QString> ShopCatalogue::heldOptions(const QString& username, const QJsonObject& title) const {
  const QJsonObject u = user(username);
  QSet<QString> held = heldIn(u.value("owned").toArray(), "OWN", title) + heldIn(u.value("rented").toArray(), "RENT", title);
  // An owned TV show is owned in both definitions.
  if (title.contains("seasons") && u.value("ownedShows").toArray().contains(title.value("id")))
    held += QSet<QString>{"OWN_SD", "OWN_HD"};
  return held;
}

QJsonObject ShopCatalogue::purchaseOptions(const QJsonObject& title, const QString& username) const {
  const QJsonObject prices = title.value("prices").toObject();
  const QSet<QString> held = username.isEmpty() ? QSet<QString>() : heldOptions(username, title);
  QJsonObject options;
  int n = 0;
  for (const char* key : kOptionKeys) {
    // The count goes up before a missing price is skipped, so each key keeps its digit: for title
    // 1004, OWN_SD is 10043 even when nothing is for rent.
    ++n;
    if (!prices.contains(key)) continue;
    // An option already held is listed but not salable; without a username each listed option is
    // salable.
    options[key] = QJsonObject{{"id", title.value("id").toInt() * 10 + n},
                               {"price", prices.value(key).toDouble()},
                               {"salable", !held.contains(key)}};
  }
  return options;
}

QJsonObject ShopCatalogue::links(const QString& vendorId, const QString& definition) const {
  const QJsonObject title = findByVendor(vendorId, nullptr, nullptr);
  if (title.isEmpty()) return {};
  // Paths use the title's own vendor id, so a tagged id leads to the same files as the bare one.
  const QString vendor = title.value("vendor_id").toString();
  // The SD file is offered whatever was asked; the HD one is added only if the title is HD and
  // "hd720" was requested.
  QStringList offered{"sd480"};
  if (title.value("definition").toString() == QLatin1String("HD") && definition == QLatin1String("hd720"))
    offered.append("hd720");
  QJsonObject data;
  for (const QString& def : offered) {
    const QString stem = address(QStringLiteral("/media/%1/%2/").arg(vendor, def));
    // The file's own name tells the titles apart in one download folder.
    data[def] = QJsonObject{{"EST", stem + vendor + "_" + def + ".mp4"},
                            {"HDS", stem + "stream.f4m"},
                            {"SS", stem + "cast.mp4"}};
  }
  return data;
}

QJsonArray ShopCatalogue::userMovies(const QString& username) const {
  const QJsonObject u = user(username);
  QJsonArray out;
  for (const QJsonValue& v : movies_) {
    // A movie both owned and rented appears once and is treated as rented, so it carries a
    // remaining time.
    const bool rented = !heldIn(u.value("rented").toArray(), "RENT", v.toObject()).isEmpty();
    if (!rented && heldIn(u.value("owned").toArray(), "OWN", v.toObject()).isEmpty()) continue;
    QJsonObject item = listItem(v.toObject(), false);
    item["purchased"] = true;
    // A rental's remaining time as the account's fixture gives it ("0": expired).
    const QString vendor = v.toObject().value("vendor_id").toString();
    if (rented) item["time_left"] = u.value("rentalTimes").toObject().value(vendor).toString("47 hours");
    out.append(item);
  }
  return out;
}

QJsonArray ShopCatalogue::userShows(const QString& username) const {
  const QJsonObject u = user(username);
  QJsonArray out;
  for (const QJsonValue& v : shows_)
    if (u.value("ownedShows").toArray().contains(v.toObject().value("id"))) out.append(listItem(v.toObject(), true));
  return out;
}

// Names match whatever their case. An unknown name gives an empty object, whose lists read as
// empty, so callers can look into it without a check.
QJsonObject ShopCatalogue::user(const QString& username) const {
  for (const QJsonValue& v : users_)
    if (v.toObject().value("username").toString().compare(username, Qt::CaseInsensitive) == 0) return v.toObject();
  return {};
}

bool ShopCatalogue::owns(const QString& username, const QString& vendorId) const {
  const QJsonObject u = user(username);
  if (u.isEmpty()) return false;
  bool episode = false;
  QJsonObject show;
  const QJsonObject title = findByVendor(vendorId, &episode, &show);
  if (!title.isEmpty() && !heldOptions(username, title).isEmpty()) return true;
  // An episode is covered by its show's id, which heldOptions() does not consider because an
  // episode has no seasons of its own.
  const QJsonValue showId = episode ? show.value("id") : title.value("id");
  return u.value("ownedShows").toArray().contains(showId);
}

bool ShopCatalogue::addUser(const QString& username, const QString& password) {
  if (username.trimmed().isEmpty() || password.isEmpty() || !user(username).isEmpty()) return false;
  users_.append(QJsonObject{{"username", username.trimmed()},
                            {"password", password},
                            {"devices", QJsonArray()},
                            {"owned", QJsonArray()},
                            {"rented", QJsonArray()},
                            {"ownedShows", QJsonArray()}});
  return true;
}

// Season and episode ids are tried first and are taken whole. Other ids are split: 10043 is title
// 1004 with digit 3, the third key, OWN_SD. A last digit of 0 or above 4 names no option, and
// neither does a key the title has no price for.
bool ShopCatalogue::optionOfProduct(int productId, Option* option) const {
  if (showOptionOfProduct(productId, option)) return true;
  const int n = productId % 10;
  if (productId <= 0 || n < 1 || n > 4) return false;
  for (const QJsonValue& v : movies_) {
    const QJsonObject title = v.toObject();
    if (title.value("id").toInt() != productId / 10) continue;
    const QString key = QLatin1String(kOptionKeys[n - 1]);
    const QJsonObject prices = title.value("prices").toObject();
    if (!prices.contains(key)) return false;
    // The entry is the vendor id plus the option key, the form that heldIn() takes apart again.
    // showId is not set here, so the caller's option must start without one, or addToLibrary()
    // would record a show.
    option->entry = title.value("vendor_id").toString() + "_" + key;
    option->name = title.value("name").toString();
    option->rental = key.startsWith(QLatin1String("RENT"));
    option->price = prices.value(key).toDouble();
    return true;
  }
  return false;
}

bool ShopCatalogue::showOptionOfProduct(int productId, Option* option) const {
  // Season, episode and show prices are text such as "$19.99", read as 19.99. Text that is no
  // number, or a price stored as a JSON number, reads as 0.
  const auto price = [](const QJsonValue& text) { return text.toString().remove(QLatin1Char('$')).toDouble(); };
  for (const QJsonValue& s : shows_) {
    const QJsonObject show = s.toObject();
    for (const QJsonValue& se : show.value("seasons").toArray()) {
      const QJsonObject season = se.toObject();
      // A product may be a season or one of its episodes, and an episode with the same id replaces
      // the season. Either way showId names the show, which is what addToLibrary() records.
      QJsonObject bought = season.value("id").toInt() == productId ? season : QJsonObject();
      for (const QJsonValue& e : season.value("episodes").toArray())
        if (e.toObject().value("id").toInt() == productId) bought = e.toObject();
      if (bought.isEmpty()) continue;
      option->entry = show.value("vendor_id").toString();
      option->name = show.value("name").toString() + " - " + bought.value("name").toString();
      option->rental = false;
      // A season or episode without a price of its own costs what the show's price says.
      option->price = price(bought.value("price").isUndefined() ? show.value("price") : bought.value("price"));
      option->showId = show.value("id").toInt();
      return true;
    }
  }
  return false;
}

// Works on a copy of the account and must store it back into users_, or the change would be lost.
// An unknown username changes nothing.
void ShopCatalogue::addToLibrary(const QString& username, const Option& option) {
  for (qsizetype i = 0; i < users_.size(); ++i) {
    QJsonObject u = users_[i].toObject();
    if (u.value("username").toString().compare(username, Qt::CaseInsensitive) != 0) continue;
    // A show is recorded by its id in ownedShows and a movie by its tagged entry in the owned or
    // rented list. Both are added only if absent, so buying again leaves no duplicate.
    if (option.showId > 0) {
      QJsonArray shows = u.value("ownedShows").toArray();
      if (!shows.contains(option.showId)) shows.append(option.showId);
      u["ownedShows"] = shows;
      users_[i] = u;
      return;
    }
    const char* list = option.rental ? "rented" : "owned";
    QJsonArray entries = u.value(list).toArray();
    if (!entries.contains(option.entry)) entries.append(option.entry);
    u[list] = entries;
    users_[i] = u;
    return;
  }
}
