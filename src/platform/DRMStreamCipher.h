#pragma once

#include <QByteArray>

// The cipher of protected video files: XChaCha20 (libsodium), a key stream
// that can start at any byte, so a player may seek anywhere in the file.
// Encrypting and decrypting are the same operation.
class DRMStreamCipher {
 public:
  static constexpr int kKeyBytes = 32;
  static constexpr int kNonceBytes = 24;

  DRMStreamCipher() = delete;

  // XORs the key stream at the clear-text offset into data, in place.
  static bool apply(const QByteArray& key, const QByteArray& nonce, quint64 offset, char* data, qsizetype size);
  static QByteArray randomBytes(int count);
};
