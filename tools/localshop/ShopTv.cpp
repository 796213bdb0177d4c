#include "ShopTv.h"

#include <QJsonDocument>

namespace {
QJsonObject message(const char* action, const QJsonObject& data = {}) {
  QJsonObject m{{"action", QLatin1String(action)}};
  if (!data.isEmpty()) m.insert("data", data);
  return m;
}

ShopReply bare(int status) { return ShopReply::raw(QByteArray(), status, "text/plain"); }
}  // namespace

ShopTv::ShopTv(QObject* parent) : QObject(parent) {}

bool ShopTv::isTvPath(const QByteArray& path) { return path.startsWith("/ws/apps/"); }

void ShopTv::setApplication(const QString& name, const QString& id) {
  name_ = name;
  id_ = id;
}

QList<QByteArray> ShopTv::actionsFromDevice() const {
  QList<QByteArray> actions;
  for (const QJsonObject& m : fromDevice_) actions.append(m.value("action").toString().toUtf8());
  return actions;
}

void ShopTv::handle(const ShopRequest& request, const Responder& respond) {
  const QByteArray path = request.path();
  const QByteArray app = "/ws/apps/" + name_.toUtf8();
  const QByteArray device = "/ws/apps/" + id_.toUtf8() + "/";
  QByteArray kind;
  if (path == app) kind = request.method == "GET" ? STATE : LAUNCH;
  else if (path == app + "/install" && request.method == "GET") kind = INSTALL;
  else if (path == device + "connect" && request.method == "POST") kind = CONNECT;
  else if (path == device + "queue" && request.method == "POST") kind = QUEUE;
  else if (path == device + "queue/device/" && request.method == "GET") kind = POLL;
  else if (path == device + "disconnect" && request.method == "POST") kind = DISCONNECT;
  if (kind.isEmpty()) {
    respond(bare(404));
    return;
  }
  QList<int>& scripted = statuses_[kind];
  if (!scripted.isEmpty()) {
    const int status = scripted.takeFirst();
    if (status != 200) {
      respond(bare(status));
      return;
    }
  }
  bool held = false;
  const ShopReply reply = answer(kind, request, respond, &held);
  if (!held) respond(reply);
}

ShopReply ShopTv::answer(const QByteArray& kind, const ShopRequest& request, const Responder& respond, bool* held) {
  if (kind == STATE) {
    QString state = state_;
    if (launchLeft_ > 0) {
      --launchLeft_;
      state = QStringLiteral("stopped");
    } else if (launchLeft_ == 0) {
      launchLeft_ = -1;
      state_ = state = QStringLiteral("running");
    }
    return ShopReply::raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<service xmlns=\"urn:dial-multiscreen-org:schemas:dial\"><name>" +
                              name_.toUtf8() + "</name><state>" + state.toUtf8() + "</state></service>",
                          200, "application/xml");
  }
  if (kind == LAUNCH) {
    launchLeft_ = launchTakes_;
    return ShopReply::raw(QByteArray(), 201, "text/plain");
  }
  if (kind == INSTALL) return bare(200);
  if (kind == CONNECT) {
    if (state_ != QLatin1String("running")) return bare(404);
    connected_ = true;
    emit deviceConnectionChanged(true);
    if (autoAnswers_) queueToDevice(message("deviceHasConnectedComplete"));
    return bare(200);
  }
  if (kind == QUEUE) {
    const QJsonObject m = QJsonDocument::fromJson(request.body).object();
    fromDevice_.append(m);
    emit messageFromDevice(m);
    if (autoAnswers_) answerOnItsOwn(m);
    return bare(200);
  }
  if (kind == POLL) {
    if (!connected_) return bare(401);
    heldPoll_ = respond;
    *held = true;
    deliver();
    return {};
  }
  // DISCONNECT: the device's poll ends, what was queued for it is dropped.
  connected_ = false;
  toDevice_.clear();
  answerHeldPoll(401);
  emit deviceConnectionChanged(false);
  return bare(200);
}

void ShopTv::queueToDevice(const QJsonObject& m) { queueTextToDevice(QJsonDocument(m).toJson(QJsonDocument::Compact)); }

void ShopTv::queueTextToDevice(const QByteArray& text) {
  toDevice_.append(text);
  deliver();
}

void ShopTv::deliver() {
  while (heldPoll_ && !toDevice_.isEmpty()) {
    const Responder poll = std::exchange(heldPoll_, Responder());
    if (poll(ShopReply::raw(toDevice_.first(), 200, "application/json"))) toDevice_.removeFirst();
  }
}

bool ShopTv::answerHeldPoll(int status) {
  if (!heldPoll_) return false;
  return std::exchange(heldPoll_, Responder())(bare(status));
}

void ShopTv::answerOnItsOwn(const QJsonObject& m) {
  const QString action = m.value("action").toString();
  const QJsonObject data = m.value("data").toObject();
  if (action == QLatin1String("validateUsersOnConnectedDevices")) {
    if (user_.isEmpty() || data.value("username").toString().compare(user_, Qt::CaseInsensitive) == 0)
      queueToDevice(message("sucessfullyValidateUsers"));
    else
      queueToDevice(message("postNServiceError", {{"errorCode", "1002"}, {"message", "Accounts differ"}}));
  } else if (action == QLatin1String("playVideo")) {
    playing_ = data;
    queueToDevice(message("playbackInfo", {{"state", "playing"},
                                           {"currentPosition", data.value("startTime").toDouble()},
                                           {"duration", 5400000}}));
  } else if (action == QLatin1String("getMediaMetadata") && !playing_.isEmpty()) {
    queueToDevice(message("mediaMetadata", {{"title", playing_.value("title")},
                                            {"imageUrl", playing_.value("imageUrl")},
                                            {"vendorId", playing_.value("vendorId")},
                                            {"videoLink", playing_.value("videoLink")},
                                            {"definition", playing_.value("definition")}}));
  } else if (action == QLatin1String("stopVideo")) {
    playing_ = QJsonObject();
    queueToDevice(message("playbackInfo", {{"state", "stopped"}, {"currentPosition", 0}, {"duration", 0}}));
  } else if (action == QLatin1String("pauseVideo") || action == QLatin1String("resumeVideo")) {
    queueToDevice(message("playbackInfo", {{"state", action == QLatin1String("pauseVideo") ? "paused" : "playing"},
                                           {"currentPosition", 1000},
                                           {"duration", 5400000}}));
  }
}
