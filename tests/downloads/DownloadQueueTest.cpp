/*
 * Runs download queues against a local shop server and checks how items move between waiting,
 * downloading, paused and complete. Each test builds records from seeded media, adds them to a
 * queue and then reads the records' modes, the logged errors and the files on disk. Scripted
 * stalls hold a transfer at 1000 bytes, so a test can act while an item is surely unfinished. A
 * transfer needs the event loop and is waited for, while the effect of a command on the modes is
 * checked straight after the call.
 */
#include <QDir>

#include <memory>

#include "DownloadTestFixture.h"
#include "downloads/AIR_DownloadManager.h"
#include "downloads/DownloadHandlerObserver.h"
#include "services/NetworkUtils.h"

namespace {

using Kind = MediaFault::Kind;

// Gives each test a one-slot queue plus three records of what happened: errors per item, manager
// events in order, and the file names requested from the shop. The error logs are keyed by
// download link, so two records with the same link would share one log.
class DownloadQueueTest : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    queue.initialize(folder.path(), 1);
    QObject::connect(&queue, &DownloadManager_Core::downloadManagerEvent, &queue,
                     [this](const DownloadManagerEvent& e) { managerEvents.append(e.type()); });
    QObject::connect(&shop, &LocalShop::requestReceived, &shop,
                     [this](const ShopRequest& r) { requestOrder.append(r.path().split('/').last()); });
  }

  // An item whose first range stalls after some bytes: it stays "downloading".
  DownloadItemPtr stalled(const QString& name, quint64 seed) {
    // The size matters: after the stall at byte 1000, kRange + 100 - 1000 = kRange - 900 bytes
    // remain, which fit in a single range. A resumed item therefore needs just one more request.
    const QByteArray path = mediaPath(kRange + 100, seed, name);
    shop.scriptMediaFault(path, 1, MediaFault::of(Kind::StallAfter, 1000));
    return record(path, kRange + 100);
  }
  DownloadItemPtr add(const DownloadItemPtr& r) {
    // The handler can be looked up only once the item is added, so the log misses anything raised
    // during addItem itself. Those early steps show in managerEvents and in the record's mode.
    queue.addItem(r);
    logs[r->downloadUrl].watch(queue.handlerFor(r->downloadUrl));
    return r;
  }
  HandlerLog& log(const DownloadItemPtr& r) { return logs[r->downloadUrl]; }
  // Polls the shared record, which the queue updates in place; a false result means the wait ran
  // out.
  bool completes(const DownloadItemPtr& r) {
    return waitFor([&] { return r->currentMode == QLatin1String(DownloadMode::COMPLETE); });
  }

  DownloadManager_Core queue;
  QHash<QString, HandlerLog> logs;
  QStringList managerEvents;
  QList<QByteArray> requestOrder;
};

