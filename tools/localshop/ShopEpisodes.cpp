// The episode lists of the shop's TV shows ("index/getTVEpisodes/").

#include "LocalShop.h"
#include "ShopCatalogue.h"

QJsonObject ShopCatalogue::tvEpisodes(int showOrSeasonId, const QString& username) const {
  for (const QJsonValue& s : shows_) {
    const QJsonObject show = s.toObject();
    const QJsonArray seasons = show.value("seasons").toArray();
    QJsonObject season;
    if (show.value("id").toInt() == showOrSeasonId && !seasons.isEmpty()) season = seasons.first().toObject();
    for (const QJsonValue& v : seasons)
      if (v.toObject().value("id").toInt() == showOrSeasonId) season = v.toObject();
    if (season.isEmpty()) continue;
    const QString poster = address(QStringLiteral("/images/posters/%1.png").arg(show.value("id").toInt()));
    QJsonArray sd;
    QJsonArray hd;
    for (const QJsonValue& e : season.value("episodes").toArray()) {
      const QJsonObject episode = e.toObject();
      const QString vendor = episode.value("vendor_id").toString();
      const bool purchased = !username.isEmpty() && owns(username, vendor);
      const auto record = [&](const char* definition) {
        return QJsonObject{{"id", episode.value("id")},
                           {"name", episode.value("name")},
                           {"price", episode.value("price")},
                           {"purchased", purchased},
                           {"vendor_id", vendor + "_OWN_" + definition},
                           {"definition", definition},
                           {"imageUrl", poster},
                           {"supported_platforms", show.value("supported_platforms")}};
      };
      sd.append(record("SD"));
      if (episode.value("definition").toString() == QLatin1String("HD")) hd.append(record("HD"));
    }
    return QJsonObject{{"SD", sd}, {"HD", hd}};
  }
  return {};
}

ShopReply LocalShop::tvEpisodes(const ShopRequest& request, const Session* session) {
  const QString id = request.form().value("season_productID");
  if (id.isEmpty()) return ShopReply::error(10012, "Selected TV Season ID Was Missing");
  const QJsonObject episodes = catalogue_.tvEpisodes(id.toInt(), session ? session->username : QString());
  if (episodes.isEmpty()) return ShopReply::error(10011, "Selected TV Season Was Not Found");
  return ShopReply::data(episodes);
}
