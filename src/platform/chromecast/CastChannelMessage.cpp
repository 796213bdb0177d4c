/*
 * Converts between a cast message and its protobuf form on the wire. toFrame() puts the length in
 * front of the body, while fromBody() expects a body whose length has already been taken off.
 * Reading is strict: the size is checked before parsing, then the protocol version and payload
 * type, the names and last the JSON, and the first failure ends it with nothing.
 */
#include "platform/chromecast/CastChannelMessage.h"

#include <QJsonDocument>
#include <QtEndian>

#include "platform/chromecast/CastChannel.pb.h"

namespace {
// The size is counted in UTF-8 bytes, so a name with letters outside ASCII reaches the limit with
// fewer characters.
bool acceptableName(const std::string& text) {
  return !text.empty() && text.size() <= static_cast<size_t>(CastChannelMessage::MAX_NAME_CHARS);
}
}  // namespace

QByteArray CastChannelMessage::toFrame() const {
  ryv::castchannel::CastMessage message;
  message.set_protocol_version(ryv::castchannel::CastMessage::CASTV2_1_0);
  message.set_source_id(sourceId.toStdString());
  message.set_destination_id(destinationId.toStdString());
  message.set_namespace_(nameSpace.toStdString());
  message.set_payload_type(ryv::castchannel::CastMessage::STRING);
  message.set_payload_utf8(QJsonDocument(payload).toJson(QJsonDocument::Compact).toStdString());
  const size_t size = message.ByteSizeLong();
  if (size > static_cast<size_t>(MAX_BODY_BYTES)) return {};
  // Four bytes of length come first, and they do not count themselves: a body of 300 bytes gives a
  // frame of 304 that starts with 00 00 01 2C.
  QByteArray frame(static_cast<qsizetype>(4 + size), Qt::Uninitialized);
  qToBigEndian<quint32>(static_cast<quint32>(size), frame.data());
  if (!message.SerializeToArray(frame.data() + 4, static_cast<int>(size))) return {};
  return frame;
}

std::optional<CastChannelMessage> CastChannelMessage::fromBody(const QByteArray& body) {
  if (body.isEmpty() || body.size() > MAX_BODY_BYTES) return std::nullopt;
  ryv::castchannel::CastMessage message;
  if (!message.ParseFromArray(body.constData(), static_cast<int>(body.size()))) return std::nullopt;
  if (message.protocol_version() != ryv::castchannel::CastMessage::CASTV2_1_0 ||
      message.payload_type() != ryv::castchannel::CastMessage::STRING || !message.has_payload_utf8())
    return std::nullopt;
  if (!acceptableName(message.source_id()) || !acceptableName(message.destination_id()) ||
      !acceptableName(message.namespace_()))
    return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(message.payload_utf8()), &error);
  // A JSON array parses without error too, but the payload has to be an object.
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  CastChannelMessage read;
  read.sourceId = QString::fromStdString(message.source_id());
  read.destinationId = QString::fromStdString(message.destination_id());
  read.nameSpace = QString::fromStdString(message.namespace_());
  read.payload = document.object();
  return read;
}
