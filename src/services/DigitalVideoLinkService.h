#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "services/Core_BaseService.h"

class BaseDataService;

// A link requester with the studio and operating-system check: asks the
// instance client for a title's link of one kind and hands the caller
// {data: link}. It exists once. The download controller reaches it only
// through a switch that is off.
class DigitalVideoLinkService : public Core_BaseService {
 public:
  using ClientFactory = std::function<std::shared_ptr<BaseDataService>()>;

  static constexpr const char* LOADING_MESSAGE = "Loading data...";
  static constexpr const char* UNSUPPORTED_OLD_MAC_MESSAGE =
      "The selected video is not supported for MAC Operating System versions below ";
  static constexpr const char* UNSUPPORTED_OS_MESSAGE = "The selected video is not supported for your operating system.";

  static DigitalVideoLinkService* getInstance();

  // The instance client the request goes through (none: BaseDataService).
  static void setServiceClass(ClientFactory factory);
  // Whether the studio rule is checked (true unless switched off).
  static void setStudioRequirementChecking(bool on);
  static bool studioRequirementChecking();
  // The operating system the studio rule is judged for (none: this machine's).
  static void setOperatingSystemSource(std::function<QString()> source);

  // With the model's user name and password; a failure shows the error's
  // message in the busy indicator.
  void getStreamingLinkBasedOnModel(const QString& vendorId, const QString& definition, SuccessCallback callback,
                                    bool downgrade = false, const QString& kind = QStringLiteral("HDS"));
  void getDownloadLinkBasedOnModel(const QString& vendorId, const QString& definition, SuccessCallback callback,
                                   bool downgrade = false);

  // The request. The downgrade flag and the target player are kept, not used.
  void getLink(const QString& username, const QString& password, const QString& vendorId, const QString& definition,
               const QString& kind, SuccessCallback onSuccess, ErrorCallback onError, bool downgrade = false,
               QObject* targetPlayer = nullptr);

  // What the latest request was given.
  QString username() const { return username_; }
  QString vendorId() const { return vendorId_; }
  QString definition() const { return definition_; }
  QString kind() const { return kind_; }
  bool downgrade() const { return downgrade_; }
  QObject* targetPlayer() const { return targetPlayer_; }

 private:
  DigitalVideoLinkService() = default;
  void getLinkBasedOnModel(const QString& vendorId, const QString& definition, const QString& kind,
                           SuccessCallback callback, bool downgrade);

  QString username_;
  QString password_;
  QString vendorId_;
  QString definition_;
  QString kind_;
  bool downgrade_ = false;
  QPointer<QObject> targetPlayer_;
};
