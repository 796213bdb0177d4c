#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

#include "kit/CustomAlertButton.h"
#include "kit/CustomAlertEvent.h"

class CustomAlert_View;
class QObject;
class QWidget;

// The application's one modal alert: a static facade that creates, shows and
// closes the alert view. One alert at a time; a newer alert replaces the one
// showing, whose callback then runs as for a close without a chosen button.
// Alerts never close by themselves.
class CustomAlert {
 public:
  using Callback = std::function<void(const CustomAlertEvent&)>;

  static inline const QString TITLE_CONFIRMATION = QStringLiteral("Confirmation");
  static inline const QString TITLE_INFORMATION = QStringLiteral("Information");
  static inline const QString TITLE_WARNING = QStringLiteral("Warning");
  static inline const QString BUTTON_OK_LABEL = QStringLiteral("OK");
  static inline const QString BUTTON_CLOSE_LABEL = QStringLiteral("Close");
  static inline const QString BUTTON_YES_LABEL = QStringLiteral("Yes");
  static inline const QString BUTTON_NO_LABEL = QStringLiteral("No");
  static inline const QString BUTTON_CANCEL_LABEL = QStringLiteral("Cancel");
  static inline const QString LAYOUT_HORIZONTAL = QStringLiteral("horizontal");
  static inline const QString LAYOUT_VERTICAL = QStringLiteral("vertical");
  static inline const QString LAYOUT_TILE = QStringLiteral("tile");

  // The depth of the alert on the application: above every other layer.
  static constexpr int DEPTH = 99999;

  CustomAlert() = delete;

  // Shows an alert; with no buttons the alert gets the default "Ok" button.
  // The callback runs once with the close event when the alert closes.
  static void show(const QString& message, const QString& title = {},
                   const QList<CustomAlertButton>& buttons = {}, Callback closeHandler = {},
                   const QString& layout = LAYOUT_HORIZONTAL, const QString& styleName = {});
  // show() titled "Information", without an alert style name.
  static void warning(const QString& message, const QList<CustomAlertButton>& buttons = {},
                      Callback closeHandler = {}, const QString& layout = LAYOUT_HORIZONTAL);
  // Does nothing.
  static void info();
  // True while an alert shows; already false inside the alert's own callback.
  static bool isShowing();
  // Closes the showing alert without a chosen button (the callback gets a
  // null value); nothing when none shows.
  static void cancel();
  // The control that gets the focus after every later close.
  static void setReturnViewFocus(QWidget* control);

  // The showing view, else nullptr.
  static CustomAlert_View* view();
  // Where "hasBeenAddedToStageCustomAlertEvent" and
  // "hasBeenRemovedFromStageCustomAlertEvent" are announced (signal
  // CustomAlertNotifier::stageEvent).
  static QObject* notifier();
};
