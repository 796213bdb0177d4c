#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "cast/CastDeviceVO.h"
#include "cast/CastMediaInfo.h"
#include "cast/ICastDeviceHandler.h"

// What every cast device handler shares: the device, the button it drives,
// its one media record, the function it calls when its connection has ended
// (the manager's disposal, which may drop the handler: nothing of a handler
// runs after that call) and the connected flag.
//
// Handlers are made as shared pointers (std::make_shared), so that replies and delayed
// retries can hold them weakly.
class CastDeviceHandler : public ICastDeviceHandler, public std::enable_shared_from_this<CastDeviceHandler> {
 public:
  using EndFunction = std::function<void()>;

  CastDeviceHandler(CastDeviceVOPtr device, IMultipleStateButton* castButton, const QString& applicationId,
                    const QString& secondText, EndFunction onTerminateComplete);
  ~CastDeviceHandler() override;

  bool isConnected() const override;
  QString playerState() override;
  QString platformType() const override;
  void attachCastEvent(AndroidANEController* dispatcher) override;
  void dettachCastEvent(AndroidANEController* dispatcher) override;
  void setCastButton(IMultipleStateButton* castButton) override;
  void launchCastApplication() override;
  void terminateCastApplication() override;
  bool loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                 const QString& vendorId, const QString& definition, const QString& extra = QString(),
                 double startTimeMs = 0, bool autoPlay = true) override;
  CastMediaInfoPtr getCurrentMediaInfo() override;
  CastMediaInfoPtr getCurrentMediaMetadata() override;
  void resumeCurrentMedia() override;
  void pauseCurrentMedia() override;
  void stopCurrentMedia() override;
  void seekToPosition(double positionMs) override;
  void cancelCurrentConnection() override;

  // How handlers tell the viewer of a failure: the busy-and-error indicator.
  static void showError(const QString& message);

  // The device and the button, for the manager and for tests.
  CastDeviceVOPtr selectedDevice() const { return m_selectedDevice; }
  IMultipleStateButton* castButton() const;

 protected:
  // Resets the media record: position and duration 0, title and image null;
  // the link, vendor id, definition and state stay.
  void resetMediaInfo();
  // Stores the player state; subclasses map their device's states.
  virtual void setPlayerState(const QString& state);
  // Sets the button's state, when the handler has a living button.
  void setButtonState(const QString& state);
  // A number of a device's answer: a number, or a text that reads as one;
  // anything else is not a number.
  static double numberOf(const QVariant& value);
  // Calls the end function as the handler's very last act: the call may drop
  // the handler.
  void callEndFunction();

  CastDeviceVOPtr m_selectedDevice;
  CastMediaInfoPtr m_currentCastMediaInfo;
  EndFunction m_onTerminateCompleteFunction;
  bool m_isConnected = false;
  QString m_applicationId;
  QString m_secondText;

 private:
  QPointer<QObject> m_buttonObject;
  IMultipleStateButton* m_castButton = nullptr;
};
