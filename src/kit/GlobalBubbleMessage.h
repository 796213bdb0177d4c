#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "framework/Scheduler.h"
#include "framework/SkinnableComponent.h"

class QLabel;

// A speech bubble that points at a control: showMessage stores the text and
// the control, waits 500 ms (a newer call starts the wait again, so the last
// of several quick calls wins), then places the bubble beside or above the
// control in application coordinates with the arrow toward it, shows it and
// hides it again after the hide delay (the style messageHideDelay; 5000 ms
// when unset or 0). A tap on the close picture, or close(), hides it at once.
//
// States, each also the skin's: "left", "leftTop", "leftBottom", "right",
// "rightTop", "rightBottom", "topMiddle", "bottomMiddle", "noArrow"
// (GlobalBubbleMessageArrowType); "leftBottom" at construction.
// Skin parts, all required: lbMessage (QLabel), closeButton (a picture,
// QWidget), arrow (BubbleArrowPath). Styles: skinClass (default
// Skin_GlobalBubbleMessage_Default), messageHideDelay, closeButtonIcon (the
// built-in picture when unset), and for the default skin shadowColor,
// shadowDistance, shadowAngle, shadowAlpha, isInnerShadow.
//
// Constructed invisible and outside the layout.
class GlobalBubbleMessage : public SkinnableComponent {
  Q_OBJECT
 public:
  static constexpr int MARGIN = 5;
  static constexpr int SHOW_DELAY_MS = 500;
  static constexpr int DEFAULT_HIDE_DELAY_MS = 5000;
  inline static const QString DEFAULT_SKIN = QStringLiteral("Skin_GlobalBubbleMessage_Default");
  inline static const QString BUILT_IN_CLOSE_ICON = QStringLiteral(":/icons/bubble_close.svg");

  static const QStringList& stateNames();

  // Where the bubble goes for a control at `target` (application
  // coordinates), a bubble of `bubble` size and an application of `app` size.
  struct Placement {
    QPoint position;
    QString state;
  };
  static Placement place(const QRect& target, const QSize& bubble, const QSize& app, const QString& arrowType,
                         bool showArrow);

  explicit GlobalBubbleMessage(QWidget* parent = nullptr);
  ~GlobalBubbleMessage() override;

  void showMessage(const QString& text, QWidget* target, bool showArrow = false, const QString& arrowType = {});
  void close();
  QString message() const;
  void setMessage(const QString& text);
  // State "noArrow", centred horizontally, `top` from the application's top.
  void setMiddleTopGlobalPosition(int top);

  QString state() const { return m_state; }
  QString getCurrentSkinState() const override { return m_state; }
  int hideDelay() const { return m_hideDelay; }
  // True between showMessage and the placing.
  bool isWaiting() const { return m_showTimer != 0; }
  bool isShown() const;

 protected:
  void preinitialize() override;
  void initializationComplete() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ensureSkinStyle();
  void readHideDelay();
  void placeNow();
  void setState(const QString& state);
  void stopTimer(Scheduler::TimerId& id);
  QSize bubbleSize();
  QSize applicationSize() const;

  QString m_state;
  QString m_message;
  QPointer<QWidget> m_target;
  QString m_arrowType;
  bool m_showArrow = false;
  int m_hideDelay = DEFAULT_HIDE_DELAY_MS;
  Scheduler::TimerId m_showTimer = 0;
  Scheduler::TimerId m_closeTimer = 0;
};
