#include "platform/DecryptingDevice.h"

#include <sodium.h>

#include "platform/DRMStreamCipher.h"

DecryptingDevice::DecryptingDevice(QIODevice* encrypted, QObject* parent) : QIODevice(parent), encrypted_(encrypted) {
  if (encrypted && !encrypted->parent()) encrypted->setParent(this);
  if (encrypted && !encrypted->isOpen()) encrypted->open(QIODevice::ReadOnly);
  if (encrypted && encrypted->isReadable() && !encrypted->isSequential()) header_ = DRMContentHeader::read(encrypted);
  // The bytes behind the header must all be there.
  if (header_ && encrypted->size() < header_->headerSize() + qint64(header_->clearSize)) header_.reset();
}

DecryptingDevice::~DecryptingDevice() {
  if (!key_.isEmpty()) sodium_memzero(key_.data(), size_t(key_.size()));
}

bool DecryptingDevice::setKey(const QByteArray& key) {
  if (key.size() != DRMStreamCipher::kKeyBytes) return false;
  key_ = key;
  emit readyRead();
  return true;
}

bool DecryptingDevice::open(OpenMode mode) {
  if ((mode & QIODevice::WriteOnly) || !header_) return false;
  return QIODevice::open(mode);
}

qint64 DecryptingDevice::size() const { return header_ ? qint64(header_->clearSize) : 0; }

bool DecryptingDevice::seek(qint64 pos) {
  if (pos < 0 || pos > size()) return false;
  return QIODevice::seek(pos);
}

qint64 DecryptingDevice::readData(char* data, qint64 maxSize) {
  if (!header_ || !encrypted_ || key_.isEmpty()) return -1;
  const qint64 at = pos();
  const qint64 take = qMin(maxSize, size() - at);
  if (take <= 0) return 0;
  if (!encrypted_->seek(header_->headerSize() + at)) return -1;
  const qint64 got = encrypted_->read(data, take);
  if (got <= 0) return got;
  if (!DRMStreamCipher::apply(key_, header_->nonce, quint64(at), data, got)) return -1;
  return got;
}
