#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "framework/ViewData.h"
#include "shell/NavigationTable.h"

class IApplicationMenu;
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

 private:
  static ViewNavigator* navigator();
  static IApplicationMenu* menu();
};
