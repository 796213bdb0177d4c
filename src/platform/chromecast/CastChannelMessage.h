#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// One message of a cast device's control channel, as this program reads and
// writes it: who sends it, who is meant, the namespace and a JSON payload.
// On the wire it is a length-prefixed protobuf message (CastChannel.proto);
// toFrame() writes that form and fromBody() reads the message after its
// length (CastFrameReader splits a byte stream into bodies).
struct CastChannelMessage {
  static constexpr const char* CONNECTION_NAMESPACE = "urn:x-cast:com.google.cast.tp.connection";
  static constexpr const char* HEARTBEAT_NAMESPACE = "urn:x-cast:com.google.cast.tp.heartbeat";
  static constexpr const char* RECEIVER_NAMESPACE = "urn:x-cast:com.google.cast.receiver";
  static constexpr const char* MEDIA_NAMESPACE = "urn:x-cast:com.google.cast.media";
  static constexpr const char* DEVICE_ID = "receiver-0";
  // The largest body either side sends or accepts.
  static constexpr int MAX_BODY_BYTES = 64 * 1024;
  // The longest id or namespace accepted.
  static constexpr int MAX_NAME_CHARS = 256;

  QString sourceId;
  QString destinationId;
  QString nameSpace;
  QJsonObject payload;

  // The payload's "type" member.
  QString type() const { return payload.value(QLatin1String("type")).toString(); }

  // The length prefix and the serialised message; empty when the body would
  // exceed MAX_BODY_BYTES.
  QByteArray toFrame() const;
  // Reads one body: a well-formed message of protocol version 1.0 with a
  // text payload that is a JSON object, ids and namespace no longer than
  // MAX_NAME_CHARS. Anything else (a binary payload, broken protobuf or JSON,
  // a body above MAX_BODY_BYTES) gives nothing.
  static std::optional<CastChannelMessage> fromBody(const QByteArray& body);
};
