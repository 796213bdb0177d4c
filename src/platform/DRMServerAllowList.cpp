/*
 * Reduces addresses to scheme, host and port and compares URLs against them. The same acceptance
 * test guards both building the list and querying it, so an unacceptable URL is refused even if
 * its origin is listed. An empty list allows nothing.
 */
#include "platform/DRMServerAllowList.h"

#include <QHostAddress>

namespace {
bool isLoopbackHost(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}
}  // namespace

DRMServerAllowList::DRMServerAllowList(const QStringList& addresses) {
  for (const QString& text : addresses) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isAcceptable(url)) {
      // Blank entries are skipped silently; the warning for others omits user info, path and
      // query.
      if (!text.trimmed().isEmpty())
        qWarning("DRM: the licence server %s is left off the allow-list (only https, or http on loopback)",
                 qPrintable(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery)));
      continue;
    }
    origins_.append(originOf(url));
  }
}

bool DRMServerAllowList::isAcceptable(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

DRMServerAllowList::Origin DRMServerAllowList::originOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return Origin{scheme, url.host().toLower(), url.port(scheme == QLatin1String("https") ? 443 : 80)};
}

bool DRMServerAllowList::allows(const QUrl& url) const {
  if (!isAcceptable(url)) return false;
  const Origin o = originOf(url);
  for (const Origin& entry : origins_)
    if (entry.scheme == o.scheme && entry.host == o.host && entry.port == o.port) return true;
  return false;
}

QStringList DRMServerAllowList::origins() const {
  QStringList out;
  for (const Origin& o : origins_) out << QStringLiteral("%1://%2:%3").arg(o.scheme, o.host).arg(o.port);
  return out;
}
