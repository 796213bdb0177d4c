#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "platform/chromecast/CastChannelMessage.h"
#include "platform/chromecast/CastFrameReader.h"

class QSslSocket;
class QTimer;

// One session with a Chromecast receiver: the TLS connection to the device,
// its virtual connection and heartbeat, the launch of the receiver
// application by its id, and the media commands to that application. Every
// operation returns at once; the work happens on the event loop and what
// comes of it is told by the signals.
//
// The device's certificate is self-signed, so no chain is checked; the
// session holds to the certificate it first saw: a reconnection to a device
// that shows another one ends the session.
//
// Bounded: bodies of at most CastChannelMessage::MAX_BODY_BYTES, at most
// MAX_PENDING requests awaiting their answer (each forgotten after the
// request time-out), at most Timings::maxReconnects reconnections after a
// lost connection. A device that sends nothing for Timings::silenceMs (it
// is pinged every heartbeatMs) ends the session, and so does a launch that
// is not confirmed within launchMs.
class ChromeCastSession : public QObject {
  Q_OBJECT
 public:
  static constexpr int MAX_PENDING = 16;
  static constexpr const char* SENDER_ID = "sender-ryv";

  struct Timings {
    int heartbeatMs = 5000;
    int silenceMs = 15000;
    int launchMs = 15000;
    int requestMs = 10000;
    int reconnectDelayMs = 1000;
    int maxReconnects = 2;
  };
  static void setTimings(const Timings& timings);
  static Timings timings();

  struct Media {
    QString videoLink;
    QString imageLink;
    QString title;
    QString vendorId;
    QString definition;
    double startMs = 0;
    QString customData;  // null: none
    bool autoplay = true;
  };

  ChromeCastSession(const QHostAddress& address, quint16 port, const QString& applicationId,
                    const QString& applicationNamespace, QObject* parent = nullptr);
  ~ChromeCastSession() override;

  // Connects and launches the receiver application.
  void start();
  // Connects and only asks whether the device can run the application:
  // availabilityKnown() tells, then the session ends (a device that does not
  // answer within the launch time-out counts as unable).
  void probe();
  // Sends the media to the running application; false when the session is
  // not open or too many requests await their answer.
  bool load(const Media& media);
  void play();
  void pause();
  void stop();
  void seek(double positionMs);
  // Stops the receiver application and closes; ended() follows.
  void end();

  bool isOpen() const { return m_phase == Phase::Open; }
  // [position in ms, duration in ms]; while playing, the position runs on
  // from the last status.
  QVariantList info() const;
  // [vendor id, title, image link, definition] of the media playing; empty
  // when none is known.
  QVariantList metadata() const;
  // The information line of the last status: state " :: " position " :: "
  // duration.
  QString infoLine() const;

  // Takes one message as if the device had sent it (what the connection
  // reads goes the same way).
  void receive(const CastChannelMessage& message) { handle(message); }

  // The receiver's player state text for a media status "playerState".
  static QString receiverStateOf(const QString& playerState);

 signals:
  // The receiver application runs and its transport is joined (once).
  void connected();
  // The player state, position or duration changed.
  void infoUpdated(const QString& infoLine);
  void loadComplete();
  // The session is over (told once); the session may be deleted then.
  void ended();
  // The answer of a probe.
  void availabilityKnown(bool available);

 private:
  enum class Phase { Idle, Connecting, Launching, Open, Closing, Ended };
  enum class Request { Launch, Status, Load, Media, Stop };

  void connectSocket();
  void onEncrypted();
  void onReadyRead();
  void onDisconnected();
  void onHeartbeat();
  void handle(const CastChannelMessage& message);
  void handleReceiverStatus(const QJsonObject& payload);
  void handleMediaStatus(const QJsonObject& payload);
  void send(const QString& nameSpace, const QString& destination, const QJsonObject& payload);
  // A new request id, or 0 when MAX_PENDING requests await their answer.
  int request(Request kind);
  void mediaCommand(const QString& type, const QJsonObject& extra = {});
  void finish();
  void closeSocket();

  QHostAddress m_address;
  quint16 m_port = 0;
  QString m_applicationId;
  QString m_applicationNamespace;
  Phase m_phase = Phase::Idle;
  bool m_reconnecting = false;
  bool m_probing = false;
  bool m_wasConnected = false;
  int m_reconnects = 0;
  QByteArray m_certificateDigest;

  QSslSocket* m_socket = nullptr;
  CastFrameReader m_reader;
  QTimer* m_heartbeat = nullptr;
  QTimer* m_launchTimer = nullptr;
  QElapsedTimer m_lastHeard;

  int m_nextRequestId = 1;
  struct Pending {
    Request kind;
    QElapsedTimer age;
  };
  QMap<int, Pending> m_pending;

  QString m_sessionId;
  QString m_transportId;
  int m_mediaSessionId = 0;
  int m_loadRequestId = 0;

  QString m_state = QStringLiteral("PLAYER_STATE_UNKNOWN");
  double m_positionMs = 0;
  double m_durationMs = 0;
  QElapsedTimer m_statusAge;
  QString m_lastInfoLine;
  QStringList m_metadata;
};
