#pragma once

#include <QList>
#include <QPointer>
#include <QScroller>

#include "framework/Component.h"

#include "framework/DataGroup.h"

// The scroller around a list's data group: it keeps the group at its own
// size, scrolls it with the wheel and with kinetic touch (QScroller, also
// driven by the left mouse button), and reports the start and end of a touch
// interaction. Scroll policies "auto" (default), "on" and "off"; "off" stops
// scrolling in that direction. Snap positions, when set, are where a kinetic
// scroll comes to rest.
class Scroller : public Component {
  Q_OBJECT
 public:
  explicit Scroller(QWidget* parent = nullptr);
  ~Scroller() override;

  DataGroup* viewport() const { return m_viewport; }
  void setViewport(DataGroup* group);
  // A page instead of a list: the widget is as wide as the scroller and at
  // least as high, and scrolls vertically (used when there is no viewport).
  QWidget* content() const { return m_content; }
  void setContent(QWidget* content);
  int contentScrollPosition() const { return m_contentY; }
  void setContentScrollPosition(int y);

  QString verticalScrollPolicy() const { return m_verticalPolicy; }
  void setVerticalScrollPolicy(const QString& policy);
  QString horizontalScrollPolicy() const { return m_horizontalPolicy; }
  void setHorizontalScrollPolicy(const QString& policy);

  // Kinetic scrolling (on by default).
  QScroller* kinetic() const;
  void setSnapPositionsX(const QList<qreal>& positions);
  QList<qreal> snapPositionsX() const { return m_snapX; }
  void setSnapPositionsY(const QList<qreal>& positions);
  // Page scrolling: a swipe comes to rest on the next snap position.
  void setPageScrollingEnabled(bool on);
  bool pageScrollingEnabled() const { return m_paging; }
  bool isInteracting() const { return m_interacting; }

 signals:
  void touchInteractionStart();
  void touchInteractionEnd();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void onStateChanged(QScroller::State state);
  void layoutContent();
  int contentHeight() const;

  QPointer<DataGroup> m_viewport;
  QPointer<QWidget> m_content;
  int m_contentY = 0;
  QString m_verticalPolicy = QStringLiteral("auto");
  QString m_horizontalPolicy = QStringLiteral("auto");
  bool m_paging = false;
  bool m_interacting = false;
  QList<qreal> m_snapX;
};
