/*
 * Lists the viewer's movies: those in the device's database first, then the library titles not
 * among them, with rentals left out. The filtered library stays in
 * m_originalLibraryMovieCollection, and in the view's data cache between visits, because a deleted
 * download is replaced by its library twin from there. Downloads and deletes finish after the tap
 * that began them, so they carry the item and a guarded tile pointer and look the row up again.
 * The toggle button's text also serves as the record of whether the delete mode is on.
 */
#include "screens/Core_Access_MyMovieView.h"

#include <QJsonArray>
#include <QPushButton>

#include <exception>

#include "downloads/AIR_DownloadController.h"
#include "downloads/DatabaseUtils.h"
#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/ListLayout.h"
#include "kit/CustomAlert.h"
#include "kit/DynamicContentList.h"
#include "kit/ProcessIndicator.h"
#include "screens/Core_Access_Movie_ItemRender.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

RYV_REGISTER_SCREEN(Core_Access_MyMovieView)

Core_Access_MyMovieView::Core_Access_MyMovieView(QWidget* parent) : Core_AccessView(parent) {}

Core_Access_MyMovieView::~Core_Access_MyMovieView() = default;

void Core_Access_MyMovieView::createChildren() {
  Core_AccessView::createChildren();
  if (DynamicContentList* list = itemList()) {
    const StyleReader s = styles();
    if (s.has(QStringLiteral("itemListPaddingBottom"))) {
      list->initialize();  // the list sets its layout's paddings from its own styles first
      if (list->listLayout())
        list->listLayout()->padding.bottom = s.integer(QStringLiteral("itemListPaddingBottom"));
    }
  }
  m_toggleDeleteButton = makeButton(QStringLiteral("toggleDeleteButton"), TOGGLE_DELETE_LABEL);
  connect(m_toggleDeleteButton, &QPushButton::clicked, this, [this] { onToggleDeleteButtonClick(); });
  // First in the action bar, before the search, cast and menu buttons.
  prependActionContent(m_toggleDeleteButton);
}

void Core_Access_MyMovieView::onViewActiveHandler() {
  Core_AccessView::onViewActiveHandler();
  // Without the restored collection, a delete made before the library answers again would find no
  // twin to put in the row.
  if (data() && data()->dataCache() && data()->dataCache()->contains(CACHE_LIBRARY_COLLECTION))
    m_originalLibraryMovieCollection = itemsOf(data()->dataCache()->value(CACHE_LIBRARY_COLLECTION));
}

void Core_Access_MyMovieView::onViewDeActiveHandler() {
  Core_AccessView::onViewDeActiveHandler();
  if (m_toggleDeleteButton) disconnect(m_toggleDeleteButton, &QPushButton::clicked, this, nullptr);
  // An empty collection is not written, so whatever the cache held before stays. initDataCache
  // comes first because the view's data may have no cache yet.
  if (!m_originalLibraryMovieCollection.isEmpty() && itemList()) {
    initDataCache();
    data()->dataCache()->setValue(CACHE_LIBRARY_COLLECTION, toVariantList(m_originalLibraryMovieCollection));
  }
}

void Core_Access_MyMovieView::startLoadingData() {
  loadRowsThenLibrary(DatabaseUtils::getMoviesList(), DataService::API_USER_MOVIE_LIST,
                      AIRMessageUtils::LOADING_LIBRARY_MOVIES);
}

QList<DigitalItemPtr> Core_Access_MyMovieView::getMovieListWithoutRental(const QList<DigitalItemPtr>& items) {
  QList<DigitalItemPtr> owned;
  for (const DigitalItemPtr& item : items)
    if (item && item->rentalRemainingTime().isEmpty()) owned.append(item);
  return owned;
}

