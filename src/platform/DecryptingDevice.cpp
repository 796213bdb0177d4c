/*
 * Presents the clear bytes of a protected file as a seekable device whose position 0 lies just
 * behind the header. Construction, and then each readyRead of the source, runs tryReadHeader()
 * until the header question is settled. open() needs a header, while setKey() is what makes bytes
 * available. Each read then maps the clear position to an encrypted offset, reads there and
 * decrypts in place.
 */
#include "platform/DecryptingDevice.h"

#include <sodium.h>

#include "platform/DRMStreamCipher.h"
#include "platform/ProgressiveDownloadDevice.h"

DecryptingDevice::DecryptingDevice(QIODevice* encrypted, QObject* parent) : QIODevice(parent), encrypted_(encrypted) {
  // Without a source the answer is settled at once as not protected, and headerRead is not
  // emitted.
  if (!encrypted) {
    headerKnown_ = true;
    return;
  }
  if (!encrypted->parent()) encrypted->setParent(this);
  if (!encrypted->isOpen()) encrypted->open(QIODevice::ReadOnly);
  connect(encrypted, &QIODevice::readyRead, this, [this] {
    if (!headerKnown_) tryReadHeader();
    else if (key_.size() && bytesAvailable() > 0) emit readyRead();
  });
  // A local file is settled right here, before a caller can connect to headerRead, so callers have
  // to check headerKnown() first.
  tryReadHeader();
}

DecryptingDevice::~DecryptingDevice() {
  if (!key_.isEmpty()) sodium_memzero(key_.data(), size_t(key_.size()));
}

void DecryptingDevice::tryReadHeader() {
  auto* progressive = qobject_cast<ProgressiveDownloadDevice*>(encrypted_.data());
  // The header lies at the start and reads jump about, so a sequential source is turned down
  // unless it is the progressive one.
  if (!encrypted_->isReadable() || (encrypted_->isSequential() && !progressive)) {
    headerKnown_ = true;
    emit headerRead(false);
    return;
  }
  const qint64 keep = encrypted_->pos();
  if (progressive && !progressive->isFinished()) {
    // A source still arriving is looked at once its header can be there.
    const qint64 have = progressive->downloaded();
    if (have < DRMContentHeader::kFixedBytes) return;
    header_ = DRMContentHeader::read(encrypted_);
    encrypted_->seek(0);
    const bool looksProtected = DRMContentHeader::looksProtected(encrypted_->read(DRMContentHeader::kMagicSize));
    encrypted_->seek(keep);
    // The magic matches but the header does not parse yet: headerKnown_ stays false and the next
    // readyRead tries again. Once kMaxHeaderBytes have arrived, the failure is final.
    if (!header_ && looksProtected && have < DRMContentHeader::kMaxHeaderBytes) return;
  } else {
    header_ = DRMContentHeader::read(encrypted_);
    encrypted_->seek(keep);
  }
  // The bytes behind the header must all be there (or be announced).
  if (header_ && encrypted_->size() < header_->headerSize() + qint64(header_->clearSize)) header_.reset();
  headerKnown_ = true;
  emit headerRead(header_.has_value());
}

bool DecryptingDevice::setKey(const QByteArray& key) {
  if (key.size() != DRMStreamCipher::kKeyBytes) return false;
  key_ = key;
  // Bytes that arrived before the key become readable now, with no new signal from the source to
  // announce them.
  emit readyRead();
  return true;
}

bool DecryptingDevice::open(OpenMode mode) {
  if ((mode & QIODevice::WriteOnly) || !header_) return false;
  return QIODevice::open(mode | QIODevice::Unbuffered);
}

qint64 DecryptingDevice::size() const { return header_ ? qint64(header_->clearSize) : 0; }

bool DecryptingDevice::seek(qint64 pos) {
  if (pos < 0 || pos > size()) return false;
  return QIODevice::seek(pos);
}

qint64 DecryptingDevice::encryptedAvailable() const {
  if (!header_ || !encrypted_) return 0;
  // With a header of 100 bytes, 5000 downloaded and pos() at 4000, 900 bytes can be read, capped
  // by what is left of the clear size.
  if (auto* progressive = qobject_cast<ProgressiveDownloadDevice*>(encrypted_.data()))
    return qBound<qint64>(0, progressive->downloaded() - header_->headerSize() - pos(), size() - pos());
  return qMax<qint64>(0, size() - pos());
}

qint64 DecryptingDevice::bytesAvailable() const { return key_.isEmpty() ? 0 : encryptedAvailable(); }

bool DecryptingDevice::atEnd() const { return !header_ || pos() >= size(); }

qint64 DecryptingDevice::readData(char* data, qint64 maxSize) {
  // A known header without a key gives 0, nothing yet; a missing header or source gives -1.
  if (!header_ || !encrypted_ || key_.isEmpty()) return key_.isEmpty() && header_ ? 0 : -1;
  const qint64 at = pos();
  const qint64 take = qMin(maxSize, encryptedAvailable());
  // Nothing to take is the end only at size(); before that the bytes have still to arrive.
  if (take <= 0) return at >= size() ? -1 : 0;
  if (!encrypted_->seek(header_->headerSize() + at)) return -1;
  const qint64 got = encrypted_->read(data, take);
  if (got <= 0) return got;
  // The cipher is given the clear position, so a read after a seek decrypts correctly from the
  // middle of the file.
  if (!DRMStreamCipher::apply(key_, header_->nonce, quint64(at), data, got)) return -1;
  return got;
}
