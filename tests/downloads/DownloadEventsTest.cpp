/*
 * Pins the texts that identify the download events and checks that clone() keeps an event's type
 * and payload. Each event is built, cloned and reduced to a Case, and one loop then compares all
 * cases with literal texts. A second test fixes the state of a fresh download record and which
 * modes count as active.
 */
#include <gtest/gtest.h>

#include "downloads/AIR_DownloadManagerEvent.h"
#include "downloads/DownloadHandlerErrorEvent.h"
#include "downloads/DownloadHandlerEvent.h"
#include "downloads/DownloadHandlerStatusEvent.h"
#include "downloads/DownloadManagerEvent.h"
#include "downloads/DownloadObserverEvent.h"

TEST(DownloadEvents, TypesAreTheSystemsTextsAndACloneKeepsTypeAndPayload) {
  const auto record = DownloadItemDataVO::withUrl("http://127.0.0.1/a.mp4");
  const DigitalItemPtr title = DigitalItemVO::create();
  // Here type comes from the clone and expected from the constant or the original event, so a row
  // fails if either differs from the literal beside it. A plain false in a row stands for a flag
  // that the row does not read.
  struct Case {
    QString type, expected;
    bool samePayload;
    bool bubbles, cancelable;
  };
  // The payload is compared as a pointer, so the clone must refer to the very same record; an
  // equal copy would fail. The two lambdas below do the same for their event types.
  auto observer = [&](const char* t) {
    const DownloadObserverEvent e(t, record);
    const auto c = e.clone();
    return Case{c.type(), t, c.downloadData() == record, c.bubbles(), c.cancelable()};
  };
  auto manager = [&](const char* t) {
    const DownloadManagerEvent e(t, record);
    const auto c = e.clone();
    return Case{c.type(), t, c.downloadItemData() == record, c.bubbles(), c.cancelable()};
  };
  auto handler = [&](const char* t) {
    const DownloadHandlerEvent e(t, record);
    const auto c = e.clone();
    return Case{c.type(), t, c.downloadDetail() == record, c.bubbles(), c.cancelable()};
  };
  const DownloadHandlerErrorEvent error(DownloadHandlerErrorEvent::ERROR_EVENT,
                                        QStringLiteral("IO error: 5"));
  const DownloadHandlerStatusEvent status(DownloadHandlerStatusEvent::DOWNLOAD_STATUS, "Saving file to disk");
  const AIR_DownloadManagerEvent inserted(AIR_DownloadManagerEvent::INSERT_ITEM_COMPLETE, title);
  const QList<QPair<Case, const char*>> cases = {
      {observer(DownloadObserverEvent::OBSERVE_DOWNLOAD_EVENT), "observeDownloadEvent"},
      {observer(DownloadObserverEvent::PAUSE_DOWNLOAD), "pauseDownload"},
      {observer(DownloadObserverEvent::RESUME_DOWNLOAD), "resumeDownload"},
      {observer(DownloadObserverEvent::DELETE_DOWNLOAD), "deleteDownload"},
      {observer(DownloadObserverEvent::DOWNLOAD_HANDLER_COMPLETE), "downloadHandlerComplete"},
      {manager(DownloadManagerEvent::ADD_DOWNLOAD_HANDLER_COMPLETE_EVENT), "addDownloadHandlerEvent"},
      {manager(DownloadManagerEvent::DELETE_DOWNLOAD_HANDLER_COMPLETE_EVENT), "deleteDownloadHandlerEvent"},
      {manager(DownloadManagerEvent::REMOVE_COMPLETE_DOWNLOAD_HANDLER_EVENT),
       "removeCompleteDownloadHandlerEvent"},
      {handler(DownloadHandlerEvent::COMPLETE), "downloadHandlerCompleteEvent"},
      {handler(DownloadHandlerEvent::TOTAL_SIZE_UPDATE_COMPLETE), "totalFileSizeUpdateCompleteEvent"},
      {handler(DownloadHandlerEvent::WAITING), "downloadHandlerWaitingEvent"},
      {handler(DownloadHandlerEvent::PAUSE), "downloadHandlerPauseEvent"},
      {handler(DownloadHandlerEvent::RESUME), "downloadHandlerResumeEvent"},
      {Case{error.clone().type(), error.type(), error.clone().error() == error.error(),
            error.clone().bubbles(), false},
       "downloadHandlerErrorEvent"},
      {Case{status.clone().type(), status.type(), status.clone().status() == "Saving file to disk", false,
            status.clone().cancelable()},
       "downloadManagerStatus"},
      {Case{inserted.clone().type(), inserted.type(), inserted.clone().digitalItem() == title, false, false},
       "insertItemCompleteEvent"},
  };
  for (const auto& [c, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(c.type, text);
    EXPECT_EQ(c.expected, text);
    EXPECT_TRUE(c.samePayload);
    EXPECT_FALSE(c.bubbles);
    EXPECT_FALSE(c.cancelable);
  }
  // No event is built with this type here; only the text of the constant is checked.
  EXPECT_EQ(QString(AIR_DownloadManagerEvent::UPDATE_ITEM_COMPLETE), "updateItemCompleteEvent");
}

TEST(DownloadRecord, ANewRecordWaitsWithNoLoadedSize) {
  const DownloadItemDataVO record;
  // The loaded size is optional: a new record has none, which differs from a stored 0, yet
  // shownLoadedSize() turns the missing value into 0 for display.
  EXPECT_FALSE(record.onGoingLoadedFileSize.has_value());
  EXPECT_EQ(record.shownLoadedSize(), 0);
  // This text is not DownloadMode::WAITING, which reads "waiting in queue", so a fresh record does
  // not compare equal to a queued one.
  EXPECT_EQ(record.currentMode, "waiting");
  EXPECT_EQ(record.totalFileSize, 0);
  EXPECT_EQ(record.id, 0);
  const QStringList modes{DownloadMode::PREPARE_TO_DOWNLOAD, DownloadMode::WAITING, DownloadMode::DOWNLOADING,
                          DownloadMode::PAUSE, DownloadMode::COMPLETE};
  EXPECT_EQ(modes,
            (QStringList{"prepare to download", "waiting in queue", "downloading", "pause", "complete"}));
  // Only preparing and downloading count as active; waiting, paused and complete records do not.
  // The comparison also depends on the order of modes.
  QStringList active;
  for (const QString& m : modes)
    if (DownloadMode::isActive(m)) active.append(m);
  EXPECT_EQ(active, (QStringList{"prepare to download", "downloading"}));
}
