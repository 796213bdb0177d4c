#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// The header in front of a protected video file. Everything after it is the
// video encrypted with DRMStreamCipher, so that any byte can be read on its
// own (seeking). A file without this header is not protected and plays as it
// is.
//
//   "RYVDRMC1"              8 bytes
//   header size             4 bytes, big-endian, the whole header
//   key id                  16 bytes
//   nonce                   24 bytes
//   clear size              8 bytes, big-endian, the video's size
//   content id size         2 bytes, big-endian, then the id in UTF-8
class DRMContentHeader {
 public:
  static constexpr const char kMagic[] = "RYVDRMC1";
  static constexpr qsizetype kMagicSize = 8;
  static constexpr qsizetype kMaxHeaderBytes = 4096;
  static constexpr qsizetype kFixedBytes = 8 + 4 + 16 + 24 + 8 + 2;

  // Whether the bytes start like a protected file (the first 8 are enough).
  static bool looksProtected(const QByteArray& start);
  // The header at the start of bytes; none when they hold no complete, sound
  // header (a short read is none too).
  static std::optional<DRMContentHeader> parse(const QByteArray& bytes);
  // Reads the header from the device's start.
  static std::optional<DRMContentHeader> read(QIODevice* device);
  QByteArray toBytes() const;

  QByteArray keyId;       // 16 bytes
  QByteArray nonce;       // 24 bytes
  quint64 clearSize = 0;  // bytes of the video
  QString contentId;
  qsizetype headerSize() const;
};
