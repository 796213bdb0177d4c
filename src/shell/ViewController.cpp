/*
 * Turns menu indexes and view ids into screens on the navigator's stack, and decides where and
 * from which link a title is played. Navigation collects the current settings, lets
 * NavigationTable choose the screen class, stack mode and data, and takes the factory from
 * ScreenRegistry. Playback ends in the player screen or in a hand-over to the connected cast
 * device, after link requests where one is needed. Navigator and menu are looked up on demand and
 * kept in one shared state behind guarded pointers, so a destroyed one is noticed and looked up
 * again.
 */
#include "shell/ViewController.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QUrl>

#include "shell/CastDeviceUtils.h"
#include "framework/Scheduler.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/CustomAlert.h"
#include "kit/ImageCache.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/LinkListUtils.h"
#include "shell/MobileDataService.h"
#include "services/MobileMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "services/ServiceError.h"
#include "services/VideoUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/IApplicationMenu.h"
#include "shell/MobileUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/ScreenRegistry.h"
#include "services/SupportedPlatform.h"
#include "shell/ViewsUtils.h"

namespace {

// The menu is a plain interface pointer that cannot notice its own deletion. menuWidget is the
// guard for it: once that reads null, menu must not be used.
struct State {
  QPointer<ViewNavigator> navigator;
  QPointer<QWidget> menuWidget;
  IApplicationMenu* menu = nullptr;
};

State& state() {
  static State s;
  return s;
}

// Names of the dynamic properties that tie a view to its route. PlaceholderScreen sets
// "screenClass" under the same name, so the two spellings have to stay equal.
const char* const kScreenClass = "screenClass";
const char* const kViewId = "viewId";

// A closed picker hands the focus back to the current screen.
[[maybe_unused]] const bool g_focusBackConnected = [] {
  // Runs during static initialisation, when no screen exists yet. That does no harm, because the
  // hook looks for the current view each time it is called and does nothing without one.
  OnLoadMultipleOptionsAlertView::setFocusBackHook(&ViewController::setFocusBackToCurrentView);
  return true;
}();

}  // namespace

// Collected afresh for each navigation, since sign-in state, configuration and links can change
// between two of them.
NavigationTable::Inputs ViewController::currentInputs() {
  NavigationTable::Inputs in;
  in.isMobile = MobileUtils::isMobile();
  in.signedIn = AIRAppUtils::isValidLoggedInUser();
  in.checkoutWebviewEnabled = ConfigData::checkoutWebviewEnabled;
  // Unlike the other inputs this is a function, so a key is looked up when the tables ask for it.
  // An unknown or null value gives a null string.
  in.serviceInfo = [](const QString& key) {
    const QVariant text = DataService::getServiceInfoWithKey(key);
    return text.isValid() && !text.isNull() ? text.toString() : QString();
  };
  in.shoppingCartLink = LinkListUtils::shoppingCartLink;
  in.registerLink = LinkListUtils::registerLink;
  in.helpLink = LinkListUtils::helpLink;
  in.updateBillingAddressLink = LinkListUtils::updateBillingAddressLink;
  in.watchMoviesPath = DataService::AJAX_WATCH_MOVIES;
  in.newReleaseMoviePath = DataService::API_GET_MOVIE_NEW_RELEASE;
  in.popularMoviesPath = DataService::AJAX_POPULAR_MOVIES;
  in.kidzPath = DataService::AJAX_KIDZ;
  in.watchTvPath = DataService::AJAX_WATCH_TV;
  in.newReleaseTvPath = DataService::API_GET_TV_NEW_RELEASE;
  in.popularTvPath = DataService::AJAX_POPULAR_TV_SHOW;
  return in;
}

ViewNavigator* ViewController::navigator() {
  State& s = state();
  // Tried again on each call as long as it is null, so it can be called before the application
  // object exists and recovers after the navigator has been destroyed.
  if (!s.navigator) {
    if (auto* app = CustomViewNavigatorApplication::instance()) s.navigator = app->navigator();
  }
  return s.navigator;
}

