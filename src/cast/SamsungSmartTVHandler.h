#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "cast/CastDeviceHandler.h"

class QNetworkReply;

// Connects this device to the system's own application on a Samsung Smart TV
// over the TV's web service and drives playback there. The TV is addressed
// by the device's route id, its base address (http or https, host and port,
// no path). Every request goes through ServiceRequestEngine; replies and
// delayed retries hold the handler weakly, and after its end the handler
// sends nothing more and drops every late answer.
class SamsungSmartTVHandler : public CastDeviceHandler {
 public:
  static constexpr int DEFAULT_RECEIVE_TIMEOUT_MS = 50000;
  static constexpr int CONNECT_NOT_FOUND_RETRY_MS = 3000;
  static constexpr int CONNECT_CONFLICT_RETRY_MS = 2000;
  static constexpr int POLL_RESTART_MS = 5000;
  static constexpr int MAX_CONNECT_RETRIES = 2;
  static constexpr const char* USER_AGENT =
      "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_8_3) AppleWebKit/537.36 (KHTML, like Gecko) "
      "Chrome/27.0.1453.116 Safari/537.36";
  static constexpr const char* VENDOR_ID = "Corvame";
  static constexpr const char* PRODUCT_ID = "SMARTTVI";

  using Headers = QList<QPair<QByteArray, QByteArray>>;
  using StateHandler = std::function<void(const QString& state)>;

  SamsungSmartTVHandler(CastDeviceVOPtr device, IMultipleStateButton* castButton, const QString& applicationId,
                        const QString& applicationName, EndFunction onTerminateComplete);
  ~SamsungSmartTVHandler() override;

  QString playerState() override;
  QString platformType() const override;
  void launchCastApplication() override;
  void terminateCastApplication() override;
  bool loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                 const QString& vendorId, const QString& definition, const QString& extra = QString(),
                 double startTimeMs = 0, bool autoPlay = true) override;
  CastMediaInfoPtr getCurrentMediaInfo() override;
  CastMediaInfoPtr getCurrentMediaMetadata() override;
  void resumeCurrentMedia() override;
  void pauseCurrentMedia() override;
  void stopCurrentMedia() override;
  void seekToPosition(double positionMs) override;
  void cancelCurrentConnection() override;

  // Asks the TV for its application's state and hands it to the handler. A
  // 404 opens the install offer; another failure status goes to the general
  // error handling unless suppressed.
  void getCastApplicationInfo(StateHandler completeHandler, bool willSupressError);

  // The idle time-out of the receive request (the long poll).
  static void setReceiveTimeoutMs(int ms);
  static int receiveTimeoutMs();

  // Decoders of the TV's answers, open for tests.
  // The application state: the text of <state> under the root <service> of
  // an XML answer, else the (trimmed) answer itself.
  static QString applicationStateOf(const QByteArray& answer);
  // The TV player's state as casting sees it.
  static QString castPlayerStateOf(const QString& tvState);
  // A received message as an object (empty for anything but a JSON object).
  static QJsonObject messageOf(const QByteArray& answer);
  // True when the route id is an http(s) base: scheme, host, optional port, nothing else.
  static bool isUsableBase(const QString& routeId);
  // A text fit for a header value: CR, LF and every other control character removed.
  static QString headerText(const QString& text);

 private:
  using Completion = std::function<void(SamsungSmartTVHandler& self, const QByteArray& body)>;
  using StatusHandling = std::function<void(SamsungSmartTVHandler& self, int status)>;

  Headers standardHeaders() const;
  void sendRequest(const QByteArray& method, const QString& path, const Headers& headers,
                   const QByteArray& body, int idleTimeoutMs, Completion onComplete, StatusHandling onStatus);
  void schedule(int ms, std::function<void(SamsungSmartTVHandler& self)> work);

  void onApplicationState(const QString& state);
  void launchApplication();
  void waitForApplication();
  void connectToApplication();
  void onConnectStatus(int status);
  void sendDisconnect();
  void poll();
  void onReceived(const QByteArray& answer);
  void onReceiveStatus(int status);
  // Handles one received message; false when it ended the connection.
  bool handleMessage(const QByteArray& answer);
  void sendMessage(const QString& action, const std::optional<QJsonObject>& data = std::nullopt);
  void offerInstall();
  void generalError(int status);
  void failTransport();
  void endWithButton();
  void endWithoutButton();

  QString applicationPath() const;
  QString deviceQueuePath(const char* step) const;

  bool m_ended = false;
  quint64 m_retry = 0;
  QPointer<QNetworkReply> m_lastRequest;
  int m_retryCount = 0;
};
