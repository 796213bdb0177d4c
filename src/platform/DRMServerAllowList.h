#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The licence servers the viewer's password may go to: origins (scheme, host,
// port) given as addresses. Only https, or http on a loopback host, can be on
// it; other entries are left out. A URL is allowed when its scheme, host and
// port (with the scheme's default) equal one entry's.
class DRMServerAllowList {
 public:
  DRMServerAllowList() = default;
  explicit DRMServerAllowList(const QStringList& addresses);

  bool allows(const QUrl& url) const;
  QStringList origins() const;
  // Whether an address can be on a list at all.
  static bool isAcceptable(const QUrl& url);

 private:
  struct Origin {
    QString scheme;
    QString host;
    int port = -1;
  };
  static Origin originOf(const QUrl& url);
  QList<Origin> origins_;
};