IApplicationMenu* ViewController::menu() {
  State& s = state();
  // A lost widget means that the stored interface pointer may dangle, so it is cleared before a
  // new menu is looked for.
  if (!s.menuWidget) {
    s.menu = nullptr;
    if (auto* app = CustomViewNavigatorApplication::instance()) {
      if (IApplicationMenu* m = app->mainApplicationMenu()) {
        s.menu = m;
        s.menuWidget = m->menuWidget();
      }
    }
  }
  // The widget decides again here: a menu that has no widget cannot be guarded and is reported as
  // none.
  return s.menuWidget ? s.menu : nullptr;
}

// Only forgets the pointers and destroys nothing; the next call looks both up again.
void ViewController::reset() {
  state().navigator = nullptr;
  state().menuWidget = nullptr;
  state().menu = nullptr;
}

void ViewController::goToViewBasedOnSelectedItem(const QVariantMap& item) {
  bool ok = false;
  // ok is false when the index is missing or no number, as with the phone menu's Browse heading.
  // Without the test such an item would be taken for index 0.
  const int index = item.value(QStringLiteral("index")).toInt(&ok);
  if (item.isEmpty() || !ok) return;
  goToViewBasedOnSelectedItem(index);
}

void ViewController::goToViewBasedOnSelectedItem(int index) {
  const NavigationTable::MenuTarget target = NavigationTable::targetForMenuIndex(index, currentInputs());
  // The index is passed on as well, so that the chosen entry gets highlighted.
  pushViewWithData(target.viewId, ViewData::create(target.data), index);
}

// The order of the steps matters. The overlay closes even when nothing is pushed afterwards, and
// the test for home comes before the highlight, so choosing home again leaves the menu as it is.
void ViewController::pushViewWithData(const QString& viewName, ViewDataPtr passData, int requiredHighlightIndex) {
  // 1. Every screen has data.
  ViewDataPtr data = passData ? std::move(passData) : ViewData::create();
  // 2. The busy overlay closes on every navigation.
  ProcessIndicator::close();
  // 3. Class, stack mode and data from the tables.
  const NavigationTable::Inputs in = currentInputs();
  const NavigationTable::Route route = NavigationTable::routeForView(viewName, in);
  NavigationTable::applyFills(route.fills, data->values());
  ViewNavigator* nav = navigator();
  // 4. Home while home shows: nothing more.
  View* active = nav ? nav->activeView() : nullptr;
  // Only home is held back like this; another screen can be pushed on top of one of its own class.
  if (active && screenClassOf(active) == QLatin1String("View_HomeView") &&
      route.screenClass == QLatin1String("View_HomeView"))
    return;
  // 5. The highlight (a tablet lights the section head), 6. none for search.
  if (IApplicationMenu* m = menu()) {
    // A negative index leaves the highlight unchanged. A tablet shows section heads in its bar, so
    // a submenu index is first turned into that of its head.
    if (requiredHighlightIndex >= 0)
      m->setSelectedForItemByIndex(in.isMobile ? requiredHighlightIndex
                                               : NavigationTable::tabletHighlightIndex(requiredHighlightIndex));
    if (viewName == ViewsUtils::VIEW_SEARCH_CONTENT) m->reset();
  }
  // Tested this late so that the menu is updated even while there is no navigator.
  if (!nav) return;
  const ViewNavigator::ViewFactory made = ScreenRegistry::factoryFor(route.screenClass);
  // A class that nobody registered has an empty factory, and calling that would throw.
  if (!made) return;
  const QString screenClass = route.screenClass;
  // Wraps the registered factory so that the view carries its class and view id as soon as it is
  // made; PlaceholderScreen::createChildren() already reads the id. The captures are copies,
  // because the navigator may keep the factory beyond this call.
  ViewNavigator::ViewFactory factory = [made, screenClass, viewName]() -> View* {
    View* view = made();
    if (view) {
      view->setProperty(kScreenClass, screenClass);
      view->setProperty(kViewId, viewName);
    }
    return view;
  };
  // 7. Push or replace; the first screen when nothing shows yet.
  if (!active) {
    nav->setFirstView(factory, data);
  } else if (route.replaceStack) {
    // The picture cache is emptied only when the whole stack is replaced. After a push the earlier
    // screens stay underneath and can come back.
    ImageCache::clearCache();
    nav->replaceAll(factory, data);
  } else {
    nav->pushView(factory, data);
  }
}

