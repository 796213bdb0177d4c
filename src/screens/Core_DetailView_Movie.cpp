/*
 * Adds to the detail screen what a movie needs: a trailer button, one button per purchase option,
 * and on phones a bar that picks between SD and HD. Once the screen is created the purchase
 * buttons are made first and the bar is set up from their labels. The holder's layout is the only
 * list of those buttons, read anew whenever they are filtered or disconnected. A click leads
 * either to the player, with a record found or made for it, or through sign-in and rating checks
 * to checkout.
 */
#include "screens/Core_DetailView_Movie.h"

#include <QBoxLayout>
#include <QLabel>

#include "downloads/DatabaseUtils.h"
#include "framework/Button.h"
#include "framework/ButtonBar.h"
#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/PurchaseButton.h"
#include "screens/MoviePurchaseOptions.h"
#include "services/RatingUtils.h"
#include "services/VideoUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {

// Hands the chosen option to checkout.
void goToCheckout(const QVariantMap& option, const QString& label, const QString& imageUrl) {
  // The label serves twice: as the order's preview text and as the source of its video type.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                   ViewData::create({{QStringLiteral("orderData"), option},
                                                     {QStringLiteral("orderPreviewText"), label},
                                                     {QStringLiteral("imageUrl"), imageUrl},
                                                     {QStringLiteral("videoType"),
                                                      MoviePurchaseOptions::videoTypeFor(label)}}));
}

}  // namespace

Core_DetailView_Movie::Core_DetailView_Movie(QWidget* parent) : Core_DetailView(parent) {}

void Core_DetailView_Movie::setMovieParts(const MovieParts& parts) {
  // The text labels go to the base, which names and fills them; only the movie's own parts are
  // kept here.
  setTextLabels(parts);
  m_buttonHolder = parts.buttonHolder;
  m_trailerButton = parts.trailerButton;
  m_detailGroup = parts.detailGroup;
  m_definitionBtnBar = parts.definitionBtnBar;
  const std::pair<QWidget*, const char*> names[] = {{m_buttonHolder, "buttonHolder"},
                                                    {m_trailerButton, "trailerButton"},
                                                    {m_detailGroup, "detailGroup"},
                                                    {m_definitionBtnBar, "definitionBtnBar"}};
  for (const auto& [widget, name] : names)
    if (widget) widget->setObjectName(QLatin1String(name));
}

QList<PurchaseButton*> Core_DetailView_Movie::purchaseButtons() const {
  QList<PurchaseButton*> out;
  auto* box = m_buttonHolder ? qobject_cast<QBoxLayout*>(m_buttonHolder->layout()) : nullptr;
  if (!box) return out;
  // Spacers and other widgets in the holder are skipped: an item without a widget gives null,
  // which the cast passes on. The result follows the layout's order.
  for (int i = 0; i < box->count(); ++i)
    if (auto* b = qobject_cast<PurchaseButton*>(box->itemAt(i)->widget())) out.append(b);
  return out;
}

void Core_DetailView_Movie::onViewCreationComplete() {
  Core_DetailView::onViewCreationComplete();
  const DigitalItemPtr item = contentData();
  if (m_trailerButton) {
    if (item && !item->trailerUrl().isEmpty()) {
      m_trailerButton->setLabel(TRAILER_LABEL);
      connect(m_trailerButton, &Button::clicked, this, &Core_DetailView_Movie::onPlayingTrailerClickEvent);
    } else {
      // Without a record or a trailer link the button is taken out altogether, so it leaves no
      // gap.
      removeFromContainer(m_trailerButton);
    }
  }
  // Must run before the bar's setup, which decides by the labels of the buttons made here.
  addPurchaseButtons();
  requiredDefSelectionForMobile();
}

void Core_DetailView_Movie::addPurchaseButtons() {
  const DigitalItemPtr item = contentData();
  auto* box = m_buttonHolder ? qobject_cast<QBoxLayout*>(m_buttonHolder->layout()) : nullptr;
  if (!item || !box) return;
  const bool phone = MobileUtils::isMobile();
  for (const MoviePurchaseOptions::Button& spec : MoviePurchaseOptions::buttons(item->purchaseOptions())) {
    auto* button = new PurchaseButton(m_buttonHolder);
    button->setObjectName(QStringLiteral("purchaseButton_") + spec.key);
    button->setStyleName(QStringLiteral("purchaseButton"));
    button->setLabel(spec.label);
    // The option travels with its button and is read back on the click, so no separate table of
    // options is needed.
    button->setData(spec.option);
    if (phone) button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);  // 100% wide
    box->addWidget(button);
    // A sellable option goes to the purchase steps, which need to know the button; any other one
    // plays the movie. Both connections have this screen as receiver, which is what lets
    // onViewDeActiveHandler remove them without keeping handles.
    if (spec.sellable)
      connect(button, &Button::clicked, this, [this, button] { onPurchaseOptionButtonClick(button); });
    else
      connect(button, &Button::clicked, this, &Core_DetailView_Movie::onPlayingContentClick);
  }
}

