#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include "ShopReply.h"
#include "ShopRequest.h"

// The shop's Smart TV: the TV's web service under /ws/apps/ with the state of
// one application on it, its launch, install, connect and disconnect, the
// message queue from this device and the long poll that carries the TV's
// messages back (held until a message is queued).
//
// For tests the TV is scriptable: its application state, how many state
// requests a launch takes before the application runs, a list of statuses
// per request kind (each request of that kind answers the next one; 200
// means the TV's own answer), messages queued to the device, and whether it
// answers the device's messages on its own as a TV would.
class ShopTv : public QObject {
  Q_OBJECT
 public:
  // Sends a reply on the request's connection; false when that connection is gone.
  using Responder = std::function<bool(const ShopReply&)>;

  // The request kinds that statuses are scripted for.
  static constexpr const char* STATE = "state";
  static constexpr const char* LAUNCH = "launch";
  static constexpr const char* INSTALL = "install";
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* QUEUE = "queue";
  static constexpr const char* POLL = "poll";
  static constexpr const char* DISCONNECT = "disconnect";

  explicit ShopTv(QObject* parent = nullptr);

  // True for the requests the TV answers.
  static bool isTvPath(const QByteArray& path);
  void handle(const ShopRequest& request, const Responder& respond);

  void setApplication(const QString& name, const QString& id);
  QString applicationName() const { return name_; }
  QString applicationId() const { return id_; }
  // "stopped", "running", "installable" or any other text.
  void setState(const QString& state) { state_ = state; }
  QString state() const { return state_; }
  // A launch leaves the application "stopped" for this many state requests.
  void setLaunchTakes(int stateRequests) { launchTakes_ = stateRequests; }
  void scriptStatuses(const QByteArray& kind, const QList<int>& statuses) { statuses_[kind] = statuses; }
  // The TV answers the device's messages itself (on by default).
  void setAnswersOnItsOwn(bool on) { autoAnswers_ = on; }
  // The user the TV's application is signed in with; empty: whoever the device names.
  void setSignedInUser(const QString& user) { user_ = user; }

  // A message (or any text) for the device: answers the held poll, or waits for the next.
  void queueToDevice(const QJsonObject& message);
  void queueTextToDevice(const QByteArray& text);
  // Answers the held poll with a bare status, as the TV does when it drops a device.
  bool answerHeldPoll(int status);
  bool hasHeldPoll() const { return static_cast<bool>(heldPoll_); }
  bool isDeviceConnected() const { return connected_; }

  // The messages the device sent, in order.
  const QList<QJsonObject>& messagesFromDevice() const { return fromDevice_; }
  QList<QByteArray> actionsFromDevice() const;

 signals:
  void messageFromDevice(const QJsonObject& message);
  // A device connected (true) or disconnected (false).
  void deviceConnectionChanged(bool connected);

 private:
  ShopReply answer(const QByteArray& kind, const ShopRequest& request, const Responder& respond, bool* held);
  void deliver();
  void answerOnItsOwn(const QJsonObject& message);

  QString name_ = QStringLiteral("Pravone");
  QString id_ = QStringLiteral("demo.tv.application.id");  // the demo settings' id
  QString state_ = QStringLiteral("stopped");
  QString user_;
  int launchTakes_ = 0;
  int launchLeft_ = -1;
  bool autoAnswers_ = true;
  bool connected_ = false;
  QHash<QByteArray, QList<int>> statuses_;
  QList<QByteArray> toDevice_;
  Responder heldPoll_;
  QList<QJsonObject> fromDevice_;
  QJsonObject playing_;
};
