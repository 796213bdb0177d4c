/*
 * Writes and reads DNS messages in wire form, with big-endian numbers and length-prefixed labels.
 * query and response build a message from front to back with the append helpers and give back an
 * empty array when a name cannot be written. decodeResponse goes the other way: it checks the
 * header, then walks the questions and records with one Reader, whose position must stand at the
 * start of the next entry after each step. A broken entry rejects the whole datagram, so callers
 * get no partial list. No state outlives a call.
 */
#include "platform/chromecast/MdnsMessage.h"

#include <QtEndian>

namespace {
constexpr int kHeaderBytes = 12;
constexpr int kMaxNameBytes = 255;
constexpr quint16 kClassIn = 1;
constexpr quint16 kUnicastAnswer = 0x8000;
constexpr quint16 kResponseFlags = 0x8400;  // an authoritative answer

// High byte first, as DNS requires on any host: 0x8400 is written as 84 00.
void appendU16(QByteArray& out, quint16 value) {
  out.append(static_cast<char>(value >> 8));
  out.append(static_cast<char>(value & 0xff));
}

void appendU32(QByteArray& out, quint32 value) {
  appendU16(out, static_cast<quint16>(value >> 16));
  appendU16(out, static_cast<quint16>(value & 0xffff));
}

// The labels of a name; false when one is empty or longer than 63 bytes.
bool appendName(QByteArray& out, const QString& name) {
  for (const QString& label : name.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
    const QByteArray bytes = label.toUtf8();
    // A length byte has only six bits for the size, because its top two bits mark a compression
    // pointer; 63 is the largest value that leaves them clear. On false, out already holds the
    // earlier labels, so the caller has to throw it away.
    if (bytes.size() > 63) return false;
    out.append(static_cast<char>(bytes.size()));
    out.append(bytes);
  }
  // The zero-length root label ends the name: "_a.local" becomes 2, "_a", 5, "local", 0, ten bytes
  // in all. An empty name is this one byte.
  out.append('\0');
  return true;
}

// A cursor over one datagram that starts just behind the header. It keeps a reference, so the
// datagram must outlive it. u16, u32 and skip do not check bounds: call has() for the bytes first.
class Reader {
 public:
  explicit Reader(const QByteArray& data) : m_data(data) {}

  bool has(int bytes) const { return m_at + bytes <= m_data.size(); }
  quint16 u16() {
    const quint16 v = qFromBigEndian<quint16>(m_data.constData() + m_at);
    m_at += 2;
    return v;
  }
  quint32 u32() {
    const quint32 v = qFromBigEndian<quint32>(m_data.constData() + m_at);
    m_at += 4;
    return v;
  }
  int at() const { return m_at; }
  void skip(int bytes) { m_at += bytes; }

  // Reads a name at the current place and moves past it.
  std::optional<QString> name() {
    int end = -1;
    const auto read = nameAt(m_at, &end);
    if (read) m_at = end;
    return read;
  }
  // A name starting at `from`; `end` is where its bytes end at that place.
  std::optional<QString> nameAt(int from, int* end) const {
    // Labels are gathered as raw bytes and decoded once at the end. Reading moves only the local
    // position, so the cursor stays put and record data can be looked at without losing the place.
    QByteArray text;
    int at = from;
    int limit = from;  // a pointer must lead before every place read so far
    bool jumped = false;
    while (true) {
      if (at >= m_data.size()) return std::nullopt;
      const quint8 length = static_cast<quint8>(m_data.at(at));
      if (length == 0) {
        // The end is fixed at the first pointer or, without one, at the closing zero. What is read
        // after a jump belongs to another part of the message and must not move it.
        if (!jumped) *end = at + 1;
        break;
      }
      if ((length & 0xc0) == 0xc0) {
        if (at + 1 >= m_data.size()) return std::nullopt;
        // The pointer's lower 14 bits are an offset from the start of the message. With "foo" at
        // 40 followed by C0 0C at 44, the target is 12, reading goes on there, and end is 46.
        const int target = ((length & 0x3f) << 8) | static_cast<quint8>(m_data.at(at + 1));
        if (target >= limit) return std::nullopt;
        if (!jumped) *end = at + 2;
        jumped = true;
        // Lowering the limit with each jump makes the targets strictly smaller, which is what
        // guarantees that the loop ends.
        limit = target;
        at = target;
        continue;
      }
      if ((length & 0xc0) != 0) return std::nullopt;
      if (at + 1 + length > m_data.size()) return std::nullopt;
      if (!text.isEmpty()) text.append('.');
      text.append(m_data.constData() + at + 1, length);
      // Checked after each label, so a chain of pointers cannot build a text much longer than the
      // limit.
      if (text.size() > kMaxNameBytes) return std::nullopt;
      at += 1 + length;
    }
    // DNS names compare without regard to case; lower case here lets callers compare with plain
    // equality.
    return QString::fromUtf8(text).toLower();
  }

 private:
  const QByteArray& m_data;
  int m_at = kHeaderBytes;
};
}  // namespace

QByteArray MdnsMessage::query(const QString& serviceName) {
  QByteArray out;
  appendU16(out, 0);  // id
  appendU16(out, 0);  // flags: a standard query
  // One question, and no answer, authority or additional records.
  appendU16(out, 1);
  appendU16(out, 0);
  appendU16(out, 0);
  appendU16(out, 0);
  if (!appendName(out, serviceName)) return {};
  appendU16(out, TYPE_PTR);
  // In a multicast DNS question the top bit of the class asks for a unicast reply, so the field
  // holds 0x8001.
  appendU16(out, kClassIn | kUnicastAnswer);
  return out;
}

