#pragma once

#include <QTcpServer>

#include <memory>

#include "platform/MediaElement.h"
#include "platform/MediaFactory.h"
#include "platform/MediaPlayer.h"
#include "player/DRMHandler_AIR.h"
#include "services/NetworkUtils.h"
#include "support/DRMShopFixture.h"
#include "support/MediaClip.h"

// One player with its DRM handler as the player component wires them: a
// success signal with true sets the minimum buffer and plays, with false
// stops. The shop serves the work folder under "/media/".
class DRMHandlerFixture : public DRMShopFixture {
 protected:
  void SetUp() override {
    DRMShopFixture::SetUp();
    shop.setMediaDir(work.path());
    signInModel();
    QString error;
    clip = MediaClip{QColor(0x20, 0xc0, 0x40), 160, 120, 30, 1.0, false}.make(work.path(), "clip.webm", &error);
    ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
  }
  void TearDown() override {
    if (handler) handler->dispose();
    DRMShopFixture::TearDown();
  }

  // A protected copy of the clip named name in the work folder, its key with the shop.
  DRMPackager::Package protectedClip(const QString& contentId, const QString& name,
                                     const QString& outputProtection = QString()) {
    return packageContent(contentId, clip, 24 * 3600, outputProtection, name);
  }
  QString mediaUrl(const QString& name) const { return shop.baseUrl() + "/media/" + name; }

  // A new player and handler, as a new player component makes them.
  void fresh() {
    if (handler) handler->dispose();
    handler.reset();
    if (player) player->setMedia(nullptr);
    delete player;
    player = nullptr;
    element = nullptr;
    successes.clear();
    downgrades = 0;
    mediaErrors.clear();
    indicatorLog.clear();
    shop.clearRequests();
  }

  void start(const QString& url) {
    if (!player) {
      player = MediaFactory::createMediaPlayer(&owner);
      ASSERT_NE(player, nullptr) << MediaFactory::error().toStdString();
      player->setAutoPlay(false);
      handler = std::make_unique<DRMHandler_AIR>(&owner);
      handler->setPlayer(player);
      handler->setUsernamePassword(drmUser(), kPassword);
      QObject::connect(handler.get(), &DRMHandler::drmAuthenticationSuccessEvent, &owner,
                       [this](const DRMHandlerEvent& e) {
                         successes.append(e.sucess);
                         if (!e.sucess) return player->stop();
                         player->setBufferTime(ConfigData::player_minBuffer);
                         player->play();
                       });
      QObject::connect(handler.get(), &DRMHandler::streamDowngradeRequired, &owner, [this] { ++downgrades; });
      QObject::connect(player, &MediaPlayer::mediaError, &owner, [this](const MediaError& e) { mediaErrors << e.id; });
    }
    const MediaResource resource{QUrl(url)};
    MediaElement* inner = MediaFactory::createMediaElement(resource, &owner);
    element = url.endsWith(".f4m") ? MediaFactory::wrapMediaElement(inner, &owner) : inner;
    player->setMedia(element);
  }
  bool plays(int guardMs = 8000) {
    return waitUntil([&] { return element && element->frameNumber() > 0; }, guardMs);
  }
  // Lets answers that are on their way arrive.
  void settle(int ms = 400) { waitUntil([] { return false; }, ms); }

  void goOffline() {
    static QTcpServer closed;
    if (!closed.isListening()) closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    NetworkUtils::setProbeAddress(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    NetworkUtils::initNetworkChangeDetection([](const NetworkEvent&) {});
    ASSERT_TRUE(waitUntil([] { return !NetworkUtils::isOnline(); }));
  }

  QStringList errors() const {
    QStringList out;
    for (const QString& entry : indicatorLog)
      if (entry.contains("ERROR")) out << entry;
    return out;
  }
  int requestsContaining(const QByteArray& text) const {
    int n = 0;
    for (const ShopRequest& r : shop.requests())
      if (r.target.contains(text)) ++n;
    return n;
  }

  QObject owner;
  QString clip;
  MediaPlayer* player = nullptr;
  std::unique_ptr<DRMHandler_AIR> handler;
  MediaElement* element = nullptr;
  QList<bool> successes;
  int downgrades = 0;
  QList<int> mediaErrors;
};
