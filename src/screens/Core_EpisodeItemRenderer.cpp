/*
 * Shows one episode row whose buttons and progress view follow from the state of its record.
 * setModelData works the state out with stateFor and passes it to setRenderState, which removes
 * the old buttons, makes the new ones and adds or drops the progress view. The end of a download
 * leads back into setModelData, so a finished episode takes the same path as a new record. Buttons
 * and view are deleted later rather than at once, because either may be the sender of the signal
 * being handled. Leaving the stage clears it all, and coming back builds it again from the record.
 */
#include "screens/Core_EpisodeItemRenderer.h"

#include <QBoxLayout>

#include <exception>

#include "downloads/AIR_DownloadController.h"
#include "downloads/DownloadObserverEvent.h"
#include "framework/SkinRegistry.h"
#include "screens/AccessEvent.h"
#include "screens/EpisodeItemStateMode.h"

Core_EpisodeItemRenderer::Core_EpisodeItemRenderer(QWidget* parent) : Core_ItemRenderer(parent) {}

Core_EpisodeItemRenderer::~Core_EpisodeItemRenderer() {
  // Cut here, while the row is still whole, so that an event raised as the base classes tear down
  // the child widgets cannot run the handler on a half-destroyed row.
  if (m_observerConnection) disconnect(m_observerConnection);
}

QString Core_EpisodeItemRenderer::stateFor(const DigitalItemPtr& item) {
  if (!item) return QString();
  // The download link is tested before the purchase flag, so a record with a link is downloading
  // or complete even when isPurchasedItem() is false.
  if (!item->downloadLink().isEmpty())
    return item->isComplete() ? EpisodeItemStateMode::COMPLETE_DOWNLOAD_CONTENT_STATE
                              : EpisodeItemStateMode::DOWNLOADING_CONTENT_STATE;
  return item->isPurchasedItem() ? EpisodeItemStateMode::NO_DOWNLOAD_CONTENT_STATE
                                 : EpisodeItemStateMode::READY_TO_PURCHASE;
}

void Core_EpisodeItemRenderer::setRowParts(QWidget* container, QWidget* buttonContainer) {
  m_container = container;
  m_buttonContainer = buttonContainer;
  if (m_container) m_container->setObjectName(QStringLiteral("container"));
  if (m_buttonContainer) m_buttonContainer->setObjectName(QStringLiteral("buttonContainer"));
}

QList<Button*> Core_EpisodeItemRenderer::buttons() const {
  QList<Button*> out;
  // The stored pointers turn null when a button is deleted elsewhere, so dead entries are skipped
  // and the result may be shorter than m_buttons.
  for (const QPointer<Button>& b : m_buttons)
    if (b) out.append(b);
  return out;
}

QString Core_EpisodeItemRenderer::getVendodId() const { return contentData() ? contentData()->vendorId() : QString(); }

QBoxLayout* Core_EpisodeItemRenderer::boxOf(QWidget* group) const {
  // Null for a missing group, for one without a layout and for one whose layout is no box; callers
  // then add nothing.
  return group ? qobject_cast<QBoxLayout*>(group->layout()) : nullptr;
}

void Core_EpisodeItemRenderer::setModelData() {
  // A new record makes its buttons anew, whatever state the row showed.
  m_renderState.clear();
  const DigitalItemPtr item = contentData();
  if (!item) {
    destroyAllButtons();
    destroyObserver();
    return;
  }
  setRenderState(stateFor(item));
  if (item->downloadLink().isEmpty()) destroyObserver();
}

void Core_EpisodeItemRenderer::setRenderState(const QString& state) {
  // Repeating the state shown does nothing, which keeps a running progress view in place.
  // setModelData gets past this test by clearing m_renderState first.
  if (state == m_renderState && !m_renderState.isEmpty()) return;
  m_renderState = state;
  destroyAllButtons();
  // The view belongs to the downloading state alone; a change to another state drops it before the
  // new buttons are made.
  if (state == EpisodeItemStateMode::DOWNLOADING_CONTENT_STATE) addObserverToRender();
  else destroyObserver();
  if (state == EpisodeItemStateMode::READY_TO_PURCHASE) {
    m_purchaseButton = makeButton(QStringLiteral("purchaseButton"), contentData() ? contentData()->productPrice() : QString(),
                                  AccessEvent::PURCHASE_CONTENT);
  } else if (state == EpisodeItemStateMode::NO_DOWNLOAD_CONTENT_STATE) {
    m_watchButton = makeButton(QStringLiteral("watchButton"), WATCH_LABEL, AccessEvent::PLAY_VIDEO);
    m_downloadButton = makeButton(QStringLiteral("downloadButton"), DOWNLOAD_LABEL, AccessEvent::DOWNLOAD_VIDEO);
  } else if (state == EpisodeItemStateMode::DOWNLOADING_CONTENT_STATE ||
             state == EpisodeItemStateMode::COMPLETE_DOWNLOAD_CONTENT_STATE) {
    m_watchButton = makeButton(QStringLiteral("watchButton"), WATCH_LABEL, AccessEvent::PLAY_VIDEO);
    m_deleteButton = makeButton(QStringLiteral("deleteButton"), DELETE_LABEL, AccessEvent::DELETE_VIDEO);
  }
}

