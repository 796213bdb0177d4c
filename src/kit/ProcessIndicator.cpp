/*
 * Keeps one busy overlay for the whole application, together with its modal mode and an optional
 * log target, in a single function-local state. showProgress creates the overlay on first use and
 * afterwards only changes its message; close drops it, so the next call builds a new one. error
 * swaps the overlay for a warning alert. Text for the console and the log target goes through
 * redacted first.
 */
#include "kit/ProcessIndicator.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertEvent.h"
#include "kit/ProcessIndicatorView.h"

namespace {
struct State {
  bool modal = true;
  ProcessIndicator::LogTarget log;
  QPointer<ProcessIndicatorView> overlay;
};
State& state() {
  static State s;
  return s;
}

void writeConsole(const QString& message) {
  qDebug().noquote() << QStringLiteral("---") << ProcessIndicator::redacted(message) << QStringLiteral("---");
}
}  // namespace

QString ProcessIndicator::redacted(const QString& message) {
  // key=value, key: value and "key":"value" forms of credentials and session data.
  static const QRegularExpression secret(
      QStringLiteral("((?:password|passwd|pwd|secret|token|api_?key|session_?id|cookie|authorization|"
                     "cvv|cvc|securityCode)[\"']?\\s*[:=]\\s*[\"']?)([^\\s\"'&,;}]+)"),
      QRegularExpression::CaseInsensitiveOption);
  QString out = message;
  // Group 1 keeps the key and its separator, so "pwd=abc&x=1" becomes "pwd=***&x=1".
  out.replace(secret, QStringLiteral("\\1***"));
  return out;
}

void ProcessIndicator::showProgress(const QString& message) {
  writeConsole(message);
  State& s = state();
  if (!s.overlay) {
    auto* view = new ProcessIndicatorView;
    view->setObjectName(QStringLiteral("processIndicator"));
    view->setModal(s.modal);
    s.overlay = view;
    if (ApplicationRoot* root = ApplicationRoot::instance()) {
      root->layers()->addLayer(view, LayerHost::BusyOverlayDepth,
                               s.modal ? LayerHost::FullSize | LayerHost::Modal : LayerHost::FullSize);
      view->initialize();
    }
  }
  s.overlay->show(message);
  if (s.log)
    s.log(QStringLiteral("-------PROGRESS-------\n") + redacted(message) + QStringLiteral("\n------------------"));
}

void ProcessIndicator::close(bool) {
  State& s = state();
  ProcessIndicatorView* view = s.overlay;
  if (!view) return;
  // Cleared before the view is hidden and removed, so a showProgress call made during that would
  // build a fresh overlay. deleteLater leaves the object alive until control returns to the event
  // loop.
  s.overlay = nullptr;
  view->hide();
  if (ApplicationRoot* root = ApplicationRoot::instance()) root->layers()->removeLayer(view);
  view->deleteLater();
}

void ProcessIndicator::error(const QString& message, CloseCallback onClose) {
  writeConsole(message);
  close();
  CustomAlert::warning(message, {}, std::move(onClose));
  if (state().log)
    state().log(QStringLiteral("---------ERROR-------\n") + redacted(message) + QStringLiteral("\n-------------------"));
}

void ProcessIndicator::setModalMode(bool modal) {
  state().modal = modal;
  // The stored mode serves overlays made later; one already showing has to be told separately.
  if (state().overlay) state().overlay->applyModal(modal);
}

bool ProcessIndicator::modalMode() { return state().modal; }

void ProcessIndicator::setLogView(LogTarget target) {
  // An empty target is ignored and the current one stays; dipose is what clears it.
  if (target) state().log = std::move(target);
}

void ProcessIndicator::dipose() {
  // A showing overlay is closed first: forgotten on the application, a modal
  // one would block the screens with nothing left to close it.
  close();
  State& s = state();
  s.modal = true;
  s.log = nullptr;
}

ProcessIndicatorView* ProcessIndicator::view() { return state().overlay; }
