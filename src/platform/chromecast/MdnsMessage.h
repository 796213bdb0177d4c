#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The DNS messages of a multicast DNS service browse: a question for the
// instances of one service type, and the records of an answer (PTR, SRV,
// TXT and A; other types are skipped). Names are read with their
// compression pointers, each of which must point before the place it is read
// at, so a message cannot send the reader round in a loop.
class MdnsMessage {
 public:
  static constexpr quint16 TYPE_A = 1;
  static constexpr quint16 TYPE_PTR = 12;
  static constexpr quint16 TYPE_TXT = 16;
  static constexpr quint16 TYPE_SRV = 33;
  // The most records read from one message; the rest are ignored.
  static constexpr int MAX_RECORDS = 64;
  static constexpr int MAX_DATAGRAM_BYTES = 9000;

  struct Record {
    QString name;  // lower case, without the final dot
    quint16 type = 0;
    quint32 ttl = 0;
    QString target;     // PTR: the instance; SRV: the host
    quint16 port = 0;   // SRV
    QStringList texts;  // TXT: its strings ("key=value")
    quint32 ipv4 = 0;   // A
  };

  // A question for the PTR records of the name, asking for a unicast answer.
  static QByteArray query(const QString& serviceName);
  // The records of a response; nothing for a question, a message shorter
  // than its counts say, a broken name or a datagram above
  // MAX_DATAGRAM_BYTES.
  static std::optional<QList<Record>> decodeResponse(const QByteArray& datagram);
  // A response holding the records (for a responder); names are written
  // without compression.
  static QByteArray response(const QList<Record>& records);
  // The value of "key=" among TXT strings, or a null text.
  static QString textValue(const QStringList& texts, const QString& key);
};
