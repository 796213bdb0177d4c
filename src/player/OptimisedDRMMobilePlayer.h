#pragma once

#include <QPointer>

#include "framework/Scheduler.h"
#include "player/DRMMediaPlayerView_AIR.h"
#include "player/IPlayerNotificator.h"

// The player component the player screen builds, on phones and tablets
// alike. It plays one title from a start position: the mobile control bar
// and the "Go Back" button fade 3000 ms after the last touch and come back
// on the next pointer move; 2000 ms after playback may begin it seeks to the
// start position (once per readiness, never after a seek-back reload); a
// phone keeps a dynamic stream on its highest allowed stream; after a long
// idle it asks the backend for a new streaming link and returns to where it
// was; going back unloads everything and gives the device its normal idle
// mode.
class OptimisedDRMMobilePlayer : public DRMMediaPlayerView_AIR, public IPlayerNotificator {
  Q_OBJECT
 public:
  static constexpr int START_TIME_SEEK_DELAY = 2000;
  static constexpr int MIN_GO_BACK_BUTTON_SIZE = 50;
  static constexpr int DEFAULT_GO_BACK_BUTTON_SIZE = 60;
  // A bar whose skin measures less takes the default height.
  static constexpr int MIN_BAR_HEIGHT = 20;
  static constexpr int DEFAULT_BAR_HEIGHT = 64;

  explicit OptimisedDRMMobilePlayer(QWidget* parent = nullptr);
  ~OptimisedDRMMobilePlayer() override;

  // Stores the title and the start position (seconds) and loads the title's
  // playerLink when the component's creation completes; call it before.
  void startLoadingMedia(const DigitalItemPtr& videoData, double startTime = 0);
  void showControls(bool show = true);

  DigitalItemPtr getCurrentPlayingMediaMetadata() const override { return m_videoData; }
  double getCurrentPlayingTime() const override;

  void loadMedia(const QString& url, bool willSeekToLastValue = false) override;
  void setIsReadyToPlay(bool ready) override;
  void dispose() override;

  double startTime() const { return m_startTime; }
  bool isStartTimeSeekPending() const;
  // Sends a click to the "Go Back" button, as the screen's confirmation does.
  void clickGoBackButton();

 protected:
  void prepareVideoControlBar(VideoPlayerControlBar_Core* bar) override;
  void prepareGoBackButton(FadingButton* button) override;
  void onStageResize() override;
  void setDefaultMediaScaleModeBasedOnDevice() override;
  void registerKeyboardEvent() override {}
  void removeKeyboardEvent() override {}
  void onTriggerStreamReRequestEvent(const StreamDetectionEvent& event) override;
  void onGoBackButtonClick() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onDynamicStreamChange(bool isDynamic);
  void listenToTouches(bool on);

  DigitalItemPtr m_videoData;
  double m_startTime = 0;
  bool m_loadedWithSeekBack = false;
  bool m_listeningToDynamicStream = false;
  bool m_listeningToTraits = false;
  QMetaObject::Connection m_traitConnection;
  QPointer<QWidget> m_touchStage;
  // The bar's cast button, when casting could connect and the skin made one.
  QPointer<QWidget> m_castButton;
  Scheduler::TimerId m_startSeek = 0;
  QMetaObject::Connection m_startConnection;
  QMetaObject::Connection m_dynamicConnection;
};