void ViewController::popToPreviousView() {
  if (ViewNavigator* nav = navigator()) nav->popView();
}

View* ViewController::getCurrentView() {
  ViewNavigator* nav = navigator();
  return nav ? nav->activeView() : nullptr;
}

void ViewController::setFocusBackToCurrentView() {
  if (View* view = getCurrentView()) view->setFocus();
}

// Reads the stored pointer directly, where navigator() would start a lookup.
void ViewController::enableViewNavigatorBackground(bool on) {
  // Nothing before the controller knows the navigator.
  if (ViewNavigator* nav = state().navigator.data())
    nav->setStyle(QStringLiteral("contentBackgroundAlpha"), on ? 1.0 : 0.0);
}

QString ViewController::screenClassOf(const View* view) {
  if (!view) return {};
  const QVariant cls = view->property(kScreenClass);
  // A view made without the route's factory has no such property and answers with its C++ class
  // name, so a View_HomeView is still recognised as home.
  return cls.isValid() ? cls.toString() : QString::fromLatin1(view->metaObject()->className());
}

// A null view or one without the property gives an empty string, which callers can compare with a
// view id without further tests.
QString ViewController::viewIdOf(const View* view) { return view ? view->property(kViewId).toString() : QString(); }

// ---- Playback ------------------------------------------------------------------

namespace {

using PlaybackHandler = std::function<void()>;

// The link of one kind under one definition of a link answer; null when the
// answer has no entry for the definition or the entry no link of the kind.
QString linkOf(const QJsonValue& answer, const QString& definition, const QString& kind) {
  // Needs no checks in between, because a missing key or a value of another type turns into an
  // empty object and ends as no string. With the answer {"a": {"b": "x"}}, definition a and kind b
  // give x, and definition c gives null.
  const QJsonValue link = answer.toObject().value(definition).toObject().value(kind);
  return link.isString() ? link.toString() : QString();
}

// The product details' picture: `imageUrl`, else `image_url`; none: unchanged.
void takePicture(const DigitalItemPtr& item, const QJsonObject& details) {
  // The first key that is neither missing nor null wins. An imageUrl of null with an image_url of
  // "p.png" gives "p.png", but an empty imageUrl is taken as it is and ends the search.
  for (const char* key : {"imageUrl", "image_url"}) {
    const QJsonValue picture = details.value(QLatin1String(key));
    if (!picture.isUndefined() && !picture.isNull()) {
      item->setImageUrl(picture.toVariant().toString());
      return;
    }
  }
}

// The player screen with the title and its start (seconds).
void openPlayer(const DigitalItemPtr& item, double startTime, const PlaybackHandler& onBeginning) {
  // The handler runs before the player is pushed, while the caller's screen is still the current
  // one.
  if (onBeginning) onBeginning();
  ViewController::pushViewWithData(
      ViewsUtils::VIEW_PLAYER,
      ViewData::create({{ViewController::KEY_VIDEO_DATA, QVariant::fromValue(item)},
                        {ViewController::KEY_START_TIME, startTime}}));
}

// The downloaded file of a title: its folder is the title's own "file://"
// location, else the user's download folder.
void playLocalFile(const DigitalItemPtr& item, double startTime, const PlaybackHandler& onBeginning) {
  const QString location = item->fileLocation();
  const QString folder = !location.isEmpty() && location.contains(QLatin1String("file://"))
                             ? QUrl(location).toLocalFile()
                             : AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  // A missing folder and a missing file are reported with different messages, so the two tests
  // stay apart.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    ProcessIndicator::error(AIRErrorUtils::LOCAL_FILE_NOT_FOUND);
    return;
  }
  // A name that would leave the folder names no file in it.
  const QFileInfo file(QDir(folder).filePath(item->fileName()));
  // QDir::filePath() returns an absolute name unchanged and so ignores the folder, hence the test
  // on the name itself besides those on the file. isDir() catches a name that leads to a folder.
  if (!AIRAppUtils::isSafeFileName(item->fileName()) || !file.exists() || file.isDir()) {
    ProcessIndicator::error(AIRMessageUtils::DOWNLOAD_MINIMUM_REQUIRE_BEFORE_PLAYING);
    return;
  }
  // A proper file URL: a folder or file name with "#" or "%" (the user's folder
  // comes from the e-mail address) must not read as a fragment or an escape.
  item->setPlayerLink(QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded));
  openPlayer(item, startTime, onBeginning);
}

