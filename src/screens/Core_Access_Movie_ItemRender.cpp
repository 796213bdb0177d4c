/*
 * Gives a movie tile one of two looks, on the device or library only, and keeps it in step with
 * the item and its download. New data, a refresh, the creation of the children and a finished
 * download all end in applyItem, which sets the delete mode, the observer, the control's label and
 * handler, the size and the layout. The delete mode comes before the handler and the layout
 * because both choose by m_hasDeleteMode. Presses leave the tile as AccessEvent payloads through
 * the parent list; the tile itself neither plays, downloads nor deletes.
 */
#include "screens/Core_Access_Movie_ItemRender.h"

#include <QLoggingCategory>

#include <exception>

#include "downloads/AIR_DownloadController.h"
#include "downloads/DownloadHandlerObserver.h"
#include "downloads/DownloadObserverEvent.h"
#include "framework/Button.h"
#include "framework/SkinRegistry.h"
#include "kit/DynamicContentList.h"
#include "screens/AccessEvent.h"

RYV_REGISTER_CLASS(Core_Access_Movie_ItemRender)

Q_LOGGING_CATEGORY(lcLibraryTiles, "ryv.screens.library")

Core_Access_Movie_ItemRender::Core_Access_Movie_ItemRender(QWidget* parent)
    : Core_Access_RenderWithIcon_ItemRender(parent) {}

Core_Access_Movie_ItemRender::~Core_Access_Movie_ItemRender() {
  // The observer is a child widget, and QWidget's destructor deletes it after this class's members
  // are gone. Cutting the signal here keeps its handler from running on a half-destroyed tile.
  disconnect(m_observerConnection);
}

void Core_Access_Movie_ItemRender::readControlStyles() {
  const StyleReader s = styles();
  if (s.has(QStringLiteral("controlButtonSize")))
    m_controlButtonSize = s.integer(QStringLiteral("controlButtonSize"));
  if (s.has(QStringLiteral("downloadButtonGap")))
    m_downloadButtonGap = s.integer(QStringLiteral("downloadButtonGap"));
}

void Core_Access_Movie_ItemRender::createChildren() {
  // Read before the base builds its children, so that any measuring or layout done from there
  // finds the sizes set.
  readControlStyles();
  Core_Access_RenderWithIcon_ItemRender::createChildren();
  // The poster's frame, for the progress view that places itself under it.
  m_iconDisplay = new QWidget(this);
  // The frame takes no taps, paints no background and lies below its siblings, so only its name
  // and geometry matter.
  m_iconDisplay->setObjectName(QStringLiteral("iconDisplay"));
  m_iconDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_iconDisplay->setAttribute(Qt::WA_NoSystemBackground);
  m_iconDisplay->lower();
  m_iconDisplay->show();
  m_controlButton = new Button(this);
  m_controlButton->setObjectName(QStringLiteral("controlButton"));
  m_controlButton->setFocusPolicy(Qt::NoFocus);
  applyItem();
}

void Core_Access_Movie_ItemRender::setModelData(const QVariant& item) {
  // The base goes first because applyItem reads the item back through contentData.
  Core_Access_RenderWithIcon_ItemRender::setModelData(item);
  readControlStyles();
  applyItem();
}

void Core_Access_Movie_ItemRender::refreshItem() {
  Core_Access_RenderWithIcon_ItemRender::setModelData(data());
  applyItem();
}

void Core_Access_Movie_ItemRender::applyItem() {
  if (!m_controlButton) return;  // the children apply it once they exist
  const DigitalItemPtr item = contentData();
  const bool local = isLocalItem(item);
  if (local) {
    // A reused tile may still hold the observer of its former item. An incomplete download
    // replaces it; a complete or library item takes it away.
    if (!item->isComplete())
      addObserverToRender();
    else
      destroyObserver();
    // Set before setDeleteMode, which drops the flag while m_hasDeleteMode is false.
    m_hasDeleteMode = true;
    setDeleteMode(item->dataCache().value(DELETE_MODE_KEY).toBool());
  } else {
    m_hasDeleteMode = false;
    setDeleteMode(false);
    destroyObserver();
  }
  m_controlButton->setLabel(local ? DELETE_LABEL : DOWNLOAD_LABEL);
  m_controlButton->setStyleName(local ? DELETE_STYLE : QString());
  connectControl();
  setSizeOfRender();
  layoutTile();
}

