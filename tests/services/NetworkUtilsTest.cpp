/*
 * Checks how the online state follows a probe request: a network change starts a check, and its
 * answer updates isOnline() and goes out as an internetStatus event. An offline answer may also
 * put up the no-internet message, depending on whether a handler was passed and whether it is the
 * first one. The fixture aims the probe at the local shop, so closing the shop plays the lost
 * network and listening on the same port brings it back.
 */
#include <gtest/gtest.h>

#include "support/BackendShopFixture.h"
#include "platform/NetworkMonitor.h"
#include "services/NetworkUtils.h"

namespace {

class NetworkUtilsShop : public BackendShopFixture {
 protected:
  void SetUp() override {
    BackendShopFixture::SetUp();
    // Has to be set before detection is started, because starting it already sends the first
    // probe.
    NetworkUtils::setProbeAddress(shop.baseUrl() + "/");
    QObject::connect(NetworkUtils::events(), &NetworkEventSource::internetStatus, NetworkUtils::events(),
                     [this](const NetworkEvent& e) {
                       EXPECT_EQ(e.type(), "internetStatus");
                       events.append(e.isAvailable());
                     });
  }
  // A network change, and the answer of the check it starts.
  bool change() {
    // Waiting for the list to grow, not for a certain value, also works when the same answer comes
    // twice in a row.
    const qsizetype before = events.size();
    NetworkMonitor::reportNetworkChange();
    return waitUntil([&] { return events.size() > before; });
  }
  int offlineMessages() const {
    int n = 0;
    // Adds 1 for each matching log entry. The log is not cleared, so the number covers the whole
    // test so far.
    for (const QString& entry : indicatorLog) n += entry.contains(NetworkUtils::NO_INTERNET_MESSAGE);
    return n;
  }

  QList<bool> events;
};

TEST_F(NetworkUtilsShop, FirstOfflineAnswerIsSilentEveryLaterOneIsShown) {
  EXPECT_TRUE(NetworkUtils::isOnline());  // before the first answer
  QList<bool> handled;
  NetworkUtils::initNetworkChangeDetection([&](const NetworkEvent& e) { handled.append(e.isAvailable()); });
  ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
  EXPECT_EQ(events, QList<bool>{true});
  EXPECT_EQ(handled, QList<bool>{true});
  EXPECT_TRUE(NetworkUtils::isOnline());

  // The probe address contains this port, so the shop must come back on the same one to be found
  // again.
  const quint16 port = shop.port();
  shop.close();  // the network goes away
  ASSERT_TRUE(change());
  EXPECT_FALSE(NetworkUtils::isOnline());
  EXPECT_EQ(offlineMessages(), 0);  // the first offline answer after the start

  ASSERT_TRUE(shop.listen(port));
  ProcessIndicator::showProgress("Loading...");
  ASSERT_TRUE(change());
  EXPECT_TRUE(NetworkUtils::isOnline());
  EXPECT_FALSE(ProcessIndicator::isShowing());  // an online answer closes the busy overlay

  shop.close();
  ASSERT_TRUE(change());
  EXPECT_EQ(offlineMessages(), 1);
  ASSERT_TRUE(change());  // the same answer again: its own event, and shown again
  EXPECT_EQ(offlineMessages(), 2);
  // In order: the start, the shop closed, the shop back, closed again, and the repeated check.
  EXPECT_EQ(events, (QList<bool>{true, false, true, false, false}));
  EXPECT_EQ(handled, events);
}

TEST_F(NetworkUtilsShop, StartingOfflineWithAHandlerShowsNothing) {
  shop.close();
  bool answered = false;
  // Starts as true, so the false expected below can only come from the event.
  bool available = true;
  NetworkUtils::initNetworkChangeDetection([&](const NetworkEvent& e) {
    answered = true;
    available = e.isAvailable();
  });
  ASSERT_TRUE(waitUntil([&] { return answered; }));
  EXPECT_FALSE(available);
  EXPECT_FALSE(NetworkUtils::isOnline());
  EXPECT_EQ(offlineMessages(), 0);
}

TEST_F(NetworkUtilsShop, WithoutAHandlerEveryOfflineAnswerIsShown) {
  shop.close();
  NetworkUtils::initNetworkChangeDetection();
  ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
  EXPECT_EQ(offlineMessages(), 1);
}

TEST_F(NetworkUtilsShop, AHandlerThatRemovesItselfHearsOnlyTheFirstAnswer) {
  int calls = 0;
  // The handler needs the connection that exists only once the call below has returned. The shared
  // holder is filled by then, because the answer arrives later, while the test waits.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = NetworkUtils::initNetworkChangeDetection([&calls, connection](const NetworkEvent&) {
    ++calls;
    QObject::disconnect(*connection);
  });
  ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
  ASSERT_TRUE(change());
  EXPECT_EQ(calls, 1);
  // The fixture's own listener still hears both answers, so removing the handler has not stopped
  // the detection.
  EXPECT_EQ(events.size(), 2);
}

TEST(NetworkUtilsProbe, TheDemoBuildProbesTheAddressOfItsConnectivityDocument) {
  // This test does without the shop fixture, whose set-up would replace the address.
  EXPECT_EQ(NetworkUtils::probeAddress(), "http://127.0.0.1:8088/");
  EXPECT_FALSE(NetworkUtils::detectNetworkConnectionInterface().isNull());
}

}  // namespace
