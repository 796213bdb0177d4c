#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class QSslSocket;

// A TCP server on which every accepted connection becomes a TLS server
// socket with the given certificate; connectionReady() hands it over once
// the handshake has begun.
class ReceiverTlsServer : public QTcpServer {
  Q_OBJECT
 public:
  ReceiverTlsServer(const QSslCertificate& certificate, const QSslKey& key, QObject* parent = nullptr);

 signals:
  void connectionReady(QSslSocket* socket);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  QSslCertificate m_certificate;
  QSslKey m_key;
};
