/*
 * Computes test bodies instead of storing them. fill() is the core: it maps a byte offset to a
 * word index, and word() mixes that index with the seed. bytes() and sha256() are both built on
 * fill(), so a digest agrees with the bytes served for the same seed.
 */
#include "GeneratedMedia.h"

#include <QCryptographicHash>
#include <QList>

#include <cstring>

namespace {

// One 64-bit word per 8 bytes of body, each from its index alone.
quint64 word(quint64 seed, quint64 index) {
  quint64 z = seed * 0x9E3779B97F4A7C15ull + index * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

QByteArray GeneratedMedia::path(qint64 size, quint64 seed, const QString& name) {
  return kPrefix + QByteArray::number(size) + "/" + QByteArray::number(seed) + "/" + name.toUtf8();
}

// The outputs may already be written when this returns false, so callers must ignore them then. A
// name with a slash gives more than three parts and is refused.
bool GeneratedMedia::parse(const QByteArray& path, qint64* size, quint64* seed) {
  if (!path.startsWith(kPrefix)) return false;
  const QList<QByteArray> parts = path.mid(qstrlen(kPrefix)).split('/');
  if (parts.size() != 3 || parts[2].isEmpty()) return false;
  bool okSize = false, okSeed = false;
  *size = parts[0].toLongLong(&okSize);
  *seed = parts[1].toULongLong(&okSeed);
  return okSize && okSeed && *size >= 0;
}

// Offset 13 and length 10 take 3 bytes from word 1, skipping 5, and then 7 bytes from word 2.
void GeneratedMedia::fill(quint64 seed, qint64 offset, char* out, qint64 length) {
  qint64 done = 0;
  while (done < length) {
    const qint64 at = offset + done;
    const quint64 w = word(seed, quint64(at) / 8);
    const int skip = int(at % 8);
    const qint64 n = qMin<qint64>(8 - skip, length - done);
    unsigned char le[8];
    // Shifting fixes the byte order, so the body is the same on each platform.
    for (int i = 0; i < 8; ++i) le[i] = static_cast<unsigned char>(w >> (8 * i));
    std::memcpy(out + done, le + skip, size_t(n));
    done += n;
  }
}

QByteArray GeneratedMedia::bytes(quint64 seed, qint64 offset, qint64 length) {
  QByteArray out(length, Qt::Uninitialized);
  fill(seed, offset, out.data(), length);
  return out;
}

QByteArray GeneratedMedia::sha256(quint64 seed, qint64 size) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  constexpr qint64 kStep = 1 << 20;
  QByteArray block(kStep, Qt::Uninitialized);
  for (qint64 at = 0; at < size; at += kStep) {
    const qint64 n = qMin(kStep, size - at);
    fill(seed, at, block.data(), n);
    hash.addData(QByteArrayView(block.constData(), n));
  }
  return hash.result().toHex();
}
