#pragma once

#include "screens/Core_DefaultWebsite_View.h"

// The results of one search ("searchContentView", data key searchInput):
// one call to the shop's search, titled "Search for '<input>'"; no paging,
// no filter. No result shows "No Search Result Found" over the whole screen
// (style name "searchNotFound"). A tile opens the movie or the TV show
// detail screen by the product's type.
class Core_SearchView : public Core_DefaultWebsite_View {
  Q_OBJECT
 public:
  static inline const QString SEARCH_NOT_FOUND_STYLE = QStringLiteral("searchNotFound");

  explicit Core_SearchView(QWidget* parent = nullptr);

  // The query text of an input: its first "+" removed. The text travels raw
  // after "?q=" and the request encodes it once: a space goes out as "+",
  // any "+" left as %2B.
  static QString validSearchInput(const QString& input);
  // The endpoint the search calls for an input ("index/search/?q=...").
  static QString searchEndpoint(const QString& input);

 protected:
  void createChildren() override;
  void onGettingAPIItemListData(const QJsonValue& answer) override;
  void onGettingProductDetailCompleteEvent(const QJsonValue& answer) override;
  virtual void setTitleWithSearchData(const QString& text);
};
