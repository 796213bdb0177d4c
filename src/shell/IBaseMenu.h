#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

class IBaseMenuObserver;

// A menu contract kept beside IMenuSubject; no menu of the application
// implements it (the application's menus follow IApplicationMenu).
class IBaseMenu {
 public:
  virtual ~IBaseMenu() = default;
  virtual QVariantMap selectedItem() const = 0;
  virtual QVariantList collection() const = 0;
  virtual QString menuItemClass() const = 0;
  virtual void updateSelectedItemWithViewName(const QString& viewName) = 0;
  virtual void refreshAfterUserLoggedIn() = 0;
  virtual void refresh() = 0;
  virtual void registerObserver(IBaseMenuObserver* observer) = 0;
  virtual void notifyObserver(const QString& message) = 0;
  virtual void removeObserver(IBaseMenuObserver* observer) = 0;
};
