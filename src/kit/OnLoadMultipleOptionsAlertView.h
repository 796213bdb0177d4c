#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "framework/Scheduler.h"
#include "kit/CustomAlert_View.h"
#include "framework/BackKeyRegistry.h"

class IconLabel;

// The option picker: an alert whose choices arrive while it is open (the cast
// device search). It opens with the options known so far and a spinning label,
// takes more options with addOption, and after the time-out stops the spinner
// and, when nothing came, says there is nothing to choose. It closes with the
// chosen option's value, or with none when cancelled. It is added at the
// picker depth by its creator and stays outside the CustomAlert facade
// (CustomAlert::isShowing() stays false while only the picker shows).
//
// Extra skin parts: cancelButton (button, required) and messageIconLabel
// (IconLabel, required). Everything is set before the picker is added: the
// time-out and the spinner start when it creates its children.
//
// The time-out handler runs when the delay passes, even after a choice closed
// the picker (the search stops its discovery then), and once at a cancel.
class OnLoadMultipleOptionsAlertView : public CustomAlert_View {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_TIME_OUT_DELAY_MS = 10000;
  static constexpr int BACK_KEY_PRIORITY = 10;
  // Where the focus goes once the picker closes: the application's current
  // screen (the view controller sets it at start-up); nothing by default.
  static void setFocusBackHook(std::function<void()> hook);
  static inline const QString DEFAULT_LOADING_MESSAGE = QStringLiteral("Loading");
  static inline const QString DEFAULT_NO_OPTION_MESSAGE =
      QStringLiteral("You do not have any option to select");

  explicit OnLoadMultipleOptionsAlertView(QWidget* parent = nullptr);
  ~OnLoadMultipleOptionsAlertView() override;

  int timeOutDelay() const { return timeOutDelay_; }
  void setTimeOutDelay(int ms) { timeOutDelay_ = ms; }
  QString loadingMessage() const { return loadingMessage_; }
  void setLoadingMessage(const QString& text) { loadingMessage_ = text; }
  QString noOptionAfterTimeOutMessage() const { return noOptionMessage_; }
  void setNoOptionAfterTimeOutMessage(const QString& text) { noOptionMessage_ = text; }
  void registerTimeOutHandler(std::function<void()> handler);

  // Appends one option (and its button) at any time while the picker is open.
  void addOption(const QString& label, const QVariant& value, const QString& styleName = QString());

  // Cancels the picker as a tap on cancelButton does.
  void cancel();

  void onCustomAlertButtonClick(Button* tapped) override;

 protected:
  bool preferDefaultButton() const override { return false; }
  void createChildren() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  // What the time-out needs after the picker has gone.
  struct TimeOut {
    std::function<void()> handler;
    Scheduler::TimerId timer = 0;
  };
  static void runTimeOut(const std::shared_ptr<TimeOut>& state,
                         QPointer<OnLoadMultipleOptionsAlertView> picker);
  void onTimeOut();
  void onBackKey(StageKeyEvent& event);
  void removeBackHandler();

  int timeOutDelay_ = DEFAULT_TIME_OUT_DELAY_MS;
  QString loadingMessage_ = DEFAULT_LOADING_MESSAGE;
  QString noOptionMessage_ = DEFAULT_NO_OPTION_MESSAGE;
  std::shared_ptr<TimeOut> timeOut_ = std::make_shared<TimeOut>();
  BackKeyRegistry::Listener backListener_;
  QPointer<QAbstractButton> cancelButton_;
  QPointer<IconLabel> messageIconLabel_;
  bool closed_ = false;
};
