#pragma once

#include <QObject>
#include <QStringList>

#include "cast/IMultipleStateButton.h"

// A cast button that keeps every state it was set to.
class RecordingCastButton : public QObject, public IMultipleStateButton {
 public:
  void setButtonState(const QString& state) override { states.append(state); }
  QString getButtonState() const override { return states.isEmpty() ? QString() : states.last(); }
  QStringList states;
};
