#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include "framework/Scheduler.h"
#include "framework/SkinnableComponent.h"
#include "framework/VectorIcon.h"
#include "kit/TransitionIconSequence.h"

class QLabel;

// A popup with a title, a message and an icon that steps through the
// "transitionIconStep" styles while something is in progress; it ends on the
// "transitionEndIcon" and can close at once or after a delay. Skin parts:
// "iconHoler" (required; the group that receives the icon, named so),
// "titleLabel", "messageLabel" and "closeButton" (optional). It has no skin of
// its own; the style sheet gives it one.
//
// Its creator adds it (as a layer at the picker depth) and listens to
// closed() to drop its reference; close() only takes it out of its container,
// it never deletes itself.
class TransitionLoadingPopup : public SkinnableComponent {
  Q_OBJECT
 public:
  static inline const QString CLOSE_EVENT = QStringLiteral("close");
  static constexpr int DEFAULT_CLOSE_DELAY_MS = 2000;

  explicit TransitionLoadingPopup(bool autoAnimating = true, QWidget* parent = nullptr);
  ~TransitionLoadingPopup() override;

  bool autoAnimating() const { return autoAnimating_; }
  void setAutoAnimating(bool on) { autoAnimating_ = on; }
  QString title() const { return title_; }
  void setTitle(const QString& text);
  // The title shown once the stepping stops.
  QString completeTitle() const { return completeTitle_; }
  void setCompleteTitle(const QString& text) { completeTitle_ = text; }
  QString message() const { return message_; }
  void setMessage(const QString& text);

  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  // Takes the popup out of its container and emits closed() ("close"); nothing
  // when it is in none.
  void close();
  // Stops the stepping (the complete title and the end icon show) and closes
  // after the delay.
  void closeWithDelay(int ms = DEFAULT_CLOSE_DELAY_MS);

  const TransitionIconSequence& sequence() const { return sequence_; }
  // The icon value shown last (invalid before any).
  QVariant currentIcon() const { return currentIcon_; }
  // The icon made from a class, and the one image element for pictures.
  QWidget* iconInstance() const { return iconInstance_; }
  VectorIcon* iconImage() const { return iconImage_; }

 signals:
  void closed();

 protected:
  void createChildren() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  void onCloseButtonClick();
  void showIcon(const QVariant& icon);
  void addToIconHolder(QWidget* w);

  TransitionIconSequence sequence_;
  bool autoAnimating_ = true;
  QString title_;
  QString completeTitle_;
  QString message_;
  bool animating_ = false;
  Scheduler::TimerId stepTimer_ = 0;
  QPointer<QWidget> iconInstance_;
  QPointer<VectorIcon> iconImage_;
  QVariant currentIcon_;
};
