#pragma once

#include <QByteArray>
#include <QPointer>
#include <QIODevice>
#include <QStringList>
#include <QUrl>
#include <QList>
#include <QPair>
#include <QVariantMap>

// What a media element plays: an address, or a device the player reads in
// its place (QMediaPlayer::setSourceDevice; the address then only names the
// content, e.g. for the backend to guess its type). A streaming resource may
// carry the content's DRM data and its stream names, and say that it is a
// dynamic stream; metadata holds anything else an owner attaches.
//
// A streaming resource (streaming true) is one the media layer read a
// stream manifest into: drmMetadata maps keys (a rendition's stream name, or
// an additional header under ADDITIONAL_HEADER_KEY_PREFIX) to DRM metadata
// bytes, in the manifest's order; initialIndex is the stream played first.
struct MediaResource {
  static constexpr const char* ADDITIONAL_HEADER_KEY_PREFIX = "drmAdditionalHeader:";

  QUrl url;
  QPointer<QIODevice> device;
  QByteArray drmContentData;
  QStringList streamNames;
  bool dynamicStream = false;
  QVariantMap metadata;
  bool streaming = false;
  QList<QPair<QString, QByteArray>> drmMetadata;
  int initialIndex = 0;

  MediaResource() = default;
  explicit MediaResource(QUrl address) : url(std::move(address)) {}
  static MediaResource fromText(const QString& address) {
    const QUrl u = QUrl::fromUserInput(address, QString(), QUrl::AssumeLocalFile);
    return MediaResource(u);
  }
};
