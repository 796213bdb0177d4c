/*
 * Runs the remote player popup for a connected cast device, showing its title, poster, position
 * and play state and passing the viewer's commands back through CastDeviceUtils. createChildren()
 * starts a repeating timer whose update() polls the media record and player state into the bar,
 * labels and buttons, while readMetadata() fetches title and poster and retries on its own timer
 * until a record exists. A stopped player, the back key or a disconnect choice ends in close(),
 * which takes effect once and calls the owner's function last. Leaving the device can also hand
 * the title over to local playback, so its data is collected before the device is told to stop or
 * disconnect.
 */
#include "shell/Core_CastPlayerController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QUrl>

#include <cmath>
#include <limits>

#include "cast/CastPlayerState.h"
#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "kit/IconLabel.h"
#include "kit/ImageCache.h"
#include "kit/ContentCache.h"
#include "services/MobileMessageUtils.h"
#include "services/Utils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CastDeviceUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"

namespace {
// The test is on the scheme alone, in either letter case; an empty text or a link without a scheme
// gives false.
bool isWebAddress(const QString& link) {
  const QString scheme = QUrl(link).scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Retaining the size is switched off so that a hidden button gives its space in the layout to the
// one shown. A part that is not there is ignored.
void setShown(QWidget* w, bool on) {
  if (!w) return;
  QSizePolicy policy = w->sizePolicy();
  policy.setRetainSizeWhenHidden(false);
  w->setSizePolicy(policy);
  w->setVisible(on);
}
}  // namespace

// The base class gets a callback to close(), not the owner's function, so its way out runs the
// same clean-up. partAdded() casts the parts by name without a check, so a type changed here must
// be changed there too.
Core_CastPlayerController::Core_CastPlayerController(std::function<void()> closeFunction, QWidget* parent)
    : LightWeightSkinnablePopup([this] { close(); }, parent), closeFunction_(std::move(closeFunction)) {
  declareSkinPart(QStringLiteral("disconnectButton"), true, &QAbstractButton::staticMetaObject);
  declareSkinPart(QStringLiteral("titleLabel"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("titleImage"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("pauseButton"), true, &QAbstractButton::staticMetaObject);
  declareSkinPart(QStringLiteral("resumeButton"), true, &QAbstractButton::staticMetaObject);
  declareSkinPart(QStringLiteral("seekBar"), true, &QSlider::staticMetaObject);
  declareSkinPart(QStringLiteral("positionLabel"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("durationLabel"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("bufferingIconLabel"), true, &IconLabel::staticMetaObject);
}

// Covers a popup destroyed without close(). After a normal close the timer ids are 0 and the back
// key listener is removed a second time.
Core_CastPlayerController::~Core_CastPlayerController() {
  Scheduler::instance().cancel(updateTimer_);
  Scheduler::instance().cancel(metadataTimer_);
  if (backListener_) MobileUtils::removeBackKeyListenerFromStage(backListener_);
}

// A delay below the minimum is ignored and the earlier one stays. A running timer is replaced at
// once; with none running the value is only kept for createChildren().
void Core_CastPlayerController::setUpdateTimerDelay(int ms) {
  if (ms < MIN_UPDATE_DELAY_MS) return;
  updateDelay_ = ms;
  if (updateTimer_ != 0) {
    Scheduler::instance().cancel(updateTimer_);
    updateTimer_ = Scheduler::instance().every(updateDelay_, [this] { update(); }, this);
  }
}

void Core_CastPlayerController::setTitle(const QString& text) {
  if (titleLabel_) titleLabel_->setText(text);
}

void Core_CastPlayerController::setImageSource(const QString& url) {
  // update() leads here again and again with the same address; without this check the poster would
  // be cleared and loaded anew each time.
  if (url == imageSource_) return;
  imageSource_ = url;
  if (!titleImage_) return;
  titleImage_->clear();
  // The device names the poster: only a web address is fetched.
  if (!isWebAddress(url)) return;
  // The guarded pointer lets the callback notice that the label has gone before the picture
  // arrives.
  QPointer<QLabel> image = titleImage_;
  ImageCache::getInstance()->cache->load(url, titleImage_, [image](const QImage& bitmap) {
    if (image && !bitmap.isNull())
      image->setPixmap(QPixmap::fromImage(bitmap).scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  });
}

void Core_CastPlayerController::createChildren() {
  LightWeightSkinnablePopup::createChildren();
  if (!backListener_) {
    QPointer<Core_CastPlayerController> self(this);
    backListener_ = MobileUtils::makeBackKeyListener([self](StageKeyEvent& e) {
      if (self) self->onBackKey(e);
    });
  }
  // Added before the connection check, so the back key closes the popup even when no device is
  // connected.
  MobileUtils::addBackKeyListenerToStage(backListener_, BACK_KEY_PRIORITY);
  if (!CastDeviceUtils::isConnected()) return;
  // The timer starts before the first update() because that call may find the player stopped and
  // close the popup; close() can then cancel this timer.
  updateTimer_ = Scheduler::instance().every(updateDelay_, [this] { update(); }, this);
  update();
  // update() returns early without a media record or player state, so the metadata is asked for
  // here as well.
  readMetadata();
}

void Core_CastPlayerController::partAdded(const QString& name, QObject* instance) {
  LightWeightSkinnablePopup::partAdded(name, instance);
  if (name == QLatin1String("disconnectButton")) {
    disconnectButton_ = static_cast<QAbstractButton*>(instance);
    connect(disconnectButton_, &QAbstractButton::clicked, this, &Core_CastPlayerController::openDisconnectChoice);
  } else if (name == QLatin1String("pauseButton")) {
    pauseButton_ = static_cast<QAbstractButton*>(instance);
    // Both buttons stay hidden until update() knows the player state and can tell which one
    // applies.
    setShown(pauseButton_, false);
    connect(pauseButton_, &QAbstractButton::clicked, this, &Core_CastPlayerController::onPause);
  } else if (name == QLatin1String("resumeButton")) {
    resumeButton_ = static_cast<QAbstractButton*>(instance);
    setShown(resumeButton_, false);
    connect(resumeButton_, &QAbstractButton::clicked, this, &Core_CastPlayerController::onResume);
  } else if (name == QLatin1String("seekBar")) {
    seekBar_ = static_cast<QSlider*>(instance);
    // The bar counts in milliseconds. A maximum of 0 means that no duration is known yet, and
    // onSeekReleased() then sends no seek.
    seekBar_->setRange(0, 0);
    connect(seekBar_, &QSlider::sliderPressed, this, [this] { dragging_ = true; });
    connect(seekBar_, &QSlider::sliderReleased, this, &Core_CastPlayerController::onSeekReleased);
    connect(seekBar_, &QSlider::valueChanged, this, [this](int v) {
      if (seekBar_) seekBar_->setToolTip(dataTipOf(v));
    });
  } else if (name == QLatin1String("titleLabel")) {
    titleLabel_ = static_cast<QLabel*>(instance);
  } else if (name == QLatin1String("titleImage")) {
    titleImage_ = static_cast<QLabel*>(instance);
  } else if (name == QLatin1String("positionLabel")) {
    positionLabel_ = static_cast<QLabel*>(instance);
  } else if (name == QLatin1String("durationLabel")) {
    durationLabel_ = static_cast<QLabel*>(instance);
  } else if (name == QLatin1String("bufferingIconLabel")) {
    bufferingIconLabel_ = static_cast<IconLabel*>(instance);
  }
}

void Core_CastPlayerController::partRemoved(const QString& name, QObject* instance) {
  // The listeners were made with the part as sender: they go with it.
  if (instance) disconnect(instance, nullptr, this, nullptr);
  LightWeightSkinnablePopup::partRemoved(name, instance);
}

// Fits a device time into the slider's int range, since converting a double outside that range is
// undefined. NaN, infinity and negative times give 0, 61500.9 gives 61500 and 3000000000 gives
// 2147483647.
int Core_CastPlayerController::barValueOf(double ms) {
  if (!std::isfinite(ms) || ms <= 0) return 0;
  if (ms >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(ms);
}

QString Core_CastPlayerController::dataTipOf(double valueMs) {
  // Zero gives a null text, which leaves the bar without a tool tip at its start.
  if (!std::isfinite(valueMs) || valueMs == 0) return QString();
  return Utils::toSecondString(valueMs / 1000);
}

void Core_CastPlayerController::update() {
  const CastMediaInfoPtr info = CastDeviceUtils::getCurrentCastMediaInfo();
  // Without a record the display stays as it was; the next tick asks again.
  if (!info) return;
  const double position = info->mediaPosition;
  const double duration = info->mediaDuration;
  playerState_ = CastDeviceUtils::getCurrentCastPlayerState();
  if (playerState_.isNull()) {
    showBuffering(true);
    return;
  }
  if (playerState_ == CastPlayerState::CAST_PLAYER_BUFFERING) {
    showBuffering(true);
  } else if (playerState_ == CastPlayerState::CAST_PLAYER_STOPPED) {
    close();
    // Returning here keeps the rest from touching the parts or starting the metadata timer again
    // after the close.
    return;
  } else {
    showBuffering(false);
    // A state that is neither playing nor paused hides both buttons.
    showControls(playerState_ == CastPlayerState::CAST_PLAYER_PLAYING,
                 playerState_ == CastPlayerState::CAST_PLAYER_PAUSED);
  }
  const int positionValue = barValueOf(position);
  const int durationValue = barValueOf(duration);
  if (positionLabel_) positionLabel_->setText(Utils::toSecondString(positionValue / 1000.0));
  if (durationLabel_) durationLabel_->setText(Utils::toSecondString(durationValue / 1000.0));
  if (seekBar_) {
    // The maximum goes first because a slider clamps its value to its range: with the maximum
    // still 0, a position of 95500 would end up as 0.
    if (seekBar_->maximum() != durationValue) seekBar_->setMaximum(durationValue);
    // While the viewer drags the handle, the device's position must not pull it back.
    if (!dragging_) seekBar_->setValue(positionValue);
  }
  readMetadata();
}

// Without the icon part nothing happens, and the pause and resume buttons keep their state too.
void Core_CastPlayerController::showBuffering(bool on) {
  if (!bufferingIconLabel_) return;
  if (on) {
    showControls(false, false);
    bufferingIconLabel_->setVisible(true);
    bufferingIconLabel_->show(MobileMessageUtils::CHROME_CAST_BUFFERING, true);
  } else {
    bufferingIconLabel_->hide();
    bufferingIconLabel_->setVisible(false);
  }
}

void Core_CastPlayerController::showControls(bool pause, bool resume) {
  setShown(pauseButton_, pause);
  setShown(resumeButton_, resume);
}

// Each call cancels the retry timer before it may start another, so one at most is running. While
// no record is available the title and poster already shown stay.
void Core_CastPlayerController::readMetadata() {
  const CastMediaInfoPtr record = CastDeviceUtils::getCurrentCastMediaMetadata();
  if (record) {
    metadata_ = record;
    Scheduler::instance().cancel(metadataTimer_);
    metadataTimer_ = 0;
    setTitle(record->title);
    setImageSource(record->imageSource);
    return;
  }
  Scheduler::instance().cancel(metadataTimer_);
  metadataTimer_ = Scheduler::instance().every(METADATA_DELAY_MS, [this] { readMetadata(); }, this);
}

void Core_CastPlayerController::onPause() {
  if (!CastDeviceUtils::isConnected()) return;
  CastDeviceUtils::pauseCurrentMedia();
  // The buttons swap at once, ahead of the device's answer; the next update() sets them from the
  // state it reports.
  showControls(false, true);
}

void Core_CastPlayerController::onResume() {
  if (!CastDeviceUtils::isConnected()) return;
  CastDeviceUtils::resumeCurrentMedia();
  showControls(true, false);
}

void Core_CastPlayerController::onSeekReleased() {
  // Cleared even when no seek follows, otherwise update() would never move the handle again.
  dragging_ = false;
  if (seekBar_ && seekBar_->maximum() > 0) CastDeviceUtils::seekToPosition(seekBar_->value());
}

void Core_CastPlayerController::openDisconnectChoice() {
  QList<CustomAlertButton> buttons{{MobileMessageUtils::LABEL_DISCONNECT_DEVICE_ONLY, CHOICE_DISCONNECT_ONLY, {}}};
  // The second choice depends on the device: a Samsung Smart TV only has its media stopped, while
  // another device is disconnected before playback moves here.
  if (CastDeviceUtils::getSelectedDeviceType() == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV)
    buttons.append({MobileMessageUtils::LABEL_SWITCH_FROM_SMART_TV_TO_ANDROID_TO_PLAYBACK + MobileUtils::getAndroidName(),
                    CHOICE_STOP_TV_AND_PLAY_HERE, {}});
  else
    buttons.append({MobileMessageUtils::LABEL_DISCONNECT_THEN_PLAYBACK_ON_THIS_DEVICE, CHOICE_DISCONNECT_AND_PLAY_HERE, {}});
  buttons.append({CustomAlert::BUTTON_CANCEL_LABEL, CHOICE_CANCEL, {}});
  QPointer<Core_CastPlayerController> self(this);
  CustomAlert::show(MobileMessageUtils::ASK_IF_USER_WANT_TO_DISCONNECT_AND_CONTINUE_TO_PLAYBACK_ON_CURRENT_DEVICE,
                    CustomAlert::TITLE_CONFIRMATION, buttons,
                    [self](const CustomAlertEvent& event) {
                      if (self && event.value().isValid()) self->onDisconnectChoice(event.value().toInt());
                    },
                    CustomAlert::LAYOUT_VERTICAL, DISCONNECT_ALERT_STYLE);
}

// Either record may be null: the item then lacks those details, and without a usable link its
// player link is empty.
DigitalItemPtr Core_CastPlayerController::handOverTitle(const CastMediaInfoPtr& info, const CastMediaInfoPtr& metadata) {
  DigitalItemPtr item = DigitalItemVO::create();
  if (metadata) {
    item->setTitle(metadata->title);
    item->setImageUrl(metadata->imageSource);
    if (!metadata->vendorId.isEmpty()) item->setVendorId(metadata->vendorId);
  }
  // A link the device reports is played here only when it is a web address.
  const QString link = info && isWebAddress(info->videoLink) ? info->videoLink : QString();
  item->setPlayerLink(link);
  // The text ".mp4" counts anywhere after the first character, so a query behind it does no harm.
  // An empty link gives -1 and so the movie type.
  item->setVideoType(link.toLower().indexOf(QLatin1String(".mp4")) > 0 ? AIRAppUtils::TYPE_TRAILER
                                                                         : AIRAppUtils::TYPE_MOVIES);
  return item;
}

void Core_CastPlayerController::onDisconnectChoice(int choice) {
  if (choice == CHOICE_DISCONNECT_ONLY) {
    CastDeviceUtils::disconnectCurrentCastDevice();
    close();
    return;
  }
  // Cancel and unknown values leave the player open and the device untouched.
  if (choice != CHOICE_STOP_TV_AND_PLAY_HERE && choice != CHOICE_DISCONNECT_AND_PLAY_HERE) return;
  // Both records are read before the device stops or goes.
  const DigitalItemPtr item =
      handOverTitle(CastDeviceUtils::getCurrentCastMediaInfo(), CastDeviceUtils::getCurrentCastMediaMetadata());
  // The bar holds milliseconds and playback takes seconds, so 95500 becomes 95.5.
  const double startTime = seekBar_ ? seekBar_->value() / 1000.0 : 0;
  if (choice == CHOICE_STOP_TV_AND_PLAY_HERE)
    CastDeviceUtils::stopCurrentMedia();
  else
    CastDeviceUtils::disconnectCurrentCastDevice();
  close();
  // The lambda holds copies of the item and start time and not this popup, which may be gone when
  // it runs.
  CallLater::run([item, startTime] { ViewController::startPlayingOnAndroidDeviceWithData(item, startTime); });
}

void Core_CastPlayerController::onBackKey(StageKeyEvent& event) {
  if (!MobileUtils::shouldActOnBackKey(backListener_, event)) return;
  event.preventDefault();
  // With an alert open, the key press cancels only the alert and the player stays.
  if (event.kind == StageKeyEvent::Kind::KeyDown && CustomAlert::isShowing()) {
    CustomAlert::cancel();
    return;
  }
  close();
}

void Core_CastPlayerController::close() {
  if (closed_) return;
  // Set before anything else, so a call coming back from the owner's function returns at once.
  closed_ = true;
  if (backListener_) MobileUtils::removeBackKeyListenerFromStage(backListener_);
  Scheduler::instance().cancel(updateTimer_);
  Scheduler::instance().cancel(metadataTimer_);
  // With the id at 0, a later setUpdateTimerDelay() does not start the polling again.
  updateTimer_ = metadataTimer_ = 0;
  // Must stay last: the owner may remove the popup here, so no member is used afterwards.
  if (closeFunction_) closeFunction_();
}