TEST_F(DownloadQueueTest, OneSlotRunsTheItemsInTheOrderOfAdding) {
  auto a = add(stalled("a.mp4", 1));
  auto b = add(record(mediaPath(3000, 2, "b.mp4"), 3000));
  auto c = add(record(mediaPath(3000, 3, "c.mp4"), 3000));
  EXPECT_EQ(a->currentMode, DownloadMode::DOWNLOADING);
  EXPECT_EQ(b->currentMode, DownloadMode::WAITING);
  EXPECT_EQ(c->currentMode, DownloadMode::WAITING);
  EXPECT_EQ(managerEvents, QStringList(3, DownloadManagerEvent::ADD_DOWNLOAD_HANDLER_COMPLETE_EVENT));
  // Waits for the stall point, so that the pause below hits a transfer that has already written
  // bytes.
  ASSERT_TRUE(waitFor([&] { return a->onGoingLoadedFileSize == 1000; }));
  // Pausing the running item starts nothing; waiting items refuse a pause.
  queue.pauseItem(a->downloadUrl);
  // Two different refusals: b has not started, so it reports being in the queue, while a second
  // pause of a reports that it is paused already.
  queue.pauseItem(b->downloadUrl);
  queue.pauseItem(a->downloadUrl);
  EXPECT_EQ(log(b).errors, QStringList{DownloadManager_Core::IN_QUEUE});
  EXPECT_EQ(log(a).errors, QStringList{DownloadManager_Core::IN_PAUSED_MODE});
  EXPECT_EQ(b->currentMode, DownloadMode::WAITING);
  queue.resumeItem(a->downloadUrl);
  queue.resumeItem(a->downloadUrl);
  EXPECT_EQ(log(a).errors.last(), DownloadManager_Core::ALREADY_RUNNING);
  ASSERT_TRUE(completes(a));
  // With one slot c cannot start before b has finished, so b needs no wait of its own.
  ASSERT_TRUE(completes(c));
  EXPECT_EQ(b->currentMode, DownloadMode::COMPLETE);
  // a appears twice, once for the stalled request and once for the rest after the resume. b and c
  // fit in one request each.
  EXPECT_EQ(requestOrder, (QList<QByteArray>{"a.mp4", "a.mp4", "b.mp4", "c.mp4"}));
  queue.resumeItem(b->downloadUrl);
  queue.pauseItem(b->downloadUrl);
  // The first entry is the refused pause from above; skipping it leaves the refused resume and the
  // refused pause of a finished item.
  EXPECT_EQ(log(b).errors.mid(1), QStringList(2, DownloadManager_Core::COMPLETED_BEFORE));
  // The seeds 1, 2 and 3 must match those given to mediaPath above, since the expected hash is
  // generated from seed and size.
  for (const auto& r : {a, b, c})
    EXPECT_EQ(sha256Of(file(QUrl(r->downloadUrl).fileName())), GeneratedMedia::sha256(r == a   ? 1
                                                                                      : r == b ? 2
                                                                                               : 3,
                                                                                      r->totalFileSize));
}

TEST_F(DownloadQueueTest, DeletingStartsTheNextWaitingItemEvenForAnUnknownLink) {
  auto a = add(stalled("a.mp4", 1));
  auto b = add(stalled("b.mp4", 2));
  auto c = add(stalled("c.mp4", 3));
  ASSERT_TRUE(waitFor([&] { return a->onGoingLoadedFileSize == 1000; }));
  // A pause does not hand the slot on, so b can only be started by the delete that follows.
  queue.pauseItem(a->downloadUrl);
  ASSERT_TRUE(QFileInfo::exists(file("a.mp4")));
  EXPECT_TRUE(queue.deleteItem(a->downloadUrl));
  EXPECT_FALSE(QFileInfo::exists(file("a.mp4")));
  EXPECT_EQ(managerEvents.last(), DownloadManagerEvent::DELETE_DOWNLOAD_HANDLER_COMPLETE_EVENT);
  EXPECT_EQ(b->currentMode, DownloadMode::DOWNLOADING);
  EXPECT_EQ(c->currentMode, DownloadMode::WAITING);
  queue.pauseItem(b->downloadUrl);
  // Neither link matches an item, so both calls return false, yet c is running afterwards because
  // b's pause had left the slot free.
  EXPECT_FALSE(queue.deleteItem("http://127.0.0.1:1/unknown.mp4"));
  EXPECT_FALSE(queue.deleteItem(QString()));
  EXPECT_EQ(c->currentMode, DownloadMode::DOWNLOADING);
  // b, paused, is refused while c holds the one slot, and stays paused.
  queue.resumeItem(b->downloadUrl);
  EXPECT_EQ(log(b).errors, QStringList{DownloadManager_Core::IN_QUEUE});
  EXPECT_EQ(b->currentMode, DownloadMode::PAUSE);
  EXPECT_EQ(queue.dataCollection().size(), 2);
}

