#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "framework/ViewData.h"
#include "services/DigitalItemVO.h"
#include "shell/NavigationTable.h"

class IApplicationMenu;
class ServiceError;
class View;
class ViewNavigator;

// The one place where screens are created. Menus, screens, the promotion
// flow, deep links and the start-up name a destination by menu index or view
// id with a data object; the controller picks the screen class (phone or
// tablet), fills in the data the screen needs, pushes the screen or replaces
// the whole stack (emptying the image cache), and moves the menu highlight.
// The navigator and the menu are the application object's, found on first use.
class ViewController {
 public:
  ViewController() = delete;

  // A menu item record (its "index") to a view id and data, then
  // pushViewWithData with the index as the highlight. Nothing for an empty
  // record or one without an index.
  static void goToViewBasedOnSelectedItem(const QVariantMap& item);
  static void goToViewBasedOnSelectedItem(int index);
  static void pushViewWithData(const QString& viewName, ViewDataPtr passData = nullptr,
                               int requiredHighlightIndex = -1);
  // The navigator pops its top screen.
  static void popToPreviousView();
  // The active screen, or nullptr.
  static View* getCurrentView();
  static void setFocusBackToCurrentView();
  // The navigator's "contentBackgroundAlpha" style 1 (on) or 0 (off).
  static void enableViewNavigatorBackground(bool on);

  // The class name a screen was made as (the registry's name for it).
  static QString screenClassOf(const View* view);
  // The view id a screen was opened with.
  static QString viewIdOf(const View* view);

  // What the tables read at this moment: the device form, the sign-in, the
  // web checkout setting, the service texts, shop links and catalogue paths.
  static NavigationTable::Inputs currentInputs();

  // Forgets the navigator and menu found (a new application object, tests).
  static void reset();

  // ---- Playback: where a title plays and which link it plays.
  // The player screen's data keys.
  static inline const QString KEY_VIDEO_DATA = QStringLiteral("videoData");
  static inline const QString KEY_START_TIME = QStringLiteral("startTime");
  // The alert styles of the device choice.
  static inline const QString STYLE_LEFT_ALIGN = QStringLiteral("leftAlign");
  static inline const QString STYLE_SAMSUNG_SMART_TV = QStringLiteral("samsungSmartTVType");
  static inline const QString STYLE_CHROME_CAST = QStringLiteral("chromeCastType");
  static inline const QString STYLE_MOBILE = QStringLiteral("mobileType");
  // The device choice's button values.
  static constexpr int PLAY_ON_CAST_DEVICE = 0;
  static constexpr int PLAY_ON_THIS_DEVICE = 1;
  static constexpr int CLOSE_DEVICE_CHOICE = 2;

  // Nothing for no title. Without a connected cast device the title plays
  // here from the start; with one, the viewer chooses the cast device, this
  // device (the cast device's media stops first) or nothing.
  static void pushPlayerViewAndStartPlaying(const DigitalItemPtr& item);
  // Plays on this device: a trailer its own link, a downloaded (or
  // downloading) title its local file, any other title the streaming link the
  // backend gives for its definition (online only). startTime is in seconds;
  // the handler runs just before the player screen is pushed.
  static void startPlayingOnAndroidDeviceWithData(const DigitalItemPtr& videoData, double startTime = 0,
                                                  std::function<void()> onBegginingToPlaybackHandler = {});
  // Hands the title to the connected cast device after the checks (the
  // title's platforms, the definition bought, the cast link). startTime is in
  // milliseconds; the handler runs once the device took the media; the
  // remote player shows then, or displayCastPlayerControllerDelay ms later.
  static void startPlayingOnCastDeviceWithData(const DigitalItemPtr& videoData, double startTime = 0,
                                               std::function<void()> onBegginingToPlaybackHandler = {},
                                               int displayCastPlayerControllerDelay = 0);

 private:
  // The error callback of the link and product-details requests.
  static void onDataServiceError(const ServiceError& error);
  static ViewNavigator* navigator();
  static IApplicationMenu* menu();
};
