#pragma once

#include <QPointer>

#include "framework/ButtonBar.h"
#include "kit/PurchaseButton.h"
#include "screens/Core_DetailView_TVShow.h"

class QLabel;
class QVBoxLayout;

// A TV show's detail screen ("tvShowsDetailsView"): the show's texts ("N/A"
// for what is missing, the runtime in minutes), the bar that chooses the
// definition of the listed episodes ("SD" and "HD" as the show's options
// "OWN_SD" and "OWN_HD" offer them; the first selected, one always), the
// button that buys the season in that definition (OWN SD $19.99; "Watch Now"
// to My TV Shows for a season owned; hidden for a definition or a show
// without option), and the season's episodes. Across visits
// data()->dataCache() keeps the chosen definition ("selectedDefinition").
//
// Layout classes hand over the parts with setTVShowParts: the texts
// (Core_DetailView::setTextLabels), the ownSeasonButton, the
// definitionBtnBar and the detailGroup; titleLabel, image and the layout
// through setParts; the layout places itemList().
class Core_DetailView_WebsiteTVShow : public Core_DetailView_TVShow {
  Q_OBJECT
 public:
  static inline const QString CACHE_SELECTED_DEFINITION = QStringLiteral("selectedDefinition");
  static inline const QString WATCH_NOW_LABEL = QStringLiteral("Watch Now");
  static inline const QString RATING_QUESTION = QStringLiteral(" Do you want to continue?");

  explicit Core_DetailView_WebsiteTVShow(QWidget* parent = nullptr);

  // The season button's text for an option of that kind: "OWN_SD" gives
  // "OWN SD $" and the price with two decimals, a season owned "Watch Now".
  static QString ownSeasonLabel(const QString& kind, const QVariantMap& option);

  PurchaseButton* ownSeasonButton() const { return m_ownSeasonButton; }
  ButtonBar* definitionBtnBar() const { return m_definitionBtnBar; }
  QWidget* detailGroup() const { return m_detailGroup; }

 protected:
  struct TVShowParts : DetailTexts {
    PurchaseButton* ownSeasonButton = nullptr;
    ButtonBar* definitionBtnBar = nullptr;
    QWidget* detailGroup = nullptr;
  };
  void setTVShowParts(const TVShowParts& parts);
  // The layouts' common end in group's column: the definition bar beside the
  // season button (as wide as it may be when wide), the synopsis and the
  // episode list taking the rest; the parts made go into parts.
  void addSeasonParts(QWidget* group, QVBoxLayout* column, bool wideButton, TVShowParts* parts);

  void createChildren() override;
  void embedDataCacheToItemList() override;
  void onViewDeActiveHandler() override;
  QString definitionInUse() const override;

  virtual void onDefinitionButtonBarIndexChange();
  virtual void setOwnSeasonDataByDefinition(const QString& definition);
  virtual void onOwnSeasonButtonClick();

 private:
  QVariantMap purchaseOptions() const;

  QPointer<PurchaseButton> m_ownSeasonButton;
  QPointer<ButtonBar> m_definitionBtnBar;
  QPointer<QWidget> m_detailGroup;
};