void Core_DetailView_Movie::requiredDefSelectionForMobile() {
  if (!m_definitionBtnBar) return;
  QStringList labels;
  for (PurchaseButton* b : purchaseButtons()) labels << b->label();
  // The bar stays only on a phone whose button labels ask for it; elsewhere it is removed and all
  // purchase buttons remain visible.
  if (!MobileUtils::isMobile() || !MoviePurchaseOptions::wantsDefinitionBar(labels)) {
    removeFromContainer(m_definitionBtnBar);
    return;
  }
  m_definitionBtnBar->setVisible(true);
  m_definitionBtnBar->setIncludeInLayout(true);
  m_definitionBtnBar->setDataProvider({MoviePurchaseOptions::SD, MoviePurchaseOptions::HD});
  m_definitionBtnBar->setRequireSelection(true);
  // Connected after the items and the required selection are set, so changes during the setup do
  // not reach the handler. The direct call below then brings the buttons in line with the first
  // selection.
  connect(m_definitionBtnBar, &ButtonBar::changed, this, &Core_DetailView_Movie::onDefinitionButtonBarIndexChange);
  onDefinitionButtonBarIndexChange();
}

void Core_DetailView_Movie::onDefinitionButtonBarIndexChange() {
  if (!m_definitionBtnBar) return;
  const QString chosen = m_definitionBtnBar->selectedItem().toString();
  for (PurchaseButton* b : purchaseButtons()) {
    const bool shown = MoviePurchaseOptions::shownFor(b->label(), chosen);
    b->setVisible(shown);
    // Hiding and leaving the layout go together, so a button of the other definition takes up no
    // room.
    b->setIncludeInLayout(shown);
  }
}

void Core_DetailView_Movie::onPlayingTrailerClickEvent() {
  const DigitalItemPtr movie = contentData();
  if (!movie) return;
  // A record of its own carries the trailer, so the movie's title and link stay untouched while
  // the player works with the changed ones.
  DigitalItemPtr trailer = DigitalItemVO::create();  // of the trailer type by default
  trailer->setTitle(movie->title() + TRAILER_TITLE_SUFFIX);
  trailer->setImageUrl(movie->imageUrl());
  trailer->setPlayerLink(movie->trailerUrl());
  trailer->setVendorId(movie->vendorId());
  ViewController::pushPlayerViewAndStartPlaying(trailer);
}

void Core_DetailView_Movie::onPlayingContentClick() {
  const DigitalItemPtr movie = contentData();
  if (!movie) return;
  // A row stored under the movie's vendor id wins over streaming; with several rows the first is
  // played.
  const QList<DigitalItemPtr> rows = DatabaseUtils::getItemByVendorId(movie->vendorId());
  if (!rows.isEmpty()) {
    ViewController::pushPlayerViewAndStartPlaying(rows.first());
    return;
  }
  DigitalItemPtr stream = DigitalItemVO::create();
  // Needed because a new record starts as a trailer. No player link is set: the record names the
  // movie by vendor id and the wanted definition instead.
  stream->setVideoType(AIRAppUtils::TYPE_MOVIES);
  stream->setTitle(movie->title());
  stream->setImageUrl(movie->imageUrl());
  stream->setVendorId(movie->vendorId());
  stream->setRequestedLinkDefinition(QLatin1String(VideoUtils::SD480));
  ViewController::pushPlayerViewAndStartPlaying(stream);
}

void Core_DetailView_Movie::onPurchaseOptionButtonClick(PurchaseButton* button) {
  if (!button) return;
  // Sign-in comes first, so a viewer who is not signed in sees neither the rating question nor
  // checkout. The purchase is not resumed after the alert; it takes another click.
  if (!AIRAppUtils::isValidLoggedInUser()) {
    showLoginRequirePopup();
    return;
  }
  const QVariant data = button->data();
  // A button without an option map does nothing.
  if (data.typeId() != QMetaType::QVariantMap) return;
  const QVariantMap option = data.toMap();
  const QString label = button->label();
  const QString imageUrl = contentData() ? contentData()->imageUrl() : QString();
  // Without a record the rating is empty text. An empty warning means there is nothing to confirm,
  // and checkout opens directly.
  const QString warning = RatingUtils::getRatingWarning(contentData() ? contentData()->subInfo_rating() : QString());
  if (warning.isEmpty()) {
    goToCheckout(option, label, imageUrl);
    return;
  }
  // The answer comes later, so the callback holds copies of the option, label and image address
  // and touches neither the button nor this screen.
  CustomAlert::show(warning + RATING_QUESTION, CustomAlert::TITLE_CONFIRMATION,
                    {{CustomAlert::BUTTON_YES_LABEL, true, QString()}, {CustomAlert::BUTTON_NO_LABEL, false, QString()}},
                    [option, label, imageUrl](const CustomAlertEvent& event) {
                      // Yes carries true and opens checkout; No carries false and simply closes
                      // the alert. An answer without a value reads as false too.
                      if (event.value().toBool()) goToCheckout(option, label, imageUrl);
                    });
}

void Core_DetailView_Movie::onViewDeActiveHandler() {
  Core_DetailView::onViewDeActiveHandler();
  // The null signal and slot match every connection from the button to this screen, the lambda
  // ones included, while other receivers keep theirs.
  if (m_trailerButton) disconnect(m_trailerButton, nullptr, this, nullptr);
  for (PurchaseButton* b : purchaseButtons()) disconnect(b, nullptr, this, nullptr);
  if (m_definitionBtnBar) disconnect(m_definitionBtnBar, nullptr, this, nullptr);
}

void Core_DetailView_Movie::removeFromContainer(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  // Losing its parent takes the widget out of the layout at once, while the deletion itself waits
  // for the event loop. It is hidden first because a widget without a parent is a window of its
  // own.
  widget->setParent(nullptr);
  widget->deleteLater();
}
