/*
 * Runs the request cycle that the library screens share: the device's rows go up first, then the
 * backend is asked for the account's library, and the loading message goes once an answer or an
 * error arrives. A tile's action comes in as a payload, is rebuilt into an AccessEvent and is
 * passed by its type to the hook for playing, downloading or deleting. The static helpers work on
 * lists of items and match titles by vendorId alone. An override of either answer handler has to
 * call the one here or hide the loading message itself.
 */
#include "screens/Core_AccessView.h"

#include <QPointer>

#include "kit/DynamicContentList.h"
#include "kit/ProcessIndicator.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_AccessView::Core_AccessView(QWidget* parent) : Core_ItemList_View(parent) {
  setWarningMessageClickFunction([this] { onWarningMessageClick(); });
}

Core_AccessView::~Core_AccessView() = default;

void Core_AccessView::createChildren() {
  Core_ItemList_View::createChildren();
  if (DynamicContentList* list = itemList()) {
    // The connection is kept so that leaving the screen can cut just this one. The action's name
    // is ignored because the payload carries the type.
    m_itemActionConnection =
        connect(list, &ListBase::itemAction, this, [this](const QString&, const QVariant& payload) {
          onAccessEvent(AccessEvent::fromPayload(payload));
        });
  }
}

void Core_AccessView::onViewDeActiveHandler() {
  // Cut before the base handler runs, so a late tile action no longer reaches the hooks.
  // createChildren is where the connection is made.
  disconnect(m_itemActionConnection);
  Core_ItemList_View::onViewDeActiveHandler();
}

void Core_AccessView::onAccessEvent(const AccessEvent& event) {
  if (event.type() == AccessEvent::PLAY_VIDEO)
    onPlayingEvent(event);
  else if (event.type() == AccessEvent::DOWNLOAD_VIDEO)
    onDownloadingEvent(event);
  else if (event.type() == AccessEvent::DELETE_VIDEO)
    onDeletingEvent(event);
}

void Core_AccessView::showListWarning(const QString& message) {
  if (DynamicContentList* list = itemList()) list->showWarningMessage(message);
}

void Core_AccessView::startingLoadingLibraryData(const QString& apiPath, const QString& message) {
  // Checked before the loading message goes up, since that message is taken down by an answer and
  // offline none would come.
  if (!NetworkUtils::isOnline()) {
    showListWarning(AIRMessageUtils::NO_INTERNET);
    return;
  }
  if (DynamicContentList* list = itemList()) list->showLoadingAnimation(message);
  // The answer may come after the screen is gone; the guarded pointer is null then and the answer
  // is dropped.
  QPointer<Core_AccessView> self(this);
  MobileDataService::callAjaxService(
      apiPath,
      [self](const QJsonValue& data) {
        if (self) self->onGettingLibraryListDataComplete(data);
      },
      [self](const ServiceError& error) {
        if (self) self->onGettingLibraryListDataError(error);
      });
}

void Core_AccessView::loadRowsThenLibrary(const QList<DigitalItemPtr>& rows, const QString& apiPath,
                                          const QString& message) {
  // Pushed before the connection is checked, so titles on the device are listed offline too.
  // Offline with three rows, the code goes on to the list's own warning; offline with none, the
  // warning takes the whole screen.
  pushMoreDataToDataProvider(AIRAppUtils::setLocalImageLinkForArray(rows));
  if (!NetworkUtils::isOnline() && rows.isEmpty()) {
    showWarningScreen(AIRMessageUtils::NO_INTERNET);
    return;
  }
  startingLoadingLibraryData(apiPath, message);
}

void Core_AccessView::onGettingLibraryListDataComplete(const QJsonValue&) {
  if (DynamicContentList* list = itemList()) list->hideMessage();
}

void Core_AccessView::onGettingLibraryListDataError(const ServiceError& error) {
  if (DynamicContentList* list = itemList()) list->hideMessage();
  ProcessIndicator::error(error.message());
}

QList<DigitalItemPtr> Core_AccessView::libraryItemsNotListed(const QVariantList& rows,
                                                             const QList<DigitalItemPtr>& library,
                                                             bool takeProductId) {
  QList<DigitalItemPtr> rest = library;
  for (const QVariant& value : rows) {
    const DigitalItemPtr row = value.value<DigitalItemPtr>();
    if (!row) continue;
    // With rows A, B and library B, C, B both B items go and C stays. Twins leave the list at the
    // first matching row, so a second row with the same vendorId finds none and learns no
    // productId. Null library entries are kept.
    for (auto it = rest.begin(); it != rest.end();) {
      if (*it && (*it)->vendorId() == row->vendorId()) {
        if (takeProductId) row->setProductId((*it)->productId());
        it = rest.erase(it);
      } else {
        ++it;
      }
    }
  }
  return rest;
}

QVariantList Core_AccessView::mergedWithLibrary(const QVariantList& rows,
                                                const QList<DigitalItemPtr>& library, bool takeProductId) {
  return rows + toVariantList(libraryItemsNotListed(rows, library, takeProductId));
}

DigitalItemPtr Core_AccessView::firstWithVendorId(const QList<DigitalItemPtr>& items,
                                                  const QString& vendorId) {
  for (const DigitalItemPtr& item : items)
    if (item && item->vendorId() == vendorId) return item;
  return {};
}

QList<DigitalItemPtr> Core_AccessView::itemsOf(const QVariant& cached) {
  QList<DigitalItemPtr> items;
  // Entries that hold no item, or a null one, are dropped, and a value that is not a list gives an
  // empty result.
  for (const QVariant& v : cached.toList())
    if (const DigitalItemPtr item = v.value<DigitalItemPtr>()) items.append(item);
  return items;
}

void Core_AccessView::openAllTitles(bool tvShows) {
  // One flag picks the view, the service, the title and the index, so a change to one choice has
  // to keep the other three in step.
  ViewController::pushViewWithData(
      tvShows ? ViewsUtils::VIEW_TV_SHOW_WEBSITE_LIST : ViewsUtils::VIEW_MOVIES_WEBSITE_LIST,
      ViewData::create({{QStringLiteral("serviceDataName"),
                         tvShows ? DataService::AJAX_WATCH_TV : DataService::AJAX_WATCH_MOVIES},
                        {QStringLiteral("viewTitle"),
                         tvShows ? QStringLiteral("All TV Shows") : QStringLiteral("All Movies")},
                        {QStringLiteral("isCallingAjaxHandler"), true},
                        {QStringLiteral("sortByGenreEnabled"), true}}),
      tvShows ? ViewsUtils::INDEX_TV_SHOWS_ALL : ViewsUtils::INDEX_MOVIES_ALL);
}
