#include <QJsonArray>
#include <QJsonObject>

#include "services/ModelLocator.h"
#include "shell/AIRAppUtils.h"
#include "support/BackendShopFixture.h"

namespace {

class AIRAppUtilsGenre : public BackendShopFixture {
 protected:
  // Asks for the genre list and waits for its callback; false when it never came.
  bool load() {
    called = 0;
    AIRAppUtils::getGenreList([this] { ++called; });
    return waitUntil([this] { return called > 0; });
  }
  QStringList texts() const {
    QStringList out;
    for (const QVariant& g : ModelLocator::getInstance()->genreArray()) out << g.toMap().value("text").toString();
    return out;
  }
  int called = 0;
};

const QStringList kBuiltIn = {"All",   "Action",  "Adventure", "Animation", "Comedy",  "Crime",
                              "Drama", "Fantasy", "Horror",    "Mystery",   "Romance", "Thriller"};

}  // namespace

TEST_F(AIRAppUtilsGenre, TakesTheShopsGenresInOrderWithoutASession) {
  shop.script(LocalShop::apiPath("index/getSortbyGenreList/"),
              ShopReply::data(QJsonArray{QJsonObject{{"label", "Kids"}, {"value", 3}},
                                         QJsonObject{{"label", "News"}, {"value", "n"}},
                                         QJsonObject{{"label", "Sport"}, {"value", 77}}}));
  ASSERT_TRUE(load());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(texts(), (QStringList{"Kids", "News", "Sport"}));
  EXPECT_EQ(ModelLocator::getInstance()->genreArray()[2].toMap().value("value").toInt(), 77);
  const QList<ShopRequest> sent = shop.requestsTo(LocalShop::apiPath("index/getSortbyGenreList/"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_FALSE(sent[0].hasHeader("Orvo_Cookie_Rewrite"));
  EXPECT_TRUE(indicatorLog.filter("PROGRESS").isEmpty());
}

TEST_F(AIRAppUtilsGenre, EveryFailureAndEmptyAnswerGivesTheBuiltInList) {
  const ShopReply replies[] = {
      ShopReply::data(QJsonArray()),        ShopReply::data(QJsonObject{{"a", 1}}),
      ShopReply::error(10001, "No genres"), ShopReply::notJson(),
      ShopReply::drop(),                    ShopReply::raw("{}"),
      ShopReply::raw("null"),               ShopReply::raw("", 500),
  };
  for (const ShopReply& reply : replies) {
    shop.script(LocalShop::apiPath("index/getSortbyGenreList/"), reply);
    ModelLocator::getInstance()->setGenreArray({});
    ASSERT_TRUE(load()) << reply.body.constData();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(texts(), kBuiltIn) << reply.body.constData();
    EXPECT_EQ(ModelLocator::getInstance()->genreArray()[11].toMap().value("value").toInt(), 41);
  }
}
