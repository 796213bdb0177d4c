#pragma once

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "services/DigitalItemVO.h"

// What a list item (a poster tile, an episode row) asks its screen for: one
// of the types below, the item's record and the element that raised it. An
// item raises it on the list that owns it (ListBase::dispatchItemAction with
// the event as payload); the screen that owns the list acts. The element is
// guarded: it reads as null once destroyed.
class AccessEvent {
 public:
  static inline const QString PLAY_VIDEO = QStringLiteral("playVideoAccessEvent");
  static inline const QString GET_DETAILS = QStringLiteral("getDetailsAccessEvent");
  static inline const QString DOWNLOAD_VIDEO = QStringLiteral("downloadVideoAccessEvent");
  static inline const QString DELETE_VIDEO = QStringLiteral("deleteVideoAccessEvent");
  static inline const QString SHOW_EPISODES = QStringLiteral("showEpisodesAccessEvent");
  static inline const QString PURCHASE_CONTENT = QStringLiteral("purchaseContentEvent");

  AccessEvent() = default;
  explicit AccessEvent(const QString& type, DigitalItemPtr itemData = {}, QWidget* eventTarget = nullptr)
      : m_type(type), m_itemData(std::move(itemData)), m_eventTarget(eventTarget) {}

  QString type() const { return m_type; }
  DigitalItemPtr itemData() const { return m_itemData; }
  QWidget* eventTarget() const { return m_eventTarget; }
  // Neither bubbles nor can be cancelled.
  static constexpr bool bubbles() { return false; }
  static constexpr bool cancelable() { return false; }

  // The event as a list action's payload, and back (a payload of another kind gives an empty event).
  QVariant toPayload() const { return QVariant::fromValue(*this); }
  static AccessEvent fromPayload(const QVariant& payload) {
    return payload.canConvert<AccessEvent>() ? payload.value<AccessEvent>() : AccessEvent();
  }

 private:
  QString m_type;
  DigitalItemPtr m_itemData;
  QPointer<QWidget> m_eventTarget;
};

Q_DECLARE_METATYPE(AccessEvent)
