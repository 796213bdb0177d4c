#pragma once

#include <QObject>

#include "kit/CustomAlertEvent.h"

// Announces on the application when an alert comes and goes.
class CustomAlertNotifier : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void stageEvent(const CustomAlertEvent& event);
};
