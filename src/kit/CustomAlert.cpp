#include "kit/CustomAlert.h"

#include <QPointer>
#include <QWidget>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlertNotifier.h"
#include "kit/CustomAlert_View.h"

namespace {
struct State {
  QPointer<CustomAlert_View> view;
  CustomAlert::Callback callback;
  QPointer<QWidget> returnFocus;
};
State& state() {
  static State s;
  return s;
}
CustomAlertNotifier& notifierObject() {
  static CustomAlertNotifier* n = new CustomAlertNotifier;  // lives for the run
  return *n;
}

void removeFromApplication(QWidget* view) {
  if (ApplicationRoot* root = ApplicationRoot::instance()) root->layers()->removeLayer(view);
}

void onViewClosed(CustomAlert_View* view, const CustomAlertEvent& event) {
  State& s = state();
  if (view != s.view) return;
  QObject::disconnect(view, &CustomAlert_View::closeCustomAlertEvent, &notifierObject(), nullptr);
  emit notifierObject().stageEvent(CustomAlertEvent(CustomAlertEvent::HAS_BEEN_REMOVED_FROM_STAGE, true));
  s.view = nullptr;  // isShowing() is false from here on, in the callback too
  const CustomAlert::Callback callback = std::move(s.callback);
  s.callback = nullptr;
  if (callback) callback(event);
  // The view leaves the application now (it would itself right after this
  // handler), so that the focus can move beneath it.
  removeFromApplication(view);
  // The return-focus control when one is set, else the application.
  if (s.returnFocus) s.returnFocus->setFocus(Qt::OtherFocusReason);
  else if (ApplicationRoot* root = ApplicationRoot::instance()) root->setFocus(Qt::OtherFocusReason);
}
}  // namespace

void CustomAlert::show(const QString& message, const QString& title, const QList<CustomAlertButton>& buttons,
                       Callback closeHandler, const QString& layout, const QString& styleName) {
  State& s = state();
  while (CustomAlert_View* old = s.view) {  // again when the callback showed one
    // Replaced: no close event and no "removed" announcement, but its
    // callback runs as for a close without a chosen button, so that what its
    // caller set up for it (inputs disabled while it shows) is undone.
    QObject::disconnect(old, &CustomAlert_View::closeCustomAlertEvent, &notifierObject(), nullptr);
    removeFromApplication(old);
    old->deleteLater();
    s.view = nullptr;
    const Callback replacedCallback = std::move(s.callback);
    s.callback = nullptr;
    if (replacedCallback) replacedCallback(CustomAlertEvent(CustomAlertEvent::CLOSE_CUSTOM_ALERT_EVENT));
  }
  auto* view = new CustomAlert_View;
  view->setObjectName(QStringLiteral("customAlert"));
  view->setMessage(message);
  view->setTitle(title);
  view->setButtons(buttons);
  view->setLayoutType(layout);
  if (!styleName.isEmpty()) view->setStyleName(styleName);
  s.view = view;
  s.callback = std::move(closeHandler);
  QObject::connect(view, &CustomAlert_View::closeCustomAlertEvent, &notifierObject(),
                   [view](const CustomAlertEvent& e) { onViewClosed(view, e); });
  if (ApplicationRoot* root = ApplicationRoot::instance()) {
    root->layers()->addLayer(view, DEPTH, LayerHost::FullSize | LayerHost::Modal);
    view->initialize();
  } else {
    qWarning("CustomAlert: no application to show \"%s\" on", qPrintable(message));
  }
  emit notifierObject().stageEvent(CustomAlertEvent(CustomAlertEvent::HAS_BEEN_ADDED_TO_STAGE, true));
}

void CustomAlert::warning(const QString& message, const QList<CustomAlertButton>& buttons, Callback closeHandler,
                          const QString& layout) {
  show(message, TITLE_INFORMATION, buttons, std::move(closeHandler), layout, QString());
}

void CustomAlert::info() {}

bool CustomAlert::isShowing() { return state().view != nullptr; }

void CustomAlert::cancel() {
  CustomAlert_View* view = state().view;
  if (!view) return;
  removeFromApplication(view);
  view->onCustomAlertButtonClick(nullptr);
}

void CustomAlert::setReturnViewFocus(QWidget* control) { state().returnFocus = control; }

CustomAlert_View* CustomAlert::view() { return state().view; }

QObject* CustomAlert::notifier() { return &notifierObject(); }
