#pragma once

#include <QList>
#include <QPointer>

#include "framework/Button.h"
#include "framework/ButtonBar.h"
#include "screens/Core_DetailView.h"

class PurchaseButton;
class QLabel;

// A movie's detail screen ("movieDetailsView"): its texts ("N/A" for what is
// missing, the runtime in minutes), "Trailer" when the movie has one, one
// button per purchase option in the order of MoviePurchaseOptions ("Watch
// Now" for what the viewer has), on phones the SD/HD bar that shows the
// buttons of one definition, the sign-in alert and the rating warning before
// checkout, and the hand-over to checkout ("paymentPopupView") or to the
// player.
//
// Layout classes make the parts in createLayoutParts() and hand them over
// with setMovieParts: the texts (Core_DetailView::setTextLabels), the
// group buttonHolder (a QBoxLayout that receives the purchase buttons), the
// trailerButton, the group detailGroup and, on phones, definitionBtnBar.
class Core_DetailView_Movie : public Core_DetailView {
  Q_OBJECT
 public:
  static inline const QString TRAILER_LABEL = QStringLiteral("Trailer");
  static inline const QString TRAILER_TITLE_SUFFIX = QStringLiteral(" - Trailer");
  static inline const QString RATING_QUESTION = QStringLiteral(" Do you want to continue?");

  explicit Core_DetailView_Movie(QWidget* parent = nullptr);

  QWidget* buttonHolder() const { return m_buttonHolder; }
  QWidget* detailGroup() const { return m_detailGroup; }
  Button* trailerButton() const { return m_trailerButton; }
  ButtonBar* definitionBtnBar() const { return m_definitionBtnBar; }
  // The purchase buttons in their order.
  QList<PurchaseButton*> purchaseButtons() const;

 protected:
  struct MovieParts : DetailTexts {
    QWidget* buttonHolder = nullptr;
    Button* trailerButton = nullptr;
    QWidget* detailGroup = nullptr;
    ButtonBar* definitionBtnBar = nullptr;
  };
  void setMovieParts(const MovieParts& parts);

  void onViewCreationComplete() override;
  void onViewDeActiveHandler() override;

  virtual void addPurchaseButtons();
  virtual void requiredDefSelectionForMobile();
  virtual void onDefinitionButtonBarIndexChange();
  virtual void onPlayingTrailerClickEvent();
  virtual void onPlayingContentClick();
  virtual void onPurchaseOptionButtonClick(PurchaseButton* button);

 private:
  static void removeFromContainer(QWidget* widget);

  QPointer<QWidget> m_buttonHolder;
  QPointer<QWidget> m_detailGroup;
  QPointer<Button> m_trailerButton;
  QPointer<ButtonBar> m_definitionBtnBar;
};
