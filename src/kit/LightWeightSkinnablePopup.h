#pragma once

#include <QPointer>

#include <functional>

#include "framework/SkinnableComponent.h"

class QAbstractButton;

// The kit's smallest popup: a skinnable component whose close button calls the
// handler given at construction. It never adds or removes itself: its creator
// does both (the handler usually removes it). It has no skin of its own; the
// style sheet gives its subclass one. Skin part: closeButton (button, required).
class LightWeightSkinnablePopup : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit LightWeightSkinnablePopup(std::function<void()> closeHandler = {}, QWidget* parent = nullptr);

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  void onCloseButtonClick();

  std::function<void()> closeHandler_;
  QPointer<QAbstractButton> closeButton_;
};
