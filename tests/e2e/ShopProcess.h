#pragma once

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QUdpSocket>

#include <memory>

#include "support/BackendShopFixture.h"

// The local shop as ./run starts it: its own executable in its own process on
// 127.0.0.1, serving the demo media packaged for its port, answering SSDP
// searches for its TV, and printing what it does (its TV's commands among
// it) to its console, which the tests read.
class ShopProcess {
 public:
  ~ShopProcess() { kill(); }

  // A free port of 127.0.0.1 (TCP or UDP), for the shop to take at once.
  static quint16 freeTcpPort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
  }
  static quint16 freeUdpPort() {
    QUdpSocket probe;
    return probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
  }

  // Packages the build's demo clips for the port into folder (the licence
  // server's address is in the protected files); "" when that works, else why.
  static QString makeMedia(const QString& folder, quint16 port) {
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral(RYV_SOURCE_DIR "/scripts/make_demo_media.py"), QStringLiteral("package"),
             QStringLiteral(RYV_BINARY_DIR "/demo-media/clips"), folder, QString::number(port),
             QStringLiteral("--packager"), QStringLiteral(RYV_BINARY_DIR "/tools/drmpackager/drmpackager")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
      return QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
    return {};
  }

  // Starts the shop; true once it says that it listens.
  bool start(quint16 port, quint16 ssdpPort, const QString& mediaFolder, qint64 downloadRate) {
    port_ = port;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(process_.get(), &QProcess::readyRead, [this] { read(); });
    process_->start(QStringLiteral(RYV_BINARY_DIR "/tools/localshop/localshop"),
                    {QStringLiteral("--port"), QString::number(port), QStringLiteral("--ssdp-port"),
                     QString::number(ssdpPort), QStringLiteral("--download-rate"), QString::number(downloadRate),
                     QStringLiteral("--media-dir"), mediaFolder + QStringLiteral("/media"),
                     QStringLiteral("--drm-keys"), mediaFolder + QStringLiteral("/keys")});
    if (!process_->waitForStarted(10000)) return false;
    const QString listening = QStringLiteral("localshop on http://127.0.0.1:%1").arg(port);
    const qsizetype before = lines_.size();
    return waitUntil([&] { return lines_.mid(before).contains(listening) || !running(); }, 10000) && running();
  }
  // The shop that another process started on this port (a child road's).
  void attach(quint16 port) { port_ = port; }
  // Ends the shop at once, as a crash or a pulled plug would.
  void kill() {
    if (!process_) return;
    process_->kill();
    process_->waitForFinished(5000);
    read();
    process_.reset();
  }
  bool running() const { return process_ && process_->state() == QProcess::Running; }

  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  quint16 port() const { return port_; }
  // Every line the shop printed so far, in order (across restarts).
  const QStringList& lines() const { return lines_; }
  QStringList linesStartingWith(const QString& prefix) const {
    QStringList out;
    for (const QString& line : lines_)
      if (line.startsWith(prefix)) out << line;
    return out;
  }
  bool waitForLine(const QString& prefix, int guardMs = 10000) {
    return waitUntil([&] { return !linesStartingWith(prefix).isEmpty(); }, guardMs);
  }

 private:
  void read() {
    if (!process_) return;
    pending_ += process_->readAll();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
      lines_ << QString::fromUtf8(pending_.left(end)).trimmed();
      pending_.remove(0, end + 1);
    }
  }

  std::unique_ptr<QProcess> process_;
  quint16 port_ = 0;
  QByteArray pending_;
  QStringList lines_;
};
