// The encrypted store's file. The first byte picks what the rest is: the
// store file as it lies on disk, or the contents sealed with the store's own
// key (so that the reader behind the authentication is reached too). Either
// way the store opens: with its items, or empty with the file moved aside.
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>

#include "platform/EncryptedStore.h"
#include "support/FuzzSupport.h"

namespace {

struct Folder {
  QTemporaryDir dir;
  QByteArray magic;  // what a store file begins with
  QByteArray key;
};

Folder& folder() {
  static Folder* f = [] {
    auto* made = new Folder;
    EncryptedStore store(made->dir.path());
    const QMap<QString, QByteArray> items{{QStringLiteral("k"), QByteArray("v")}};
    if (!store.setItem("k", "v")) fuzz::fail("the store cannot be written");
    QByteArray plain;
    {
      QDataStream out(&plain, QIODevice::WriteOnly);
      out.setVersion(QDataStream::Qt_6_0);
      out << items;
    }
    QFile sealed(store.storePath());
    QFile key(store.keyPath());
    if (!sealed.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) fuzz::fail("no store files");
    const QByteArray file = sealed.readAll();
    const qsizetype magicSize = file.size() - plain.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    if (magicSize <= 0) fuzz::fail("an unexpected store file");
    made->magic = file.left(magicSize);
    made->key = key.readAll();
    return made;
  }();
  return *f;
}

QByteArray seal(const QByteArray& plain, const Folder& f) {
  QByteArray nonce(crypto_secretbox_NONCEBYTES, '\x5a');
  QByteArray cipher(plain.size() + qsizetype(crypto_secretbox_MACBYTES), '\0');
  crypto_secretbox_easy(reinterpret_cast<unsigned char*>(cipher.data()),
                        reinterpret_cast<const unsigned char*>(plain.constData()),
                        static_cast<unsigned long long>(plain.size()),
                        reinterpret_cast<const unsigned char*>(nonce.constData()),
                        reinterpret_cast<const unsigned char*>(f.key.constData()));
  return f.magic + nonce + cipher;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  if (sodium_init() < 0) fuzz::fail("libsodium does not start");
  folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Folder& f = folder();
  const QByteArray rest = fuzz::bytes(data + 1, size - 1);
  EncryptedStore store(f.dir.path());
  {
    QFile file(store.storePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::fail("the store file cannot be written");
    file.write(data[0] % 2 ? seal(rest, f) : rest);
  }
  store.getItem(QStringLiteral("k"));
  if (!store.lastDamagedFile().isEmpty()) {
    fuzz::check(!QFile::exists(store.storePath()), "a damaged store file left in place");
    QFile::remove(store.lastDamagedFile());
  } else {
    // An opened store takes a write and reads it back.
    fuzz::check(store.setItem(QStringLiteral("w"), rest.left(64)), "an opened store refuses a write");
    fuzz::check(store.getItem(QStringLiteral("w")) == rest.left(64), "a written item reads back changed");
  }
  return 0;
}