void Core_Access_Movie_ItemRender::removeControlHandlers() {
  if (m_controlButton) disconnect(m_controlButton, &Button::clicked, this, nullptr);
}

void Core_Access_Movie_ItemRender::connectControl() {
  // Old handlers go first, because applyItem and onAddedToStage both come here and a second
  // connection would raise the event twice for one press.
  removeControlHandlers();
  if (!m_controlButton) return;
  if (m_hasDeleteMode)
    connect(m_controlButton, &Button::clicked, this, &Core_Access_Movie_ItemRender::onDeleteLocalMovieClick);
  else
    connect(m_controlButton, &Button::clicked, this, &Core_Access_Movie_ItemRender::onDownloadButtonClick);
}

void Core_Access_Movie_ItemRender::setDeleteMode(bool flag) {
  // For a library item the flag is dropped, so Download stays visible and the poster can be
  // tapped. For an item on the device the control is visible exactly while the mode is on, and the
  // hit area is off for that time.
  m_deleteMode = m_hasDeleteMode && flag;
  if (renderHitArea()) renderHitArea()->setEnabled(!m_deleteMode);
  if (m_controlButton) m_controlButton->setVisible(!m_hasDeleteMode || m_deleteMode);
}

void Core_Access_Movie_ItemRender::toggleDeleteMode() {
  const DigitalItemPtr item = contentData();
  if (!isLocalItem(item)) return;
  // The map is a copy, so the changed one has to be handed back to the item. Storing the mode
  // there lets applyItem restore it when another tile shows the item.
  QVariantMap cache = item->dataCache();
  cache.insert(DELETE_MODE_KEY, !(m_hasDeleteMode && m_deleteMode));
  item->setDataCache(cache);
  setDeleteMode(cache.value(DELETE_MODE_KEY).toBool());
  layoutTile();
}

void Core_Access_Movie_ItemRender::clearLocalFields(const DigitalItemPtr& item) {
  if (!item) return;
  // The row is gone: an id left behind would name a row that no longer is (or, later, another one).
  item->setId(0);
  item->clearLocalCopy();
}

void Core_Access_Movie_ItemRender::resetLocalItem() {
  clearLocalFields(contentData());
  destroyObserver();
}

QString Core_Access_Movie_ItemRender::getVendodId() const {
  return contentData() ? contentData()->vendorId() : QString();
}

void Core_Access_Movie_ItemRender::setSizeOfRender() {
  Core_Access_RenderWithIcon_ItemRender::setSizeOfRender();
  // Room under the poster for the Download button and the progress view.
  const QSize poster = iconSize();
  // A poster of 120 x 180 with a gap of 8 and a control of 30 makes a tile of 120 x 218. An item
  // on the device gets the same height although its control sits on the poster.
  const QSize size(poster.width(), poster.height() + m_downloadButtonGap + m_controlButtonSize);
  setMeasuredSize(size);
  resize(size);
}

void Core_Access_Movie_ItemRender::layoutTile() {
  Core_Access_RenderWithIcon_ItemRender::layoutTile();
  const QRect poster = posterRect();
  if (m_iconDisplay) m_iconDisplay->setGeometry(poster);
  if (!m_controlButton) return;
  // With that poster at 0, 0 the Delete square starts at x 90. Download starts at y 188 and ends
  // at 218, the tile's measured height.
  if (m_hasDeleteMode) {
    // Inside the poster's corner: a widget shows nothing outside its tile.
    m_controlButton->setGeometry(poster.x() + poster.width() - m_controlButtonSize, poster.y(),
                                 m_controlButtonSize, m_controlButtonSize);
  } else {
    m_controlButton->setGeometry(0, poster.y() + poster.height() + m_downloadButtonGap, width(),
                                 m_controlButtonSize);
  }
  m_controlButton->raise();
}

void Core_Access_Movie_ItemRender::onRenderItemClickEvent() {
  // Checked here as well because setDeleteMode can switch off the hit area only when there is one.
  if (m_deleteMode) return;
  raiseEvent(AccessEvent::PLAY_VIDEO);
}

void Core_Access_Movie_ItemRender::onDownloadButtonClick() {
  raiseEvent(AccessEvent::DOWNLOAD_VIDEO);
}

void Core_Access_Movie_ItemRender::onDeleteLocalMovieClick() {
  raiseEvent(AccessEvent::DELETE_VIDEO);
}

