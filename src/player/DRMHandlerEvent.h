#pragma once

#include <QString>

// The DRM handler's success signal: playback may start (sucess true) or must
// stop (false). The member is spelled as the player component reads it.
class DRMHandlerEvent {
 public:
  static constexpr const char* DRM_AUTHENTICATION_SUCCESS_EVENT = "drmAuthenticationSuccessEvent";

  explicit DRMHandlerEvent(const QString& type = QString::fromLatin1(DRM_AUTHENTICATION_SUCCESS_EVENT),
                           bool sucess = false)
      : type_(type), sucess(sucess) {}

  QString type() const { return type_; }
  DRMHandlerEvent clone() const { return DRMHandlerEvent(type_, sucess); }

 private:
  QString type_;

 public:
  bool sucess;
};
