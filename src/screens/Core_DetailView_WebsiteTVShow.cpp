/*
 * Adds the choice of definition and the purchase of a whole season to the episode list of a show.
 * The bar's selection is the one source for the definition in use: it picks the option behind the
 * season button and, once an answer is there, the catalogue episodes listed. On a first visit
 * createChildren sets up the button; on a return embedDataCacheToItemList does so from the cached
 * choice, and it must restore the bar before the base class rebuilds its lists from it. A click on
 * the button passes the login, ownership and rating checks before payment.
 */
#include "screens/Core_DetailView_WebsiteTVShow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "kit/CustomAlert.h"
#include "kit/DynamicContentList.h"
#include "kit/PurchaseButton.h"
#include "screens/DetailViewParts.h"
#include "services/RatingUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {
// These are the keys of the show's purchase options and also the source of the button's text, so
// changing one changes what the viewer reads.
const QString OWN_SD = QStringLiteral("OWN_SD");
const QString OWN_HD = QStringLiteral("OWN_HD");
}  // namespace

Core_DetailView_WebsiteTVShow::Core_DetailView_WebsiteTVShow(QWidget* parent) : Core_DetailView_TVShow(parent) {}

QString Core_DetailView_WebsiteTVShow::ownSeasonLabel(const QString& kind, const QVariantMap& option) {
  // A missing "salable" value is not true either, so such an option also reads as a season already
  // owned.
  if (option.value(QStringLiteral("salable")) != QVariant(true)) return WATCH_NOW_LABEL;
  QString name = kind;
  const qsizetype underscore = name.indexOf(QLatin1Char('_'));
  if (underscore >= 0) name[underscore] = QLatin1Char(' ');
  // For "OWN_SD" and a price of 5 this gives "OWN SD $5.00". Only the first underscore becomes a
  // blank.
  return name + QStringLiteral(" $") + QString::number(option.value(QStringLiteral("price")).toDouble(), 'f', 2);
}

void Core_DetailView_WebsiteTVShow::setTVShowParts(const TVShowParts& parts) {
  setTextLabels(parts);
  // The members are guarded pointers: a layout may leave a part out, and a part deleted later
  // reads as null. That is why every use checks them first.
  m_ownSeasonButton = parts.ownSeasonButton;
  m_definitionBtnBar = parts.definitionBtnBar;
  m_detailGroup = parts.detailGroup;
  const std::pair<QWidget*, const char*> names[] = {{m_ownSeasonButton, "ownSeasonButton"},
                                                    {m_definitionBtnBar, "definitionBtnBar"},
                                                    {m_detailGroup, "detailGroup"}};
  for (const auto& [widget, name] : names)
    if (widget) widget->setObjectName(QLatin1String(name));
}

// Only fills in parts, which must not be null. The layout still has to hand them over with
// setTVShowParts before they take effect.
void Core_DetailView_WebsiteTVShow::addSeasonParts(QWidget* group, QVBoxLayout* column, bool wideButton,
                                                   TVShowParts* parts) {
  const StyleReader s = styles();
  auto* actions = new QHBoxLayout;
  actions->setSpacing(s.integer(QStringLiteral("detailGap"), 12));
  auto* bar = new ButtonBar(group);
  bar->setStyleName(QStringLiteral("definitionButtonBar"));
  actions->addWidget(bar, 0, Qt::AlignVCenter);
  auto* own = new PurchaseButton(group);
  own->setStyleName(QStringLiteral("purchaseButton"));
  if (wideButton) own->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  actions->addWidget(own, wideButton ? 1 : 0, Qt::AlignVCenter);
  // Without a wide button the stretch takes the spare width and keeps the bar and the button
  // together at the start of the row.
  if (!wideButton) actions->addStretch(1);
  column->addLayout(actions);
  QLabel* synopsis = DetailViewParts::label(group, s, QStringLiteral("synopsis"));
  column->addWidget(synopsis);
  // One item has to take the spare height. Without a list the stretch does, so the texts stay at
  // the top.
  if (DynamicContentList* list = itemList()) column->addWidget(list, 1);
  else column->addStretch(1);
  parts->titleDescription = synopsis;
  parts->ownSeasonButton = own;
  parts->definitionBtnBar = bar;
  parts->detailGroup = group;
}

QVariantMap Core_DetailView_WebsiteTVShow::purchaseOptions() const {
  return contentData() ? contentData()->purchaseOptions().toMap() : QVariantMap();
}

void Core_DetailView_WebsiteTVShow::createChildren() {
  // The parts have to be set by the time this call returns; the code below skips those that are
  // still null.
  Core_DetailView_TVShow::createChildren();
  const QVariantMap options = purchaseOptions();
  if (options.isEmpty()) {
    // No option to offer: neither the bar nor the button shows.
    if (m_definitionBtnBar) m_definitionBtnBar->setVisibleAndIncluded(false);
    if (m_ownSeasonButton) m_ownSeasonButton->setVisibleAndIncluded(false);
    return;
  }
  if (m_definitionBtnBar) {
    // Holds only what is on offer. For a show with just OWN_HD the bar gets one item, and index 0
    // then means HD.
    QVariantList items;
    if (options.contains(OWN_SD)) items.append(SD);
    if (options.contains(OWN_HD)) items.append(HD);
    m_definitionBtnBar->setDataProvider(items);
    m_definitionBtnBar->setRequireSelection(true);
    // Selected before the signal is connected, so this first choice does not run the handler.
    m_definitionBtnBar->setSelectedIndex(0);
    connect(m_definitionBtnBar, &ButtonBar::changed, this,
            &Core_DetailView_WebsiteTVShow::onDefinitionButtonBarIndexChange);
  }
  if (m_ownSeasonButton)
    connect(m_ownSeasonButton, &Button::clicked, this, &Core_DetailView_WebsiteTVShow::onOwnSeasonButtonClick);
  const ViewDataPtr cache = data() ? data()->dataCache() : nullptr;
  // With a cached definition the button is left alone here, because embedDataCacheToItemList will
  // set it up for that choice.
  if (!cache || !cache->contains(CACHE_SELECTED_DEFINITION)) onDefinitionButtonBarIndexChange();
}

