#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

class ChromeCastDiscovery;
#include "platform/ChromeCastPart.h"
#include "platform/chromecast/ChromeCastSession.h"

// The Chromecast module's part (ChromeCastPart): the sender behind the native part's three
// calls: the search for the receivers of one receiver application, the list
// of those known now, and the commands of one session, by action code (0
// launch, 1 load, 2 resume, 3 pause, 4 stop, 5 seek, 6 end, 7 position and
// duration, 8 metadata). Every call answers at once; the session's progress
// comes back as status notifications of the code "ChromeCastDeviceEvent":
// "ChromeCastConnected", "ChromeCastInfoUpdated --- " + the information
// line, "ChromeCastLoadMediaComplete" and "ChromeCastTerminated" (once per
// launched session, however it ends).
class ChromeCastSender : public ChromeCastPart {
  Q_OBJECT
 public:
  static constexpr const char* EVENT_CODE = "ChromeCastDeviceEvent";

  explicit ChromeCastSender(QObject* parent = nullptr);
  ~ChromeCastSender() override;

  bool search(const QString& applicationId, const QString& applicationNamespace) override;
  QVariantList deviceList() const override;
  QVariant execute(int action, const QVariantList& arguments) override;

  bool hasSession() const { return m_session != nullptr; }

 private:
  bool launch(const QString& routeId);
  void notify(const QString& level);

  ChromeCastDiscovery* m_discovery = nullptr;
  QPointer<ChromeCastSession> m_session;
  QString m_applicationId;
  QString m_applicationNamespace;
};
