#pragma once

#include <QPointer>

#include <optional>

#include "framework/Scheduler.h"
#include "framework/Skin.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// The product look of the connecting popup (TransitionLoadingPopup): a dim
// rectangle over the whole host, then "contentWrapper", a centred box with
// "iconHoler" (a vertical group), "titleLabel", "messageLabel" and
// "closeButton". On an application narrower than 600 the box is at most the
// width minus 40 and the icon group's side paddings become 10. It fades the
// box in once ("showEffect") when its children are made.
class Skin_TransitionLoadingPopup : public Skin {
  Q_OBJECT
 public:
  static constexpr int kNarrowApplicationWidth = 600;
  static constexpr int kNarrowMargin = 40;
  static constexpr int kNarrowIconPadding = 10;
  static constexpr int kIconPadding = 30;
  static constexpr int kShowEffectSteps = 5;
  static constexpr int kShowEffectStepMs = 40;

  explicit Skin_TransitionLoadingPopup(QWidget* parent = nullptr);
  ~Skin_TransitionLoadingPopup() override;

  const QMetaObject* hostType() const override;

  // The box's maximum width for an application of this width (none at 600 and above).
  static std::optional<int> contentMaxWidth(int applicationWidth);

  QWidget* contentWrapper() const { return contentWrapper_; }
  QWidget* iconHoler() const { return iconHoler_; }
  bool isShowEffectPlaying() const { return effectTimer_ != 0; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void playShowEffect();

  QWidget* contentWrapper_ = nullptr;
  QWidget* iconHoler_ = nullptr;
  QVBoxLayout* iconLayout_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  Scheduler::TimerId effectTimer_ = 0;
  int effectStep_ = 0;
};