void Core_Access_MyMovieView::onGettingLibraryListDataComplete(const QJsonValue& answer) {
  // The base hides the loading message before rows or a warning take its place.
  Core_AccessView::onGettingLibraryListDataComplete(answer);
  const QJsonArray records = answer.toArray();
  if (!answer.isArray() || records.isEmpty()) {
    showWarningScreen(AIRMessageUtils::EMPTY_MY_MOVIES);
    return;
  }
  m_originalLibraryMovieCollection =
      getMovieListWithoutRental(AIRAppUtils::convertToDigitalItemList(records));
  // An account with two records that are both rentals ends here, with the same message as an empty
  // library.
  if (m_originalLibraryMovieCollection.isEmpty()) {
    showWarningScreen(AIRMessageUtils::EMPTY_MY_MOVIES);
    return;
  }
  compareAndPushLibraryItemToCurrentList();
}

void Core_Access_MyMovieView::compareAndPushLibraryItemToCurrentList() {
  // Compared with the rows now listed: device rows A and B with library B, C, D append C and D.
  // Running it again would add nothing, since they are listed by then.
  pushMoreDataToDataProvider(libraryItemsNotListed(dataProvider(), m_originalLibraryMovieCollection));
}

void Core_Access_MyMovieView::onPlayingEvent(const AccessEvent& event) {
  if (event.itemData()) ViewController::pushPlayerViewAndStartPlaying(event.itemData());
}

int Core_Access_MyMovieView::rowIndexOf(QWidget* tileWidget, const DigitalItemPtr& item) const {
  const QVariantList rows = dataProvider();
  // A tile that still shows the item stands at its index; one that the list
  // has given another item since tells nothing about it.
  if (auto* tile = qobject_cast<Core_Access_Movie_ItemRender*>(tileWidget)) {
    const int index = tile->itemIndex();
    if (tile->contentData() == item && index >= 0 && index < rows.size() &&
        rows[index].value<DigitalItemPtr>() == item)
      return index;
  }
  // Compares the item objects, not their vendorIds. A record read anew for the same title is
  // therefore not found, and the callers get -1 and leave the rows alone.
  for (int i = 0; i < rows.size(); ++i)
    if (rows[i].value<DigitalItemPtr>() == item) return i;
  return -1;
}

void Core_Access_MyMovieView::onDownloadingEvent(const AccessEvent& event) {
  // "Done" means the delete mode is on. It is ended before the download starts, while the chosen
  // title is still a library tile that toggling skips; later its new device row could be flipped
  // into delete mode.
  if (m_toggleDeleteButton && m_toggleDeleteButton->text() == TOGGLE_DONE_LABEL) onToggleDeleteButtonClick();
  const DigitalItemPtr item = event.itemData();
  // By the time the download is queued the tile may be gone or show another title, so the item is
  // captured beside it.
  QPointer<QWidget> tile = event.eventTarget();
  QPointer<Core_Access_MyMovieView> self(this);
  try {
    AIR_DownloadController::downloadMovie(
        item,
        [self, tile, item](const DownloadItemPtr&) {
          if (self) self->onDownloadQueued(tile, item);
        },
        this);
  } catch (const std::exception& e) {
    ProcessIndicator::error(QString::fromUtf8(e.what()));
  }
}

void Core_Access_MyMovieView::onDownloadQueued(QWidget* tile, const DigitalItemPtr& item) {
  const int index = rowIndexOf(tile, item);
  if (index < 0) return;
  // The row takes the record read back from the database, which makes the tile an on-device one.
  // The first entry is used without comparing vendorIds, so this relies on the queued title being
  // the newest record.
  const QList<DigitalItemPtr> newest =
      AIRAppUtils::setLocalImageLinkForArray(DatabaseUtils::selectLastestData());
  if (newest.isEmpty()) return;
  // The list is a copy; the change shows only once it is set again.
  QVariantList rows = dataProvider();
  rows[index] = QVariant::fromValue(newest.first());
  setDataProvider(rows);
}

void Core_Access_MyMovieView::onDeletingEvent(const AccessEvent& event) {
  const DigitalItemPtr item = event.itemData();
  if (!item) return;
  QPointer<QWidget> tile = event.eventTarget();
  QPointer<Core_Access_MyMovieView> self(this);
  CustomAlert::warning(AIRMessageUtils::DELETE_CONFIRMATION,
                       {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, {}},
                        CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, {}}},
                       [self, tile, item](const CustomAlertEvent& answer) {
                         // Nothing happens unless the answer is the Yes button's true, so every
                         // other answer leaves the movie in place.
                         if (self && answer.value() == QVariant(true)) self->deleteConfirmed(tile, item);
                       });
}

