/*
 * Keeps a map of items in one sealed file. Each operation decrypts the whole file, and a change
 * then seals and replaces it as a whole; only the key stays in memory. Both directions go through
 * ensureKey() first. The file holds the magic, the nonce, then the authenticated ciphertext. A
 * file that fails a check on the way in is moved aside, and the caller sees an empty map.
 */
#include "EncryptedStore.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = "RYVSTORE1";
// Leaves out the terminating zero: 9 bytes are written and compared.
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;

bool sodiumReady() {
  // Runs sodium_init() once per process; 1 means it was already initialised, so only negative
  // values fail.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Writes bytes to path through a temporary file created 0600 in the same
// folder, flushed to disk and renamed over the target.
bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray temp = target + ".tmp" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
  // O_EXCL makes the call fail if the name is already taken, so an existing file is never written
  // into.
  const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  qsizetype written = 0;
  // write() may take only part of the bytes, so the loop goes on from where it stopped, and a call
  // interrupted by a signal is repeated.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.constData());
      return false;
    }
    written += n;
  }
  // The data has to reach the disk before the rename; otherwise a crash could leave the new name
  // on incomplete contents. If either step fails, the old target stays as it was.
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(temp.constData(), target.constData()) != 0) {
    ::unlink(temp.constData());
    return false;
  }
  return true;
}

}  // namespace

EncryptedStore::EncryptedStore(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : folder) {}

EncryptedStore& EncryptedStore::application() {
  static EncryptedStore store;
  return store;
}

QString EncryptedStore::storePath() const { return QDir(folder_).filePath(kStoreFileName); }

QString EncryptedStore::keyPath() const { return QDir(folder_).filePath(kKeyFileName); }

// Loads the key file once and keeps it in key_. A file of the wrong size counts as no key: the
// existing store is set aside and a fresh key is made.
bool EncryptedStore::ensureKey() {
  if (!sodiumReady()) return false;
  QDir().mkpath(folder_);
  QFile keyFile(keyPath());
  if (key_.isEmpty() && keyFile.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = keyFile.readAll();
    keyFile.close();
    if (bytes.size() == crypto_secretbox_KEYBYTES) {
      key_ = bytes;
      // Only the user may read the key, whatever happened to the file since.
      if (keyFile.permissions() != (QFile::ReadOwner | QFile::WriteOwner))
        keyFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
  }
  if (!key_.isEmpty()) return true;
  // No usable key: a store sealed with a lost key can never be opened again.
  if (QFile::exists(storePath())) moveAside("its key file is missing or damaged");
  QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(fresh.data(), size_t(fresh.size()));
  if (!writeFileAtomically(keyPath(), fresh)) return false;
  // Taken into use only after it is on disk, so no store is ever sealed with a key that would be
  // gone at the next start.
  key_ = fresh;
  return true;
}

QMap<QString, QByteArray> EncryptedStore::readAll() {
  QMap<QString, QByteArray> items;
  // Nothing stored yet: nothing to open, and no key is made before the first
  // write needs one (a first start reads the store before anything is in it).
  if (!QFile::exists(storePath())) return items;
  if (!ensureKey()) return items;
  QFile file(storePath());
  if (!file.exists()) return items;  // set aside with its lost key
  if (!file.open(QIODevice::ReadOnly)) {
    moveAside("it cannot be read");
    return items;
  }
  const QByteArray sealed = file.readAll();
  file.close();
  const qsizetype header = kMagicSize + crypto_secretbox_NONCEBYTES;
  // The shortest possible file is 9 + 24 + 16 = 49 bytes; this check also keeps the sizes computed
  // below from going negative.
  if (sealed.size() < header + qsizetype(crypto_secretbox_MACBYTES) || !sealed.startsWith(kMagic)) {
    moveAside("it is not a store file");
    return items;
  }
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData() + kMagicSize);
  const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.constData() + header);
  // A file of 100 bytes leaves 67 of ciphertext, which hold 51 of plain data and the 16-byte
  // authentication tag.
  const qsizetype cipherSize = sealed.size() - header;
  QByteArray plain(cipherSize - qsizetype(crypto_secretbox_MACBYTES), '\0');
  // The tag is verified before anything is decrypted, so a changed file and a wrong key both end
  // here.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher,
                                 static_cast<unsigned long long>(cipherSize), nonce,
                                 reinterpret_cast<const unsigned char*>(key_.constData())) != 0) {
    moveAside("it fails its authentication");
    return items;
  }
  QDataStream in(plain);
  // The stream version is fixed, and has to match the one in writeAll(), so that another Qt
  // release still reads the same format.
  in.setVersion(QDataStream::Qt_6_0);
  in >> items;
  // Bytes left over count as damage too. The map is cleared because a failed decode may have
  // filled part of it.
  if (in.status() != QDataStream::Ok || !in.atEnd()) {
    items.clear();
    moveAside("its contents cannot be decoded");
  }
  sodium_memzero(plain.data(), size_t(plain.size()));
  return items;
}

bool EncryptedStore::writeAll(const QMap<QString, QByteArray>& items) {
  if (!ensureKey()) return false;
  QByteArray plain;
  {
    QDataStream out(&plain, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << items;
  }
  QByteArray sealed(kMagicSize + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  memcpy(sealed.data(), kMagic, kMagicSize);
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagicSize);
  // Every write draws a new nonce: using one twice under the same key would reveal how the two
  // contents differ.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                        static_cast<unsigned long long>(plain.size()), nonce,
                        reinterpret_cast<const unsigned char*>(key_.constData()));
  // The encrypted copy is complete, so the readable one is wiped before its memory is released.
  sodium_memzero(plain.data(), size_t(plain.size()));
  return writeFileAtomically(storePath(), sealed);
}

void EncryptedStore::moveAside(const QString& reason) {
  const QString movedTo =
      storePath() + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
  // When renaming fails the file is removed instead, as one left in place would be found damaged
  // again by each read.
  if (!QFile::rename(storePath(), movedTo)) QFile::remove(storePath());
  lastDamaged_ = movedTo;
  qWarning("Encrypted store: the store file was set aside because %s; it starts empty (%s)", qPrintable(reason),
           qPrintable(movedTo));
  // This goes out while a read or the key set-up is still under way, so directly connected slots
  // run before that call has finished.
  emit damaged(movedTo);
}

QByteArray EncryptedStore::getItem(const QString& key) { return readAll().value(key); }

// If the read had to set a damaged file aside, the new store holds just this item.
bool EncryptedStore::setItem(const QString& key, const QByteArray& value) {
  QMap<QString, QByteArray> items = readAll();
  items.insert(key, value);
  return writeAll(items);
}

bool EncryptedStore::removeItem(const QString& key) {
  QMap<QString, QByteArray> items = readAll();
  // An absent key is a success without a write, so removing from an empty store creates no files.
  if (!items.remove(key)) return true;
  return writeAll(items);
}
