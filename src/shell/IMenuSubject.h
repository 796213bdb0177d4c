#pragma once

#include <QString>

class IMenuObserver;

// The main menu as an observable subject that can be shown and hidden.
class IMenuSubject {
 public:
  virtual ~IMenuSubject() = default;
  virtual void registerObserver(IMenuObserver* observer) = 0;
  virtual void notifyObserver(const QString& message) = 0;
  virtual void removeObserver(IMenuObserver* observer) = 0;
  virtual void showMenu() = 0;
  virtual void hideMenu() = 0;
};
