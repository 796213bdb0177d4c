/*
 * Turns an accepted descriptor into a TLS socket owned by the server.
 */
#include "ReceiverTlsServer.h"

#include <QSslSocket>

ReceiverTlsServer::ReceiverTlsServer(const QSslCertificate& certificate, const QSslKey& key, QObject* parent)
    : QTcpServer(parent), m_certificate(certificate), m_key(key) {}

void ReceiverTlsServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  socket->setLocalCertificate(m_certificate);
  socket->setPrivateKey(m_key);
  socket->setPeerVerifyMode(QSslSocket::VerifyNone);
  // Emitted before encryption starts, so a directly connected slot has its handlers in place
  // before any decrypted data arrives.
  emit connectionReady(socket);
  socket->startServerEncryption();
}
