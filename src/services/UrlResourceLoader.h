#pragma once

#include <QPointer>

#include <memory>

#include "services/ResourceLoader.h"

class QNetworkReply;

// Reads an http(s) or file address into bytes with a plain GET; at most one
// of the two callbacks runs, once. Failure texts: "Exception: " + message
// (the read cannot start), "Get URL:" + address + " ,RC=" + status (an HTTP
// status other than 200), "Get URL:" + address + ":" + error text, and "no
// response" (no byte arrived). A loader made with std::make_shared keeps
// itself alive until its outcome, so the caller need keep no reference.
class UrlResourceLoader : public ResourceLoader, public std::enable_shared_from_this<UrlResourceLoader> {
 public:
  using ResourceLoader::ResourceLoader;
  ~UrlResourceLoader() override;

  void load(const QString& address) override;
  // Content longer than this fails as a read that went wrong ("Get URL:" +
  // address + ":" + "The content is too large"); 0 (the default) is no bound.
  void setMaxBytes(qint64 bytes) { maxBytes_ = bytes; }

 private:
  void fail(const QString& text);

  QString address_;
  bool handled_ = false;
  qint64 maxBytes_ = 0;
  QPointer<QNetworkReply> reply_;
};
