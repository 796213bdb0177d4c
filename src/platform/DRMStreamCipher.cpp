/*
 * Applies the XChaCha20 key stream in place from any byte offset, by handling a partial first
 * block separately and the rest in one call. Refused arguments leave the data unchanged.
 */
#include "platform/DRMStreamCipher.h"

#include <sodium.h>

namespace {
bool sodiumReady() {
  // sodium_init() gives 0 or 1 on success and -1 on failure; the static runs it once and keeps the
  // result.
  static const bool ready = sodium_init() >= 0;
  return ready;
}
}  // namespace

bool DRMStreamCipher::apply(const QByteArray& key, const QByteArray& nonce, quint64 offset, char* data,
                            qsizetype size) {
  if (!sodiumReady() || key.size() != kKeyBytes || nonce.size() != kNonceBytes || size < 0) return false;
  if (size == 0) return true;
  const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
  const auto* n = reinterpret_cast<const unsigned char*>(nonce.constData());
  auto* out = reinterpret_cast<unsigned char*>(data);
  // The key stream comes in 64-byte blocks; a start inside a block first
  // takes the rest of that block.
  const quint64 block = offset / 64;
  const qsizetype skip = qsizetype(offset % 64);
  qsizetype done = 0;
  // For offset 100 and size 200, block is 1 and skip 36: 28 bytes finish block 1 here, and the
  // remaining 172 start at block 2.
  if (skip != 0) {
    unsigned char buffer[64] = {};
    const qsizetype take = qMin<qsizetype>(64 - skip, size);
    memcpy(buffer + skip, out, size_t(take));
    crypto_stream_xchacha20_xor_ic(buffer, buffer, 64, n, block, k);
    memcpy(out, buffer + skip, size_t(take));
    // The buffer still holds key stream and output bytes, so it is wiped.
    sodium_memzero(buffer, sizeof buffer);
    done = take;
  }
  if (done < size)
    crypto_stream_xchacha20_xor_ic(out + done, out + done, static_cast<unsigned long long>(size - done), n,
                                   block + (skip != 0 ? 1 : 0), k);
  return true;
}

QByteArray DRMStreamCipher::randomBytes(int count) {
  QByteArray out(count, '\0');
  if (sodiumReady()) randombytes_buf(out.data(), size_t(count));
  return out;
}