QString Core_DetailView_WebsiteTVShow::definitionInUse() const {
  // Without a bar the definition is empty, and the list then shows the device episodes alone.
  return m_definitionBtnBar ? m_definitionBtnBar->selectedItem().toString() : QString();
}

void Core_DetailView_WebsiteTVShow::onDefinitionButtonBarIndexChange() {
  const QString definition = definitionInUse();
  setOwnSeasonDataByDefinition(definition);
  // Before the answer only the button follows the choice. onEpisodeListAnswer asks for the
  // definition itself, so the choice is not lost. Afterwards the stored answer serves both
  // definitions without a new request.
  if (!hasEpisodeAnswer()) return;
  setCurrentEpisodeListByDefinition(definition);
  refreshTheEpisodeList();
}

void Core_DetailView_WebsiteTVShow::setOwnSeasonDataByDefinition(const QString& definition) {
  if (!m_ownSeasonButton) return;
  // Everything but HD, an empty definition included, is treated as SD.
  const QString kind = definition == HD ? OWN_HD : OWN_SD;
  const QVariantMap options = purchaseOptions();
  if (!options.contains(kind)) {
    // The empty value also removes the option of the definition before, so that a click cannot
    // order it.
    m_ownSeasonButton->setData(QVariant());
    m_ownSeasonButton->setVisibleAndIncluded(false);
    return;
  }
  const QVariantMap option = options.value(kind).toMap();
  m_ownSeasonButton->setData(option);
  m_ownSeasonButton->setLabel(ownSeasonLabel(kind, option));
  m_ownSeasonButton->setVisibleAndIncluded(true);
}

void Core_DetailView_WebsiteTVShow::onOwnSeasonButtonClick() {
  if (!m_ownSeasonButton) return;
  if (!AIRAppUtils::isValidLoggedInUser()) {
    showLoginRequirePopup();
    return;
  }
  const QVariant data = m_ownSeasonButton->data();
  if (data.typeId() != QMetaType::QVariantMap) return;  // no option behind the button
  const QVariantMap option = data.toMap();
  // The same test as in ownSeasonLabel, so a button that reads "Watch Now" leads to the viewer's
  // shows and never to payment.
  if (option.value(QStringLiteral("salable")) != QVariant(true)) {
    ViewController::pushViewWithData(ViewsUtils::VIEW_ACCESS_MY_TV_SHOW, nullptr, ViewsUtils::INDEX_MY_TV_SHOW);
    return;
  }
  const QString label = m_ownSeasonButton->label();
  const QString warning = RatingUtils::getRatingWarning(contentData() ? contentData()->subInfo_rating() : QString());
  if (warning.isEmpty()) {
    pushPayment(option, label);
    return;
  }
  QPointer<Core_DetailView_WebsiteTVShow> self(this);
  CustomAlert::warning(warning + RATING_QUESTION,
                       {{CustomAlert::BUTTON_YES_LABEL, true, QString()}, {CustomAlert::BUTTON_NO_LABEL, false, QString()}},
                       [self, option, label](const CustomAlertEvent& event) {
                         if (self && event.value().toBool()) self->pushPayment(option, label);
                       });
}

void Core_DetailView_WebsiteTVShow::embedDataCacheToItemList() {
  const ViewDataPtr cache = data() ? data()->dataCache() : nullptr;
  if (cache && m_definitionBtnBar && cache->contains(CACHE_SELECTED_DEFINITION)) {
    // Gives -1 if the show no longer offers the cached definition; the selection made in
    // createChildren then stays.
    const int index = m_definitionBtnBar->dataProvider().indexOf(cache->value(CACHE_SELECTED_DEFINITION));
    {
      // The rows come from the cache: the choice alone sets up the season button.
      const QSignalBlocker blocker(m_definitionBtnBar);
      if (index >= 0) m_definitionBtnBar->setSelectedIndex(index);
    }
    setOwnSeasonDataByDefinition(definitionInUse());
  }
  // Must come last: the base class asks definitionInUse(), and so the bar, which cached episodes
  // to take.
  Core_DetailView_TVShow::embedDataCacheToItemList();
}

void Core_DetailView_WebsiteTVShow::onViewDeActiveHandler() {
  Core_DetailView_TVShow::onViewDeActiveHandler();
  // Cuts all connections from the button to this screen; those to other receivers stay.
  if (m_ownSeasonButton) disconnect(m_ownSeasonButton, nullptr, this, nullptr);
  if (m_definitionBtnBar) {
    disconnect(m_definitionBtnBar, nullptr, this, nullptr);
    initDataCache();
    // Stored whenever there is a bar, even without an episode answer. Its presence is what tells
    // createChildren that this is a return.
    data()->dataCache()->setValue(CACHE_SELECTED_DEFINITION, definitionInUse());
  }
}
