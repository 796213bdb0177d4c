/*
 * Collects stream bytes in append() and hands out one body per call of next(), which is called
 * until it stops returning Body, as one read may bring several.
 */
#include "platform/chromecast/CastFrameReader.h"

#include <QtEndian>

#include "platform/chromecast/CastChannelMessage.h"

void CastFrameReader::append(const QByteArray& bytes) {
  if (!m_broken) m_buffer.append(bytes);
}

CastFrameReader::Result CastFrameReader::next(QByteArray* body) {
  if (m_broken) return Result::Broken;
  if (m_buffer.size() < 4) return Result::NeedMore;
  const quint32 length = qFromBigEndian<quint32>(m_buffer.constData());
  // Checked before waiting for the body, so a huge length is refused at once instead of letting
  // the buffer grow towards it.
  if (length == 0 || length > static_cast<quint32>(CastChannelMessage::MAX_BODY_BYTES)) {
    m_broken = true;
    m_buffer.clear();
    return Result::Broken;
  }
  if (m_buffer.size() < 4 + static_cast<qsizetype>(length)) return Result::NeedMore;
  *body = m_buffer.mid(4, length);
  m_buffer.remove(0, 4 + length);
  return Result::Body;
}
