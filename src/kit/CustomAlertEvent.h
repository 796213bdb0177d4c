#pragma once

#include <QString>
#include <QMetaType>
#include <QVariant>

// The result of a modal alert: the event an alert view dispatches on itself
// when it closes, and the two events the alert facade dispatches on the
// application when an alert comes and goes. It does not bubble.
class CustomAlertEvent {
 public:
  static inline const QString CLOSE_CUSTOM_ALERT_EVENT = QStringLiteral("closeCustomAlertEvent");
  static inline const QString HAS_BEEN_ADDED_TO_STAGE =
      QStringLiteral("hasBeenAddedToStageCustomAlertEvent");
  static inline const QString HAS_BEEN_REMOVED_FROM_STAGE =
      QStringLiteral("hasBeenRemovedFromStageCustomAlertEvent");

  CustomAlertEvent() = default;
  explicit CustomAlertEvent(QString type, QVariant value = {})
      : type_(std::move(type)), value_(std::move(value)) {}

  const QString& type() const { return type_; }
  // The chosen button's value; a null QVariant when the alert closed without
  // a chosen button or the button carried no value.
  const QVariant& value() const { return value_; }
  bool bubbles() const { return false; }

 private:
  QString type_;
  QVariant value_;
};

Q_DECLARE_METATYPE(CustomAlertEvent)
