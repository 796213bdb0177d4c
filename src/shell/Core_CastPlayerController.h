#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "cast/CastMediaInfo.h"
#include "framework/BackKeyRegistry.h"
#include "framework/Scheduler.h"
#include "kit/LightWeightSkinnablePopup.h"
#include "services/DigitalItemVO.h"

class IconLabel;
class QAbstractButton;
class QLabel;
class QSlider;

// The remote player: the full-size popup with which the viewer follows and
// controls what plays on the connected cast device (title, poster, position,
// duration, seek bar, pause and resume, a buffering notice) and ends the
// session or takes the title back to this device. It reads everything
// through CastDeviceUtils.
//
// Skin parts (all required): closeButton, disconnectButton, pauseButton,
// resumeButton (buttons), titleLabel, positionLabel, durationLabel (labels),
// titleImage (the poster), seekBar (a horizontal slider, milliseconds) and
// bufferingIconLabel (IconLabel).
class Core_CastPlayerController : public LightWeightSkinnablePopup {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_UPDATE_DELAY_MS = 2000;
  static constexpr int MIN_UPDATE_DELAY_MS = 1000;
  static constexpr int METADATA_DELAY_MS = 1000;
  static constexpr int BACK_KEY_PRIORITY = 10;
  // The disconnect choice's values.
  static constexpr int CHOICE_CANCEL = -1;
  static constexpr int CHOICE_DISCONNECT_ONLY = 0;
  static constexpr int CHOICE_STOP_TV_AND_PLAY_HERE = 1;
  static constexpr int CHOICE_DISCONNECT_AND_PLAY_HERE = 2;
  static inline const QString DISCONNECT_ALERT_STYLE = QStringLiteral("leftAlign");

  explicit Core_CastPlayerController(std::function<void()> closeFunction, QWidget* parent = nullptr);
  ~Core_CastPlayerController() override;

  int updateTimerDelay() const { return updateDelay_; }
  // Values below 1000 ms are ignored.
  void setUpdateTimerDelay(int ms);
  void setTitle(const QString& text);
  // Loads the poster; only http(s) addresses are fetched.
  void setImageSource(const QString& url);
  QString imageSource() const { return imageSource_; }

  // Stops both timers, lets go of the back key and calls the close function.
  void close();
  // Runs one update now (as the update timer does).
  void update();
  bool isUpdating() const { return updateTimer_ != 0; }
  bool isWaitingForMetadata() const { return metadataTimer_ != 0; }
  bool isDragging() const { return dragging_; }

  // The seek bar's tip for a value in milliseconds: the clock text of its
  // seconds, empty for 0.
  static QString dataTipOf(double valueMs);
  // The title that continues on this device, from the device's records.
  static DigitalItemPtr handOverTitle(const CastMediaInfoPtr& info, const CastMediaInfoPtr& metadata);
  // A position the device reported, as the seek bar takes it (not a number: 0).
  static int barValueOf(double ms);

 protected:
  void createChildren() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  void readMetadata();
  void showBuffering(bool on);
  void showControls(bool pause, bool resume);
  void onPause();
  void onResume();
  void onSeekReleased();
  void openDisconnectChoice();
  void onDisconnectChoice(int choice);
  void onBackKey(StageKeyEvent& event);

  std::function<void()> closeFunction_;
  int updateDelay_ = DEFAULT_UPDATE_DELAY_MS;
  Scheduler::TimerId updateTimer_ = 0;
  Scheduler::TimerId metadataTimer_ = 0;
  bool dragging_ = false;
  bool closed_ = false;
  QString playerState_;
  CastMediaInfoPtr metadata_;
  QString imageSource_;
  BackKeyRegistry::Listener backListener_;
  QPointer<QAbstractButton> disconnectButton_, pauseButton_, resumeButton_;
  QPointer<QLabel> titleLabel_, positionLabel_, durationLabel_;
  QPointer<QLabel> titleImage_;
  QPointer<QSlider> seekBar_;
  QPointer<IconLabel> bufferingIconLabel_;
};
