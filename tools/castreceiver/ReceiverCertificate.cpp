/*
 * Builds a P-256 key and a certificate signed with it through OpenSSL, then carries both into Qt's
 * types as PEM text held in memory. A step that fails leaves the certificate or the key null,
 * which isNull() reports to the caller.
 */
#include "ReceiverCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <functional>
#include <memory>

namespace {
QByteArray pemOf(const std::function<int(BIO*)>& write) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
  if (!bio || write(bio.get()) != 1) return {};
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  // The bytes are copied here because data points into the BIO's own buffer, which is freed on
  // return.
  return QByteArray(data, static_cast<qsizetype>(size));
}
}  // namespace

ReceiverCertificate ReceiverCertificate::generate(const QString& commonName) {
  ReceiverCertificate made;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  if (!key || !cert) return made;
  // The version field counts from zero, so 2 means X.509 v3.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  const QByteArray cn = commonName.toUtf8();
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()),
                             static_cast<int>(cn.size()), -1, 0);
  // Issuer equal to subject makes it self-signed. The name is copied, so its CN must be in place
  // by now, and signing comes last because the signature covers these fields.
  X509_set_issuer_name(cert.get(), name);
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return made;
  made.certificate = QSslCertificate(pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); }));
  made.key = QSslKey(pemOf([&](BIO* bio) {
                       return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                     }),
                     QSsl::Ec);
  return made;
}
