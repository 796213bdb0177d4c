#pragma once

#include <QPointer>
#include <QString>

#include "cast/IMultipleStateButton.h"
#include "kit/TransitionButton.h"

#include "kit/TransitionLoadingPopup.h"

// The cast button of the tablet menu bar and the phone screens' action bars:
// its label, style name and icon follow the connection ("disconnected",
// "isConnecting", "connected"); while connecting it shows the connecting
// popup. Pressed, it searches for devices, offers to give up the connecting,
// or shows the remote player (while the device plays) or the connected
// device's information.
class CastButton : public TransitionButton, public IMultipleStateButton {
  Q_OBJECT
 public:
  static inline const QString LABEL_CONNECTED = QStringLiteral("Show Cast Info");
  static inline const QString LABEL_DISCONNECTED = QStringLiteral("Search For Cast Devices");
  static inline const QString LABEL_CONNECTING = QStringLiteral("Connecting To Device...");
  static inline const QString POPUP_TITLE = QStringLiteral("Connecting in progress...");
  static inline const QString POPUP_COMPLETE_TITLE = QStringLiteral("Successfully connected");
  static inline const QString POPUP_SAMSUNG_MESSAGE =
      QStringLiteral("Please select ALLOW option from the Smart TV if required to open connection.");
  static constexpr int POPUP_CLOSE_DELAY_MS = 2000;

  explicit CastButton(QWidget* parent = nullptr);
  ~CastButton() override;

  void setButtonState(const QString& state) override;
  QString getButtonState() const override { return state_; }
  // The open connecting popup (nullptr: none).
  TransitionLoadingPopup* connectingPopup() const { return popup_; }
  virtual bool usesConnectingPopup() const { return true; }

 protected:
  // What a press does in the current state.
  virtual void onPress();
  void actAsCastButton();

 private:
  void openConnectingPopup();
  void closeConnectingPopup();

  QString state_;
  QPointer<TransitionLoadingPopup> popup_;
};