void Core_Access_Movie_ItemRender::raiseEvent(const QString& type) {
  DynamicContentList* list = parentItemList();
  if (!list) return;
  // The tiles' play event names no element; the control's events name the tile.
  QWidget* target = type == AccessEvent::PLAY_VIDEO ? nullptr : this;
  list->dispatchItemAction(type, AccessEvent(type, contentData(), target).toPayload());
}

void Core_Access_Movie_ItemRender::addObserverToRender() {
  const QString observerClass = styles().className(QStringLiteral("observerClass"));
  if (observerClass.isEmpty()) return;
  // The former observer goes before the new one is stored; otherwise m_observer and
  // m_observerConnection would be overwritten and the old view would stay on the tile.
  destroyObserver();
  const DigitalItemPtr item = contentData();
  auto* view = SkinRegistry::instance().create<DownloadHandlerObserver>(observerClass);
  // The new view has no parent yet, so it has to be deleted by hand on this way out.
  if (!view || !item) {
    delete view;
    return;
  }
  const QRect poster = posterRect();
  const int padding = styles().integer(QStringLiteral("observerPadding"));
  // A poster 120 wide with a padding of 5 leaves a bar of 110; the same width is used for the
  // view's geometry below.
  const int barWidth = poster.width() - 2 * padding;
  view->setStyle(QStringLiteral("loadingBarWidth"), barWidth);
  view->setCurrentObservedDownloadUrl(item->downloadLink());
  m_observer = view;
  // Connected before the view is attached to the download manager, so a completion reported during
  // that call is not missed.
  m_observerConnection =
      connect(view, &DownloadHandlerObserver::downloadObserverEvent, this,
              [this](const DownloadObserverEvent& event) {
                if (event.type() == QLatin1String(DownloadObserverEvent::DOWNLOAD_HANDLER_COMPLETE))
                  onCurrentObservedDownloadComplete(event);
              });
  view->setParent(this);
  view->initialize();
  view->setupFromParent(this);
  // Comes after setupFromParent so that its x and width win; the y and height the view already has
  // are kept.
  if (padding > 0) view->setGeometry(poster.x() + padding, view->y(), barWidth, view->height());
  view->show();
  if (m_controlButton) m_controlButton->raise();
  try {
    AIR_DownloadController::setObserverToDownloadManager(view);
  } catch (const std::exception& e) {
    // No manager, or none of its downloads has the item's link: the tile
    // shows the item on the device without progress.
    qCWarning(lcLibraryTiles) << "no progress for" << item->downloadLink() << ":" << e.what();
    // The view may have completed and been destroyed during the call. It is taken down here only
    // while it is still the current observer.
    if (m_observer == view) destroyObserver();
  }
}

void Core_Access_Movie_ItemRender::destroyObserver() {
  disconnect(m_observerConnection);
  m_observerConnection = {};
  // The member is emptied before the teardown, so a call that comes back here meanwhile finds
  // nothing to destroy twice.
  DownloadHandlerObserver* view = m_observer;
  m_observer = nullptr;
  if (!view) return;
  view->removeAllElements();
  if (view->parentWidget() == this) {
    view->hide();
    view->setParent(nullptr);
  }
  // Deleted later because this can run inside the view's own signal, through
  // onCurrentObservedDownloadComplete. Hiding and detaching it above takes it off the tile at
  // once.
  view->deleteLater();
}

void Core_Access_Movie_ItemRender::onCurrentObservedDownloadComplete(const DownloadObserverEvent& event) {
  disconnect(m_observerConnection);
  m_observerConnection = {};
  if (!event.downloadData()) return;
  // Marked complete before applyItem runs, which would otherwise take the download for unfinished
  // and build a new observer.
  if (const DigitalItemPtr item = contentData()) item->setIsComplete(true);
  destroyObserver();
  applyItem();
}

void Core_Access_Movie_ItemRender::onAddedToStage() {
  Core_Access_RenderWithIcon_ItemRender::onAddedToStage();
  connectControl();
}

void Core_Access_Movie_ItemRender::onRemovedFromStage() {
  // The press handlers are off while the tile is off the stage; onAddedToStage connects them again
  // by the current mode.
  removeControlHandlers();
  Core_Access_RenderWithIcon_ItemRender::onRemovedFromStage();
}