// Adds a button at the end of the button group, so the order of the calls is the order on screen.
// Without a box layout it returns null and the matching button field stays null.
Button* Core_EpisodeItemRenderer::makeButton(const QString& id, const QString& label, const QString& eventType) {
  QBoxLayout* box = boxOf(m_buttonContainer);
  if (!box) return nullptr;
  auto* button = new Button(label, m_buttonContainer);
  button->setObjectName(id);
  button->setStyleName(QStringLiteral("episodeButton"));
  // The record is read when the button is pressed, not when it is made. A row that stands in no
  // list ignores the press.
  connect(button, &Button::clicked, this, [this, eventType] {
    if (DynamicContentList* list = parentItemList())
      list->dispatchItemAction(eventType, AccessEvent(eventType, contentData(), this).toPayload());
  });
  box->addWidget(button);
  // A child added to a parent that is already visible stays hidden until it is shown.
  button->show();
  m_buttons.append(button);
  return button;
}

void Core_EpisodeItemRenderer::destroyAllButtons() {
  // Each button is silenced first, so it raises nothing more, then taken out of its parent at once
  // so that new buttons do not share the group with old ones. Deletion waits for the event loop,
  // since this may run inside the button's own click.
  for (const QPointer<Button>& b : std::as_const(m_buttons)) {
    if (!b) continue;
    disconnect(b, nullptr, this, nullptr);
    b->hide();
    b->setParent(nullptr);
    b->deleteLater();
  }
  m_buttons.clear();
  m_purchaseButton = nullptr;
  m_watchButton = nullptr;
  m_downloadButton = nullptr;
  m_deleteButton = nullptr;
}

void Core_EpisodeItemRenderer::addObserverToRender() {
  const StyleReader s = styles();
  const QString observerClass = s.className(QStringLiteral("observerClass"));
  // A style without an observer class means that the row shows no progress.
  if (observerClass.isEmpty()) return;
  destroyObserver();
  QBoxLayout* box = boxOf(m_container);
  const DigitalItemPtr item = contentData();
  if (!box || !item) return;
  auto* view = SkinRegistry::instance().create<DownloadHandlerObserver>(observerClass);
  if (!view) return;
  view->setObjectName(QStringLiteral("observer"));
  view->setFixedSize(s.integer(QStringLiteral("observerWidth"), 0), s.integer(QStringLiteral("observerHeight"), 0));
  view->setCurrentObservedDownloadUrl(item->downloadLink());
  // The field and the connection are set before the manager gets the view: an event raised during
  // that call is heard, and destroyObserver in the catch block finds the view to remove.
  m_observer = view;
  m_observerConnection = connect(view, &DownloadHandlerObserver::downloadObserverEvent, this,
                                 [this](const DownloadObserverEvent& event) {
                                   if (event.type() == QLatin1String(DownloadObserverEvent::DOWNLOAD_HANDLER_COMPLETE))
                                     onCurrentObservedDownloadComplete(event);
                                 });
  // Puts the view before the last element: with 3 elements it goes in at index 2. With none, qMax
  // turns -1 into 0.
  box->insertWidget(qMax(0, box->count() - 1), view, 0, Qt::AlignVCenter);
  view->show();
  try {
    AIR_DownloadController::setObserverToDownloadManager(view);
  } catch (const std::exception&) {
    // The manager holds no such download (or there is no manager): the row
    // keeps the look of an episode on the device, without progress.
    destroyObserver();
  }
}

void Core_EpisodeItemRenderer::destroyObserver() {
  if (!m_observer) return;
  DownloadHandlerObserver* view = m_observer;
  // Cleared before the teardown, so that a nested call returns at the first test instead of
  // removing the view twice.
  m_observer = nullptr;
  disconnect(m_observerConnection);
  view->removeAllElements();
  if (m_container && view->parentWidget() == m_container) {
    if (QBoxLayout* box = boxOf(m_container)) box->removeWidget(view);
  }
  view->hide();
  view->setParent(nullptr);
  // The view may be the one raising the event that drops it.
  view->deleteLater();
}

void Core_EpisodeItemRenderer::onCurrentObservedDownloadComplete(const DownloadObserverEvent& event) {
  const DigitalItemPtr item = contentData();
  if (!event.downloadData() || !item) return;
  // Set before setModelData, whose stateFor call then gives the complete state, provided the
  // record still has its download link.
  item->setIsComplete(true);
  destroyObserver();
  setModelData();
}

void Core_EpisodeItemRenderer::clearLocalFields(const DigitalItemPtr& item) {
  if (!item) return;
  item->clearLocalCopy();
}

// Changes the record and the view only; the buttons stay as they are until setModelData runs
// again.
void Core_EpisodeItemRenderer::resetLocalItem() {
  clearLocalFields(contentData());
  destroyObserver();
}

void Core_EpisodeItemRenderer::onAddedToStage() {
  Core_ItemRenderer::onAddedToStage();
  // A row back on the stage shows its record again.
  if (m_buttons.isEmpty() && contentData()) setModelData();
}

void Core_EpisodeItemRenderer::onRemovedFromStage() {
  Core_ItemRenderer::onRemovedFromStage();
  // With the buttons gone, onAddedToStage sees an empty list and builds the row again, including a
  // new progress view if the episode is still downloading.
  destroyAllButtons();
  destroyObserver();
  m_renderState.clear();
}