// "The content is not available on the connected device, play here?": yes
// plays here from the same position (milliseconds become seconds).
void askToPlayOnThisDevice(const DigitalItemPtr& item, double startTimeMs) {
  CustomAlert::show(MobileMessageUtils::SELECTED_CONTENT_NOT_AVAILABLE_ASK_TO_CHOOSE_OTHER_DEVICE,
                    CustomAlert::TITLE_INFORMATION,
                    {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, {}},
                     CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, {}}},
                    [item, startTimeMs](const CustomAlertEvent& event) {
                      // The back key gives no value and No gives false; both end here.
                      if (event.value().isNull() || !event.value().toBool()) return;
                      // The cast side counts in milliseconds and the player here in seconds: 90500
                      // becomes 90.5.
                      ViewController::startPlayingOnAndroidDeviceWithData(item, startTimeMs / 1000.0);
                    });
}

// The hand-over to the connected device.
void handOverToCastDevice(const DigitalItemPtr& item, double startTimeMs, const PlaybackHandler& onBeginning,
                          int controllerDelay) {
  // The item must have its final player link by now. The position is passed on in milliseconds,
  // without conversion.
  const bool accepted =
      CastDeviceUtils::loadMedia(item->playerLink(), item->imageUrl(), item->title(), item->vendorId(),
                                 item->requestedLinkDefinition(), QString(), startTimeMs, true);
  if (!accepted) {
    ProcessIndicator::error(MobileMessageUtils::FAILED_TO_PLAY_BACK_ON_CAST_DEVICE);
    return;
  }
  // Runs only once the device has accepted the title, so a caller's handler never sees a refused
  // hand-over.
  if (onBeginning) onBeginning();
  // Zero or a negative delay shows the controller at once; a positive one leaves it to the
  // scheduler.
  if (controllerDelay <= 0)
    CastDeviceUtils::displayCastPlayerController();
  else
    Scheduler::instance().after(controllerDelay, [] { CastDeviceUtils::displayCastPlayerController(); });
}

}  // namespace

// Shared error handler of the playback requests. A transport failure has no answer from the
// backend to quote and gets the general network message.
void ViewController::onDataServiceError(const ServiceError& error) {
  if (error.isTransportFailure()) {
    ProcessIndicator::error(AIRErrorUtils::NETWORK_ERROR);
    return;
  }
  // A record without words still tells the viewer that the request failed.
  const QString message = error.message();
  ProcessIndicator::error(message.isEmpty() ? MobileMessageUtils::GENERIC_ERROR_MESSAGE : message);
}

void ViewController::pushPlayerViewAndStartPlaying(const DigitalItemPtr& item) {
  if (!item) return;
  // Without a connected device there is nothing to choose, so playback starts here from the
  // beginning.
  if (!CastDeviceUtils::isConnected()) {
    startPlayingOnAndroidDeviceWithData(item, 0);
    return;
  }
  const int type = CastDeviceUtils::getSelectedDeviceType();
  // Stays empty for a device type other than the two below, and the button then has no special
  // style.
  QString castStyle;
  if (type == CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV)
    castStyle = STYLE_SAMSUNG_SMART_TV;
  else if (type == CastDeviceUtils::DEVICE_TYPE_CHROME_CAST)
    castStyle = STYLE_CHROME_CAST;
  CustomAlert::show(MobileMessageUtils::ASK_TO_SELECT_DEVICE_TO_PLAY_BACK, CustomAlert::TITLE_CONFIRMATION,
                    {CustomAlertButton{CastDeviceUtils::getSelectedCastDeviceName(), PLAY_ON_CAST_DEVICE, castStyle},
                     CustomAlertButton{MobileUtils::getAndroidName(), PLAY_ON_THIS_DEVICE, STYLE_MOBILE},
                     CustomAlertButton{CustomAlert::BUTTON_CLOSE_LABEL, CLOSE_DEVICE_CHOICE, {}}},
                    [item](const CustomAlertEvent& event) {
                      // Cancelled by the back key: no value, nothing happens.
                      if (event.value().isNull()) return;
                      // The close button has a value of its own that matches neither branch, so it
                      // ends the alert without playing.
                      const int choice = event.value().toInt();
                      if (choice == PLAY_ON_CAST_DEVICE) {
                        startPlayingOnCastDeviceWithData(item, 0);
                      } else if (choice == PLAY_ON_THIS_DEVICE) {
                        // Stops what the cast device is playing before the title starts here, so
                        // that the two do not run at once.
                        CastDeviceUtils::stopCurrentMedia();
                        startPlayingOnAndroidDeviceWithData(item, 0);
                      }
                    },
                    CustomAlert::LAYOUT_VERTICAL, STYLE_LEFT_ALIGN);
}

