#pragma once

#include <QSslCertificate>
#include <QSslKey>

// A key and a self-signed certificate made for this run (P-256, valid for a
// day), as a cast device presents its own: nothing is stored on disk.
class ReceiverCertificate {
 public:
  static ReceiverCertificate generate(const QString& commonName);
  bool isNull() const { return certificate.isNull() || key.isNull(); }

  QSslCertificate certificate;
  QSslKey key;
};
