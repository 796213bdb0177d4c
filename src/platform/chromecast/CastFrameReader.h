#pragma once

#include <QByteArray>

// Splits the byte stream of a cast control channel into message bodies: each
// body follows its length (four bytes, most significant first). A length of
// 0 or above CastChannelMessage::MAX_BODY_BYTES breaks the stream for good,
// so the buffer never holds more than one body and its prefix beyond what
// the last read brought.
class CastFrameReader {
 public:
  enum class Result { NeedMore, Body, Broken };

  void append(const QByteArray& bytes);
  // The next whole body, when there is one.
  Result next(QByteArray* body);
  bool broken() const { return m_broken; }
  qsizetype buffered() const { return m_buffer.size(); }

 private:
  QByteArray m_buffer;
  bool m_broken = false;
};