TEST_F(DownloadQueueTest, ConnectivityPausesEverythingAndResumesEveryPausedItemWhateverTheSlots) {
  AIR_DownloadManager manager;
  manager.initialize(folder.path(), 1);
  auto a = stalled("a.mp4", 1);
  auto b = stalled("b.mp4", 2);
  auto c = stalled("c.mp4", 3);
  for (const auto& r : {a, b, c}) manager.addItem(r);
  ASSERT_TRUE(waitFor([&] { return a->onGoingLoadedFileSize == 1000; }));
  manager.pauseItem(a->downloadUrl);
  manager.resumeItem(b->downloadUrl);  // b waits: a paused frees the slot, but b is resumed by hand
  ASSERT_EQ(b->currentMode, DownloadMode::DOWNLOADING);
  // c has not been requested yet. Without this its scripted stall would still apply and it would
  // never complete.
  shop.clearMediaFaults();
  emit NetworkUtils::events()->internetStatus(NetworkEvent(NetworkEvent::INTERNET_STATUS, false));
  EXPECT_EQ(a->currentMode, DownloadMode::PAUSE);
  EXPECT_EQ(b->currentMode, DownloadMode::PAUSE);
  EXPECT_EQ(c->currentMode, DownloadMode::WAITING);
  // A repeated report acts again (nothing left to pause), then the return resumes both paused items.
  emit NetworkUtils::events()->internetStatus(NetworkEvent(NetworkEvent::INTERNET_STATUS, false));
  emit NetworkUtils::events()->internetStatus(NetworkEvent(NetworkEvent::INTERNET_STATUS, true));
  // Two items now run although the manager was given one slot; c, which was waiting and not
  // paused, has to wait for its turn.
  EXPECT_EQ(a->currentMode, DownloadMode::DOWNLOADING);
  EXPECT_EQ(b->currentMode, DownloadMode::DOWNLOADING);
  EXPECT_EQ(c->currentMode, DownloadMode::WAITING);
  ASSERT_TRUE(completes(a));
  ASSERT_TRUE(completes(b));
  ASSERT_TRUE(completes(c));
  EXPECT_EQ(sha256Of(file("c.mp4")), GeneratedMedia::sha256(3, kRange + 100));
}

TEST_F(DownloadQueueTest, SlotsFollowTheFirstNumberOfAtLeastOne) {
  // The value set beforehand wins if it is at least 1, then the one given to initialize, then 1.
  // So {3, 1} gives 3, {0, 2} gives 2 and {-2, -1} gives 1.
  struct Case {
    int setBefore;  // 0: nothing set before initialize
    int initialized;
    int expected;
  } cases[] = {{3, 1, 3}, {0, 2, 2}, {0, 0, 1}, {-2, -1, 1}, {0, 4, 4}};
  for (const Case& c : cases) {
    DownloadManager_Core q;
    q.setNumberOfActiveDownload(c.setBefore);
    q.initialize(folder.filePath("slots"), c.initialized);
    EXPECT_EQ(q.numberOfActiveDownload(), c.expected) << c.setBefore << " " << c.initialized;
    // A number below 1 is ignored later on as well, so the count stays as it was.
    q.setNumberOfActiveDownload(0);
    EXPECT_EQ(q.numberOfActiveDownload(), c.expected);
  }
  EXPECT_TRUE(QFileInfo(folder.filePath("slots")).isDir());
  DownloadManager_Core q;
  try {
    q.initialize(QString());
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), DownloadManager_Core::SAVE_FOLDER_NULL);
  }
}

