#pragma once

#include "player/DRMHandler.h"

struct DRMLicenseStatus;

// The handler the player uses. Content that is not a dynamic stream (a
// progressive link, a downloaded file) may start at once; its licence comes
// from the device's licence store, else the licence server, and the viewer
// is authenticated only when no licence usable offline is found (or on 3301
// while online). Dynamic streams go the general way.
class DRMHandler_AIR : public DRMHandler {
  Q_OBJECT
 public:
  using DRMHandler::DRMHandler;

  static constexpr const char* OFFLINE_PERIOD_EXPIRED =
      "Your offline period has expired, please connect to Internet and try again.";

 protected:
  void initDRMContentDataAndStartAuthentication(const QByteArray& bytes) override;
  void loadDRMOfflineVoucher();
  void onLoadLocalVoucherDRMStatus(const DRMLicenseStatus& status);
  void onLoadLocalVoucherDRMError(int errorID);

 private:
  QMetaObject::Connection statusConnection_;
  bool errorListening_ = false;
};
