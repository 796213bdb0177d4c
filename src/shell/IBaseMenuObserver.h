#pragma once

#include <QString>

// An observer contract of menus kept beside IMenuObserver; no menu of the
// application uses it.
class IBaseMenuObserver {
 public:
  virtual ~IBaseMenuObserver() = default;
  virtual void updateDisplay(const QString& message) = 0;
};