// startTime is in seconds here, but in milliseconds in startPlayingOnCastDeviceWithData(). The
// cases are tried in order: a trailer, a downloaded file, then a stream whose link has to be
// requested.
void ViewController::startPlayingOnAndroidDeviceWithData(const DigitalItemPtr& videoData, double startTime,
                                                         std::function<void()> onBegginingToPlaybackHandler) {
  if (!videoData) return;
  const DigitalItemPtr item = videoData;
  // A trailer is played from the link that the item already has, without a request.
  if (item->videoType() == AIRAppUtils::TYPE_TRAILER) {
    openPlayer(item, startTime, onBegginingToPlaybackHandler);
    return;
  }
  // Comes before the online test so that a downloaded title plays without a network.
  if (!item->downloadLink().isEmpty()) {
    playLocalFile(item, startTime, onBegginingToPlaybackHandler);
    return;
  }
  if (!NetworkUtils::isOnline()) {
    ProcessIndicator::error(AIRMessageUtils::NO_INTERNET);
    return;
  }
  VideoUtils::getVideoLink(
      item->vendorId(), VideoUtils::HDS, item->requestedLinkDefinition(),
      [item, startTime, onBegginingToPlaybackHandler](const QJsonValue& answer) {
        // The definition this request asked for, as the link request recorded it.
        const QString definition = ModelLocator::getInstance()->requestedVideoDefinition();
        const QString link = linkOf(answer, definition, VideoUtils::HDS);
        // An answer without the definition asked for has nothing to play.
        if (link.isEmpty()) {
          ProcessIndicator::error(AIRErrorUtils::STREAM_NOT_FOUND);
          return;
        }
        // Has to be set before the player opens, because the screen gets the link through the item
        // and not as a value of its own.
        item->setPlayerLink(link);
        openPlayer(item, startTime, onBegginingToPlaybackHandler);
      },
      &ViewController::onDataServiceError);
}