std::optional<QList<MdnsMessage::Record>> MdnsMessage::decodeResponse(const QByteArray& datagram) {
  if (datagram.size() < kHeaderBytes || datagram.size() > MAX_DATAGRAM_BYTES) return std::nullopt;
  Reader reader(datagram);
  const quint16 flags = qFromBigEndian<quint16>(datagram.constData() + 2);
  if (!(flags & 0x8000)) return std::nullopt;
  const int questions = qFromBigEndian<quint16>(datagram.constData() + 4);
  // Answer, authority and additional records share one format and follow each other, so they are
  // read as one run. The sum is at most 196605 and fits an int.
  const int records = qFromBigEndian<quint16>(datagram.constData() + 6) +
                      qFromBigEndian<quint16>(datagram.constData() + 8) +
                      qFromBigEndian<quint16>(datagram.constData() + 10);
  for (int i = 0; i < questions; ++i) {
    // The four bytes after a question's name are its type and class. They are passed over, since
    // only the records matter.
    if (!reader.name() || !reader.has(4)) return std::nullopt;
    reader.skip(4);
  }
  QList<Record> read;
  // Only kept records count towards the limit. Once it is reached, the rest of the datagram is
  // neither read nor checked.
  for (int i = 0; i < records && read.size() < MAX_RECORDS; ++i) {
    Record record;
    const auto name = reader.name();
    // Ten bytes cover the fixed fields read below: type 2, class 2, ttl 4 and data length 2.
    if (!name || !reader.has(10)) return std::nullopt;
    record.name = *name;
    record.type = reader.u16();
    reader.u16();  // class (and the cache-flush bit)
    record.ttl = reader.u32();
    const int length = reader.u16();
    if (!reader.has(length)) return std::nullopt;
    const int dataStart = reader.at();
    const int dataEnd = dataStart + length;
    int nameEnd = 0;
    bool keep = true;
    switch (record.type) {
      case TYPE_PTR: {
        const auto target = reader.nameAt(dataStart, &nameEnd);
        // nameAt checks against the whole datagram only, so this makes sure that the name's own
        // bytes stay within the record's data. A pointer may still lead to an earlier place
        // outside it.
        if (!target || nameEnd > dataEnd) return std::nullopt;
        record.target = *target;
        break;
      }
      case TYPE_SRV: {
        // Priority, weight and port take six bytes, and the shortest name, the root, takes one
        // more.
        if (length < 7) return std::nullopt;
        record.port = qFromBigEndian<quint16>(datagram.constData() + dataStart + 4);
        const auto target = reader.nameAt(dataStart + 6, &nameEnd);
        if (!target || nameEnd > dataEnd) return std::nullopt;
        record.target = *target;
        break;
      }
      case TYPE_TXT: {
        int at = dataStart;
        // Strings of one length byte plus text fill the data exactly. For 8 bytes holding "a=1"
        // and "b=2", at moves on by 4 twice and meets dataEnd. Empty strings are left out.
        while (at < dataEnd) {
          const int textLength = static_cast<quint8>(datagram.at(at));
          if (at + 1 + textLength > dataEnd) return std::nullopt;
          if (textLength > 0) record.texts.append(QString::fromUtf8(datagram.constData() + at + 1, textLength));
          at += 1 + textLength;
        }
        break;
      }
      case TYPE_A:
        if (length != 4) return std::nullopt;
        record.ipv4 = qFromBigEndian<quint32>(datagram.constData() + dataStart);
        break;
      default:
        keep = false;
    }
    // The cursor still stands at dataStart whatever the type, so one skip reaches the next record,
    // including for types that are not kept.
    reader.skip(length);
    if (keep) read.append(record);
  }
  return read;
}

QByteArray MdnsMessage::response(const QList<Record>& records) {
  QByteArray out;
  appendU16(out, 0);
  appendU16(out, kResponseFlags);
  appendU16(out, 0);
  appendU16(out, static_cast<quint16>(records.size()));
  appendU16(out, 0);
  appendU16(out, 0);
  for (const Record& record : records) {
    if (!appendName(out, record.name)) return {};
    appendU16(out, record.type);
    appendU16(out, kClassIn);
    appendU32(out, record.ttl);
    // The data is built apart because its length has to be written before it. A type not listed in
    // the switch gets a length of zero.
    QByteArray data;
    switch (record.type) {
      case TYPE_PTR:
        if (!appendName(data, record.target)) return {};
        break;
      case TYPE_SRV:
        // Priority and weight, both written as zero.
        appendU16(data, 0);
        appendU16(data, 0);
        appendU16(data, record.port);
        if (!appendName(data, record.target)) return {};
        break;
      case TYPE_TXT:
        for (const QString& text : record.texts) {
          // The length is a single byte, so longer text is cut to 255 bytes.
          const QByteArray bytes = text.toUtf8().left(255);
          data.append(static_cast<char>(bytes.size()));
          data.append(bytes);
        }
        break;
      case TYPE_A:
        appendU32(data, record.ipv4);
        break;
    }
    appendU16(out, static_cast<quint16>(data.size()));
    out.append(data);
  }
  return out;
}

QString MdnsMessage::textValue(const QStringList& texts, const QString& key) {
  // The "=" is part of the match, so the key "id" does not find "idx=5". Case is ignored and the
  // first match wins.
  const QString prefix = key + QLatin1Char('=');
  for (const QString& text : texts)
    if (text.startsWith(prefix, Qt::CaseInsensitive)) return text.mid(prefix.size());
  return QString();
}
