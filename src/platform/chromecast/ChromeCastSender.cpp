/*
 * Turns numbered commands with loosely typed arguments into calls on one ChromeCastSession, and
 * that session's signals back into status notifications. search() has to come first: launch()
 * takes the application from it, and the device's address and port from the discovery. The later
 * commands act on the session launch() made; without one, Load returns false and the rest do
 * nothing and return an invalid value.
 */
#include "platform/chromecast/ChromeCastSender.h"

#include "platform/chromecast/ChromeCastDiscovery.h"
#include "platform/chromecast/ChromeCastSession.h"

namespace {
// The values are the action codes callers pass to execute(), so the order is part of the interface
// and a new action belongs at the end.
enum Action { Launch = 0, Load, Resume, Pause, Stop, Seek, Terminate, GetInfo, GetMetadata };
constexpr int kMaxApplicationChars = 256;
}  // namespace

extern "C" Q_DECL_EXPORT ChromeCastPart* ryvCreateChromeCastPart(QObject* parent) {
  return new ChromeCastSender(parent);
}

ChromeCastSender::ChromeCastSender(QObject* parent) : ChromeCastPart(parent), m_discovery(new ChromeCastDiscovery(this)) {}

// Deletes the session while this object's members still exist; left to QObject's child cleanup, it
// would go only after they are destroyed.
ChromeCastSender::~ChromeCastSender() {
  if (m_session) {
    m_session->disconnect(this);
    delete m_session;
  }
}

// Refused arguments return before anything is stored, so an earlier application and its browse
// stay as they were.
bool ChromeCastSender::search(const QString& applicationId, const QString& applicationNamespace) {
  if (applicationId.isEmpty() || applicationNamespace.isEmpty() || applicationId.size() > kMaxApplicationChars ||
      applicationNamespace.size() > kMaxApplicationChars)
    return false;
  m_applicationId = applicationId;
  m_applicationNamespace = applicationNamespace;
  m_discovery->setApplication(applicationId);
  return m_discovery->start();
}

QVariantList ChromeCastSender::deviceList() const {
  QVariantList lines;
  for (const QString& line : m_discovery->deviceLines()) lines.append(line);
  return lines;
}

void ChromeCastSender::notify(const QString& level) {
  emit status(QString::fromLatin1(EVENT_CODE), level);
}

// True means only that an attempt has begun; whether the device accepts it comes later as a
// notification.
bool ChromeCastSender::launch(const QString& routeId) {
  if (m_applicationId.isEmpty()) return false;
  const auto receiver = m_discovery->receiver(routeId);
  if (!receiver) return false;
  if (m_session) {
    // The session of an earlier device ends quietly: the handler that
    // launches now is the one that hears the notifications.
    m_session->disconnect(this);
    m_session->deleteLater();
  }
  auto* session = new ChromeCastSession(receiver->address, receiver->port, m_applicationId, m_applicationNamespace, this);
  m_session = session;
  connect(session, &ChromeCastSession::connected, this, [this] { notify(QStringLiteral("ChromeCastConnected")); });
  connect(session, &ChromeCastSession::infoUpdated, this,
          [this](const QString& line) { notify(QStringLiteral("ChromeCastInfoUpdated --- ") + line); });
  connect(session, &ChromeCastSession::loadComplete, this,
          [this] { notify(QStringLiteral("ChromeCastLoadMediaComplete")); });
  connect(session, &ChromeCastSession::ended, this, [this, session] {
    session->disconnect(this);
    // ended() is emitted from inside the session's own finish(), so the object must outlive this
    // call.
    session->deleteLater();
    // Cleared before the notification, so a listener that reacts by launching again finds no old
    // session.
    if (m_session == session) m_session = nullptr;
    notify(QStringLiteral("ChromeCastTerminated"));
  });
  // Started after the connections are made, so no signal is missed.
  session->start();
  return true;
}

QVariant ChromeCastSender::execute(int action, const QVariantList& arguments) {
  switch (action) {
    case Launch:
      return launch(arguments.value(0).toString());
    case Load: {
      if (!m_session) return false;
      ChromeCastSession::Media media;
      media.videoLink = arguments.value(0).toString();
      media.imageLink = arguments.value(1).toString();
      media.title = arguments.value(2).toString();
      media.vendorId = arguments.value(3).toString();
      media.definition = arguments.value(4).toString();
      media.startMs = arguments.value(5).toDouble();
      // A null argument stays a null string, which load() takes as no custom data; an empty text
      // is still passed on.
      media.customData = arguments.value(6).isNull() ? QString() : arguments.value(6).toString();
      // value(7) of a shorter list would read as false, so the size decides the default.
      media.autoplay = arguments.size() > 7 ? arguments.value(7).toBool() : true;
      return m_session->load(media);
    }
    case Resume:
      if (m_session) m_session->play();
      return {};
    case Pause:
      if (m_session) m_session->pause();
      return {};
    case Stop:
      if (m_session) m_session->stop();
      return {};
    case Seek:
      if (m_session) m_session->seek(arguments.value(0).toDouble());
      return {};
    case Terminate:
      if (m_session) m_session->end();
      return {};
    case GetInfo:
      return m_session ? QVariant(m_session->info()) : QVariant();
    case GetMetadata: {
      if (!m_session) return {};
      const QVariantList metadata = m_session->metadata();
      return metadata.isEmpty() ? QVariant() : QVariant(metadata);
    }
    default:
      return {};
  }
}
