#pragma once

#include <QString>

// An observer of the main menu: told "menuOpen" when a part of the menu opens
// over the screen and "menuClose" when it has closed.
class IMenuObserver {
 public:
  static constexpr const char* MENU_OPEN = "menuOpen";
  static constexpr const char* MENU_CLOSE = "menuClose";

  virtual ~IMenuObserver() = default;
  virtual void updateDisplay(const QString& message) = 0;
  // Called when the menu drops the observer.
  virtual void destroy() = 0;
};