TEST_F(DownloadQueueTest, AViewIsAttachedByItsLinkAndItsTapsBecomeCommands) {
  auto view = std::make_unique<DownloadHandlerObserver>();
  view->setCurrentObservedDownloadUrl(link(mediaPath(3000, 9, "v.mp4")));
  try {
    // The queue is still empty, which is reported differently from an unknown link in a filled
    // queue. As std::invalid_argument is itself a std::logic_error, it is the message that tells
    // the two cases apart.
    queue.setDownloadObserverItem(view.get());
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), DownloadManager_Core::NO_ACTIVE_HANDLER);
  }
  auto a = add(stalled("a.mp4", 1));
  try {
    queue.setDownloadObserverItem(view.get());
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(QString(e.what()), "Download Handler with downloadUrl [ " + view->currentObservedDownloadUrl() +
                                     " ] was not found");
  }
  view->setCurrentObservedDownloadUrl(a->downloadUrl);
  QStringList seenModes, seenErrors;
  QObject::connect(view.get(), &DownloadHandlerObserver::downloadErrorReceived, view.get(),
                   [&](const DownloadHandlerErrorEvent& e) { seenErrors.append(e.error().toString()); });
  queue.setDownloadObserverItem(view.get());
  queue.setDownloadObserverItem(view.get());  // listened to once
  EXPECT_EQ(view->currentDownloadMode(), DownloadMode::DOWNLOADING);
  view->pauseDownload();
  EXPECT_EQ(a->currentMode, DownloadMode::PAUSE);
  view->pauseDownload();
  // Exactly one error proves the single connection: if each tap were handled twice, the first
  // pause would already have added a refusal.
  EXPECT_EQ(seenErrors, QStringList{DownloadManager_Core::IN_PAUSED_MODE});
  view->resumeDownload();
  EXPECT_EQ(a->currentMode, DownloadMode::DOWNLOADING);
  // A view its host dropped (and deleted) while the handler still holds it is never reached again.
  auto* dropped = new DownloadHandlerObserver;
  dropped->setCurrentObservedDownloadUrl(a->downloadUrl);
  queue.setDownloadObserverItem(dropped);
  delete dropped;
  queue.pauseItem(a->downloadUrl);
  queue.resumeItem(a->downloadUrl);
  queue.resumeItem(a->downloadUrl);  // a refusal, raised on the handler
  EXPECT_EQ(logs[a->downloadUrl].errors.last(), DownloadManager_Core::ALREADY_RUNNING);
  queue.setDownloadObserverItem(view.get());
  view->deleteDownload();
  EXPECT_TRUE(queue.dataCollection().isEmpty());
}

TEST_F(DownloadQueueTest, TeardownKeepsTheFilesAndAReplacedManagerStopsWriting) {
  // a keeps its slot while stalled and pausing it starts nothing, so with one slot the next item
  // would never run.
  queue.setNumberOfActiveDownload(3);
  auto a = add(stalled("a.mp4", 1));
  auto done = add(record(mediaPath(3000, 2, "done.mp4"), 3000));
  ASSERT_TRUE(waitFor([&] { return a->onGoingLoadedFileSize == 1000; }));
  queue.pauseItem(a->downloadUrl);
  ASSERT_TRUE(completes(done));
  // Three ranges long, so that destroy can strike after the first range is on disk and before the
  // last.
  auto running = add(record(mediaPath(3 * kRange, 4, "r.mp4"), 3 * kRange));
  ASSERT_TRUE(waitFor([&] { return QFileInfo(file("r.mp4")).size() >= kRange; }));
  queue.destroy();
  EXPECT_TRUE(queue.dataCollection().isEmpty());
  const qint64 kept = sizeOf(file("r.mp4"));
  // Gives a transfer that outlived destroy time to write; an unchanged size shows that none did.
  QTest::qWait(300);
  EXPECT_EQ(sizeOf(file("r.mp4")), kept);
  EXPECT_EQ(sizeOf(file("a.mp4")), 1000);
  EXPECT_EQ(sizeOf(file("done.mp4")), 3000);
  // destroy empties the queue but keeps its settings, both the slot count and the folder.
  EXPECT_EQ(queue.numberOfActiveDownload(), 3);
  EXPECT_EQ(queue.defaultSaveFolder(), folder.path());

  // A manager that goes away takes its transfers with it.
  auto replaced = std::make_unique<AIR_DownloadManager>();
  replaced->initialize(folder.path(), 1);
  auto big = record(mediaPath(3 * kRange, 5, "big.mp4"), 3 * kRange);
  replaced->addItem(big);
  ASSERT_TRUE(waitFor([&] { return QFileInfo(file("big.mp4")).size() >= kRange; }));
  // No destroy call comes first: deleting the manager alone must stop the transfer, even though
  // the test still holds the record.
  replaced.reset();
  const qint64 left = sizeOf(file("big.mp4"));
  QTest::qWait(300);
  EXPECT_EQ(sizeOf(file("big.mp4")), left);
}

}  // namespace