// startTime is in milliseconds. A title other than a trailer goes through product details,
// platform test, choice of definition and link request before the hand-over. The answers arrive
// later, so the lambdas hold copies of the shared item pointer, the position and the handler, and
// no references to locals.
void ViewController::startPlayingOnCastDeviceWithData(const DigitalItemPtr& videoData, double startTime,
                                                      std::function<void()> onBegginingToPlaybackHandler,
                                                      int displayCastPlayerControllerDelay) {
  if (!videoData || !CastDeviceUtils::isConnected()) return;
  const DigitalItemPtr item = videoData;
  const double startMs = startTime;
  const PlaybackHandler onBeginning = std::move(onBegginingToPlaybackHandler);
  const int delay = displayCastPlayerControllerDelay;
  // A trailer already has its link, so neither platform nor definition is checked.
  if (item->videoType() == AIRAppUtils::TYPE_TRAILER) {
    handOverToCastDevice(item, startMs, onBeginning, delay);
    return;
  }
  const bool episode = item->videoType() == AIRAppUtils::TYPE_EPISODE;

  // 6-8: the cast link for the chosen definition, then the hand-over.
  const auto castWithDefinition = [item, startMs, onBeginning, delay](const QString& definition) {
    if (!NetworkUtils::isOnline()) {
      ProcessIndicator::error(AIRMessageUtils::NO_INTERNET);
      return;
    }
    VideoUtils::getVideoLink(
        item->vendorId(), VideoUtils::SS, definition,
        [item, startMs, onBeginning, delay, definition](const QJsonValue& answer) {
          // Looks under the very definition that was requested, which is why the lambda captures
          // it.
          const QString link = linkOf(answer, definition, VideoUtils::SS);
          if (!link.isEmpty()) {
            item->setPlayerLink(link);
            handOverToCastDevice(item, startMs, onBeginning, delay);
          } else if (viewIdOf(getCurrentView()) == ViewsUtils::VIEW_PLAYER) {
            // The player is already open on this device, so an offer to play here would be
            // pointless and a message is enough.
            ProcessIndicator::error(MobileMessageUtils::SELECTED_CONTENT_NOT_AVAILABLE);
          } else {
            askToPlayOnThisDevice(item, startMs);
          }
        },
        &ViewController::onDataServiceError);
  };

  // 4-5: the title's platforms against the device's, then the definition bought.
  const auto checkPlatform = [item, startMs, episode, castWithDefinition]() {
    QVariantMap fields{{QStringLiteral("vendorID"), item->vendorId()}};
    // The key is sent for an episode only; for other titles it is absent, not false.
    if (episode) fields.insert(QStringLiteral("isEpisode"), true);
    MobileDataService::callAjaxService(
        DataService::API_PRODUCT_DETAILS,
        [item, startMs, episode, castWithDefinition](const QJsonValue& answer) {
          const QJsonObject details = answer.toObject();
          if (details.isEmpty()) return;
          item->setSupportedPlatforms(details.value(QLatin1String("supported_platforms")).toVariant().toString());
          // An episode already got its picture from the earlier request, and this answer must not
          // replace it.
          if (!episode) takePicture(item, details);
          const QString token = CastDeviceUtils::getConnectedDevicePlatformType();
          // The restriction flag switches the platform test off altogether. Otherwise a title
          // whose platforms do not include the connected device's is offered for playback here.
          if (!CastDeviceUtils::shouldIgnoreChromeCastRestriction &&
              !SupportedPlatform::isAllowed(item->supportedPlatforms(), token)) {
            askToPlayOnThisDevice(item, startMs);
            return;
          }
          const QString bought = VideoUtils::getVideoDefinitionDimension(
              details.value(QLatin1String("purchasedDefinition")).toVariant().toString());
          // The viewer is asked only when HD was bought. Any other result, an unknown one
          // included, goes straight to SD.
          if (bought != QLatin1String(VideoUtils::HD720)) {
            castWithDefinition(QString::fromLatin1(VideoUtils::SD480));
            return;
          }
          CustomAlert::show(MobileMessageUtils::ASK_USER_TO_SELECT_DEFINITION_TO_PLAY_ON_CONNECTED_DEVICE,
                            CustomAlert::TITLE_CONFIRMATION,
                            {CustomAlertButton{MobileMessageUtils::DEFINITION_SD,
                                               QString::fromLatin1(VideoUtils::SD480), {}},
                             CustomAlertButton{MobileMessageUtils::DEFINITION_HD,
                                               QString::fromLatin1(VideoUtils::HD720), {}},
                             CustomAlertButton{CustomAlert::BUTTON_CANCEL_LABEL, QVariant(), {}}},
                            [castWithDefinition](const CustomAlertEvent& event) {
                              // The buttons carry the definition itself as their value. Cancel has
                              // an invalid value and the back key none, so both leave the text
                              // empty and nothing is cast.
                              const QString chosen = event.value().toString();
                              if (!event.value().isNull() && !chosen.isEmpty()) castWithDefinition(chosen);
                            },
                            CustomAlert::LAYOUT_VERTICAL, STYLE_LEFT_ALIGN);
        },
        &ViewController::onDataServiceError, fields, false, AIRMessageUtils::LOADING);
  };

  // A title that is no episode needs a single details request, while an episode makes two, the
  // second with isEpisode set.
  if (!episode) {
    checkPlatform();
    return;
  }
  // 3: an episode's picture comes from a first request without isEpisode.
  MobileDataService::callAjaxService(
      DataService::API_PRODUCT_DETAILS,
      [item, checkPlatform](const QJsonValue& answer) {
        // The picture is stored before the next step starts, because the hand-over at the end
        // reads it from the item.
        takePicture(item, answer.toObject());
        checkPlatform();
      },
      &ViewController::onDataServiceError, QVariantMap{{QStringLiteral("vendorID"), item->vendorId()}}, false,
      AIRMessageUtils::LOADING);
}
