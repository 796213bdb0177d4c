/*
 * Reports progress and error messages to the debug output and, when one is set, to a log target,
 * and holds the indicator's modal flag and overlay pointer. All calls share one function-local
 * static, which is created on first use and lasts until the program ends; dipose() puts its
 * defaults back.
 */
#include "shell/ProcessIndicator.h"

#include <QDebug>

#include "kit/CustomAlertEvent.h"

namespace {
struct State {
  bool modal = true;
  ProcessIndicator::LogTarget log;
  ProcessIndicatorView* overlay = nullptr;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void ProcessIndicator::showProgress(const QString& message) {
  qDebug().noquote() << "---" << message << "---";
  if (state().log)
    state().log(QStringLiteral("-------PROGRESS-------\n") + message +
                QStringLiteral("\n------------------"));
}

void ProcessIndicator::close(bool) { state().overlay = nullptr; }

void ProcessIndicator::error(const QString& message, CloseCallback) {
  qDebug().noquote() << "---" << message << "---";
  close();
  if (state().log)
    state().log(QStringLiteral("---------ERROR-------\n") + message +
                QStringLiteral("\n-------------------"));
}

void ProcessIndicator::setModalMode(bool modal) { state().modal = modal; }
bool ProcessIndicator::modalMode() { return state().modal; }

void ProcessIndicator::setLogView(LogTarget target) {
  // An empty target is ignored, so a log target once set can be replaced here but is removed only
  // by dipose().
  if (target) state().log = std::move(target);
}

void ProcessIndicator::dipose() {
  state().modal = true;
  state().log = nullptr;
  state().overlay = nullptr;
}

ProcessIndicatorView* ProcessIndicator::view() { return state().overlay; }
