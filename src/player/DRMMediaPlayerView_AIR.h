#pragma once

#include <QPointer>

#include "player/DRMMediaPlayerView.h"

#include "player/FadingButton.h"

// The device edition of the player component: the DRM user name carries the
// device id, a "Go Back" button (depth 100, top left) leaves playback, the
// busy indicator is modal while the player is not ready, stream detection
// follows the settings, and web links are refused while offline.
class DRMMediaPlayerView_AIR : public DRMMediaPlayerView {
  Q_OBJECT
 public:
  static constexpr int GO_BACK_BUTTON_DEPTH = 100;
  inline static const QString GO_BACK = QStringLiteral("Go Back");

  explicit DRMMediaPlayerView_AIR(QWidget* parent = nullptr);

  void loadMedia(const QString& url, bool willSeekToLastValue = false) override;
  void setIsReadyToPlay(bool ready) override;
  FadingButton* goBackButton() const { return m_goBackButton; }

 signals:
  // The viewer leaves playback.
  void goBack();

 protected:
  QString drmUsername() override;
  virtual void addGoBackButton();
  // The button before it joins the component (its creation completes then).
  virtual void prepareGoBackButton(FadingButton* button) { (void)button; }
  virtual void onGoBackButtonClick();
  virtual void addStreamDetection();
  virtual void onTriggerStreamReRequestEvent(const StreamDetectionEvent& event) { (void)event; }

  QPointer<FadingButton> m_goBackButton;

 private:
  QMetaObject::Connection m_goBackConnection;
};
