#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/TextInput.h"

class CustomAlertEvent;

// Keeps a screen's native text inputs disabled while alerts show. The native
// fields float above every layer of the application, the alert included, so
// a screen disables them (their still pictures stand in) before it shows an
// alert and asks for them back when that alert closes.
//
// They come back only once no alert shows: a replaced alert's close work runs
// while its replacement is about to show, and an alert of another part of
// the application (a backend failure's) carries none of the screen's close
// work. So release() and every "removed" announcement of the alert facade
// look again one frame later; the inputs are enabled then when no alert
// shows and the owner screen is active. Owned by (and dropped with) the screen.
class StageInputLock : public QObject {
  Q_OBJECT
 public:
  explicit StageInputLock(View* owner);
  ~StageInputLock() override;

  void setInputs(const QList<TextInput*>& inputs);
  // Disables the inputs until the last alert has gone.
  void lock();
  // The screen's alert closed: the inputs come back one frame later unless
  // an alert shows then.
  void release();
  bool isLocked() const { return m_locked; }

 private:
  void onAlertStageEvent(const CustomAlertEvent& event);
  void lookAgainNextFrame();
  void enableWhenNoAlertShows();

  QPointer<View> m_owner;
  QList<QPointer<TextInput>> m_inputs;
  bool m_locked = false;
  QMetaObject::Connection m_alertConnection;
};
