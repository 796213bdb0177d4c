/*
 * Runs an alert that has two ways to close, a choice or a cancel, and a time-out that ends only
 * the waiting. createChildren starts the timer, the spinner and the back key listener; addOption
 * feeds the button list meanwhile. The handler and timer id live in a shared TimeOut, so the timer
 * callback can outlive the picker, which it reaches through a guarded pointer. closed_ lets only
 * the first close reach the base class.
 */
#include "kit/OnLoadMultipleOptionsAlertView.h"

#include <QAbstractButton>
#include <QLabel>

#include "kit/CustomAlert.h"
#include "kit/IconLabel.h"

namespace {
std::function<void()>& focusBackHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void OnLoadMultipleOptionsAlertView::setFocusBackHook(std::function<void()> hook) {
  focusBackHook() = std::move(hook);
}

OnLoadMultipleOptionsAlertView::OnLoadMultipleOptionsAlertView(QWidget* parent)
    : CustomAlert_View(parent) {
  declareSkinPart(QStringLiteral("cancelButton"), true, &QAbstractButton::staticMetaObject);
  declareSkinPart(QStringLiteral("messageIconLabel"), true, &IconLabel::staticMetaObject);
}

OnLoadMultipleOptionsAlertView::~OnLoadMultipleOptionsAlertView() { removeBackHandler(); }

void OnLoadMultipleOptionsAlertView::registerTimeOutHandler(std::function<void()> handler) {
  timeOut_->handler = std::move(handler);
}

void OnLoadMultipleOptionsAlertView::createChildren() {
  CustomAlert_View::createChildren();
  const std::shared_ptr<TimeOut> state = timeOut_;
  const QPointer<OnLoadMultipleOptionsAlertView> self(this);
  // No context object: the time-out runs even when a choice has closed the picker.
  state->timer = Scheduler::instance().after(timeOutDelay_, [state, self] { runTimeOut(state, self); });
  if (messageIconLabel_) messageIconLabel_->show(loadingMessage_, true);
  // The listener holds the guarded pointer instead of this, so a call after the picker has gone
  // does nothing.
  if (!backListener_)
    backListener_ = BackKeyRegistry::makeListener([self](StageKeyEvent& e) {
      if (self) self->onBackKey(e);
    });
  BackKeyRegistry::add(backListener_, BACK_KEY_PRIORITY);
}

void OnLoadMultipleOptionsAlertView::partAdded(const QString& name, QObject* instance) {
  CustomAlert_View::partAdded(name, instance);
  if (name == QLatin1String("cancelButton")) {
    cancelButton_ = static_cast<QAbstractButton*>(instance);
    connect(cancelButton_, &QAbstractButton::clicked, this, &OnLoadMultipleOptionsAlertView::cancel);
  } else if (name == QLatin1String("messageIconLabel")) {
    messageIconLabel_ = static_cast<IconLabel*>(instance);
  }
}

void OnLoadMultipleOptionsAlertView::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("cancelButton")) {
    if (cancelButton_) cancelButton_->disconnect(this);
    cancelButton_ = nullptr;
  } else if (name == QLatin1String("messageIconLabel")) {
    messageIconLabel_ = nullptr;
  }
  CustomAlert_View::partRemoved(name, instance);
}

void OnLoadMultipleOptionsAlertView::addOption(const QString& label, const QVariant& value,
                                               const QString& styleName) {
  // The list is optional and may be unset, so the first option creates it.
  if (!m_buttons) m_buttons = QList<CustomAlertButton>();
  m_buttons->append(CustomAlertButton{label, value, styleName});
  // Before the buttons are built the option is one of those known at once.
  if (!part<QWidget>(QStringLiteral("buttonWrapper"))) return;
  addButton(label, styleName, true);
}

// The time-out: the timer goes, the spinner stops, the handler runs, and an
// empty list says there is nothing to choose. The picker stays open.
void OnLoadMultipleOptionsAlertView::runTimeOut(const std::shared_ptr<TimeOut>& state,
                                                QPointer<OnLoadMultipleOptionsAlertView> picker) {
  Scheduler::instance().cancel(state->timer);
  state->timer = 0;
  if (picker && picker->messageIconLabel_) picker->messageIconLabel_->hide();
  // Runs before the list is checked, so options the handler adds still count. The picker is tested
  // again afterwards because the handler may have deleted it.
  if (state->handler) state->handler();
  if (picker && (!picker->m_buttons || picker->m_buttons->isEmpty()))
    picker->setMessage(picker->noOptionMessage_);
}

void OnLoadMultipleOptionsAlertView::onCustomAlertButtonClick(Button* tapped) {
  // A second tap, or a tap after a cancel, is dropped here. The timer is left running, unlike in
  // cancel().
  if (closed_) return;
  closed_ = true;
  removeBackHandler();
  CustomAlert_View::onCustomAlertButtonClick(tapped);
}

void OnLoadMultipleOptionsAlertView::cancel() {
  if (closed_) return;
  // The handler is run right here, so the pending time-out must not run it again. A cancel after
  // the time-out has passed does call it a second time, so handlers must bear that.
  Scheduler::instance().cancel(timeOut_->timer);
  timeOut_->timer = 0;
  if (timeOut_->handler) timeOut_->handler();
  removeBackHandler();
  closed_ = true;
  // Calls the base directly, since the override would return at once now that closed_ is set. Null
  // stands for no chosen button.
  CustomAlert_View::onCustomAlertButtonClick(nullptr);
  if (focusBackHook()) focusBackHook()();
}

void OnLoadMultipleOptionsAlertView::onBackKey(StageKeyEvent& event) {
  if (!BackKeyRegistry::shouldActOnBackKey(backListener_, event)) return;
  event.preventDefault();
  // With a CustomAlert also open, the key press closes that alert and leaves the picker up.
  if (event.kind == StageKeyEvent::Kind::KeyDown && CustomAlert::isShowing()) {
    CustomAlert::cancel();
    return;
  }
  cancel();
}

void OnLoadMultipleOptionsAlertView::removeBackHandler() {
  if (backListener_) BackKeyRegistry::remove(backListener_);
}
