/*
 * Converts between the fixed big-endian header layout and its fields. Reading from a device
 * fetches the 62 fixed bytes first, learns the full size from them, then hands the joined bytes to
 * the parser, which makes the final checks. A failed check yields no header, never a partly filled
 * one.
 */
#include "platform/DRMContentHeader.h"

#include <QIODevice>
#include <QtEndian>

bool DRMContentHeader::looksProtected(const QByteArray& start) { return start.startsWith(kMagic); }

qsizetype DRMContentHeader::headerSize() const { return kFixedBytes + contentId.toUtf8().size(); }

std::optional<DRMContentHeader> DRMContentHeader::parse(const QByteArray& bytes) {
  if (bytes.size() < kFixedBytes || !looksProtected(bytes)) return std::nullopt;
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  const quint32 size = qFromBigEndian<quint32>(p + 8);
  // The declared size is bounded before it is used, and bytes cut off before the header's end are
  // refused.
  if (size < kFixedBytes || size > kMaxHeaderBytes || qsizetype(size) > bytes.size()) return std::nullopt;
  DRMContentHeader h;
  h.keyId = bytes.mid(12, 16);
  h.nonce = bytes.mid(28, 24);
  h.clearSize = qFromBigEndian<quint64>(p + 52);
  const quint16 idSize = qFromBigEndian<quint16>(p + 60);
  // Both size fields must agree: an id of 10 bytes needs a header size of 72.
  if (kFixedBytes + idSize != qsizetype(size)) return std::nullopt;
  h.contentId = QString::fromUtf8(bytes.mid(kFixedBytes, idSize));
  if (h.contentId.isEmpty() || h.clearSize > (quint64(1) << 50)) return std::nullopt;
  return h;
}

std::optional<DRMContentHeader> DRMContentHeader::read(QIODevice* device) {
  if (!device || !device->seek(0)) return std::nullopt;
  QByteArray start = device->read(kFixedBytes);
  if (start.size() < kFixedBytes || !looksProtected(start)) return std::nullopt;
  const quint32 size = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(start.constData()) + 8);
  if (size < kFixedBytes || size > kMaxHeaderBytes) return std::nullopt;
  // Bounded above to 62..4096, so this reads at most 4034 more bytes; parse() refuses a short
  // read.
  start += device->read(size - kFixedBytes);
  return parse(start);
}

QByteArray DRMContentHeader::toBytes() const {
  const QByteArray id = contentId.toUtf8();
  QByteArray out(kFixedBytes, '\0');
  auto* p = reinterpret_cast<uchar*>(out.data());
  memcpy(p, kMagic, kMagicSize);
  qToBigEndian<quint32>(quint32(kFixedBytes + id.size()), p + 8);
  // The copies take fixed lengths, so keyId must hold 16 bytes and nonce 24 before the call.
  memcpy(p + 12, keyId.constData(), 16);
  memcpy(p + 28, nonce.constData(), 24);
  qToBigEndian<quint64>(clearSize, p + 52);
  qToBigEndian<quint16>(quint16(id.size()), p + 60);
  return out + id;
}