void Core_Access_MyMovieView::deleteConfirmed(QWidget* tileWidget, const DigitalItemPtr& item) {
  // The download goes before the fields are cleared, because the link is needed to find it. If
  // that fails the error is shown and the row, the item and its link stay as they were.
  if (!item->downloadLink().isEmpty()) {
    try {
      AIR_DownloadController::deleteDownload(item->downloadLink());
    } catch (const std::exception& e) {
      ProcessIndicator::error(QString::fromUtf8(e.what()));
      return;
    }
  }
  // Looked up now and not at the tap, as the list may have changed while the question was open.
  const int index = rowIndexOf(tileWidget, item);
  auto* tile = qobject_cast<Core_Access_Movie_ItemRender*>(tileWidget);
  const bool tileShowsItem = tile && tile->contentData() == item;
  // Through the tile the progress view goes too. A tile that is gone or shows another title must
  // not be reset, so then only the item's fields are cleared.
  if (tileShowsItem)
    tile->resetLocalItem();
  else
    Core_Access_Movie_ItemRender::clearLocalFields(item);
  const DigitalItemPtr twin = firstWithVendorId(m_originalLibraryMovieCollection, item->vendorId());
  // isLocalItem goes by the downloadLink, so a link left on the twin would give its tile the
  // on-device look again.
  if (twin) Core_Access_Movie_ItemRender::clearLocalFields(twin);
  // A twin that is another object replaces the row. When the twin is the item itself a swap would
  // change nothing, so the tile is drawn again from the cleared fields.
  if (twin && twin != item && index >= 0) {
    QVariantList rows = dataProvider();
    rows[index] = QVariant::fromValue(twin);
    setDataProvider(rows);
  } else if (tileShowsItem) {
    // No twin to show: the cleared row shows its library look.
    tile->refreshItem();
  }
  QPointer<Core_Access_MyMovieView> self(this);
  // Runs later, and the screen may be gone by then, hence the guard.
  CallLater::run(
      [self] {
        if (self) self->resetToggleButton();
      },
      this);
}

void Core_Access_MyMovieView::resetToggleButton() {
  // The text goes back only with the last movie: after deleting one of three the button still
  // reads "Done" and the other two stay in delete mode.
  if (m_toggleDeleteButton && DatabaseUtils::getMoviesList().isEmpty())
    m_toggleDeleteButton->setText(TOGGLE_DELETE_LABEL);
}

void Core_Access_MyMovieView::onToggleDeleteButtonClick() {
  // With no movie on the device there is no tile to flip, so the button keeps its text.
  if (DatabaseUtils::getMoviesList().isEmpty()) {
    ProcessIndicator::error(AIRMessageUtils::NO_LOCAL_ITEM_TO_DELETE);
    return;
  }
  DynamicContentList* list = itemList();
  if (DataGroup* group = list ? list->dataGroup() : nullptr) {
    // Each tile flips its own item's mode and library tiles ignore the call. Since modes are
    // flipped and not set, the tiles and the button's text have to change together.
    for (int i = 0; i < group->numElements(); ++i)
      if (auto* tile = qobject_cast<Core_Access_Movie_ItemRender*>(group->getElementAt(i)))
        tile->toggleDeleteMode();
  }
  if (m_toggleDeleteButton)
    m_toggleDeleteButton->setText(m_toggleDeleteButton->text() == TOGGLE_DELETE_LABEL ? TOGGLE_DONE_LABEL
                                                                                      : TOGGLE_DELETE_LABEL);
}

void Core_Access_MyMovieView::onWarningMessageClick() {
  // Both the empty library's message and the offline one fill the whole screen, so a tap on either
  // leads to All Movies.
  openAllTitles(false);
}
