#include "services/NetworkUtils.h"

#include <QNetworkInterface>

#include "platform/NetworkMonitor.h"
#include "services/XmlRecordDecoder.h"
#include "kit/ProcessIndicator.h"

NetworkEventSource* NetworkUtils::events() {
  static auto* source = new NetworkEventSource(QCoreApplication::instance());
  return source;
}

QMetaObject::Connection NetworkUtils::initNetworkChangeDetection(Handler handler) {
  if (!subscribed_) {
    subscribed_ = true;
    QObject::connect(NetworkMonitor::networkChanges(), &NetworkMonitor::networkChanged, events(),
                     [] { startMonitor(); });
  }
  QMetaObject::Connection connection;
  if (handler) {
    firstStatus_ = true;
    connection = QObject::connect(events(), &NetworkEventSource::internetStatus, events(), handler);
  }
  startMonitor();
  return connection;
}

QString NetworkUtils::configuredProbeAddress() {
  const std::optional<QByteArray> document = XmlRecordDecoder::readDocument(QStringLiteral(":/config/connectivity.xml"));
  if (!document) return QString();
  try {
    const QVariant root = XmlRecordDecoder::decode(*document).value(QStringLiteral("connectivity"));
    return XmlRecordDecoder::toText(XmlRecordDecoder::member(root, QStringLiteral("probeAddress")));
  } catch (...) {
    return QString();
  }
}

QString NetworkUtils::probeAddress() {
  if (probeAddress_.isEmpty()) probeAddress_ = configuredProbeAddress();
  if (probeAddress_.isEmpty()) probeAddress_ = QString::fromLatin1(DEFAULT_PROBE_ADDRESS);
  return probeAddress_;
}

void NetworkUtils::startMonitor() {
  // The new monitor replaces the current one; the old one is stopped.
  if (current_) current_->deleteLater();
  current_ = new NetworkMonitor(QUrl(probeAddress()), events());
  QObject::connect(current_, &NetworkMonitor::statusChanged, events(), [] { onStatus(); });
  current_->start();
}

void NetworkUtils::onStatus() {
  if (!current_) return;
  if (current_->available()) {
    isOnline_ = true;
    ProcessIndicator::close();
    emit events()->internetStatus(NetworkEvent(NetworkEvent::INTERNET_STATUS, true));
    return;
  }
  isOnline_ = false;
  if (firstStatus_) firstStatus_ = false;
  else ProcessIndicator::error(NO_INTERNET_MESSAGE);
  emit events()->internetStatus(NetworkEvent(NetworkEvent::INTERNET_STATUS, false));
}

QString NetworkUtils::detectNetworkConnectionInterface() {
  const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
  if (interfaces.isEmpty()) return QString();
  const QNetworkInterface& first = interfaces.first();
  const bool active = first.flags().testFlag(QNetworkInterface::IsUp) && first.flags().testFlag(QNetworkInterface::IsRunning);
  if (active && first.name().compare("wifi", Qt::CaseInsensitive) == 0) return QStringLiteral("wifi");
  if (active && first.name().compare("mobile", Qt::CaseInsensitive) == 0) return QStringLiteral("mobile");
  return QStringLiteral("Localhost or No-Connectivity");
}

void NetworkUtils::resetForTests() {
  if (current_) current_->deleteLater();
  current_ = nullptr;
  isOnline_ = true;
  firstStatus_ = false;
}
