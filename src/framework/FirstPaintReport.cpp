#include "framework/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
// The variable's value: the launcher's start time in microseconds, 0 for the
// kernel's, -1 when not asked.
qint64 origin() {
  static const qint64 value = [] {
    if (!qEnvironmentVariableIsSet(FirstPaintReport::VARIABLE)) return qint64(-1);
    bool ok = false;
    const qint64 us = qEnvironmentVariable(FirstPaintReport::VARIABLE).toLongLong(&ok);
    return ok && us > 1 ? us : qint64(0);
  }();
  return value;
}

double nowMs(clockid_t clock) {
  timespec ts{};
  ::clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The process's start in CLOCK_BOOTTIME milliseconds: field 22 of
// /proc/self/stat, in clock ticks since boot.
double kernelStartMs() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return nowMs(CLOCK_BOOTTIME);
  const QByteArray line = stat.readAll();
  // The fields after the command name, which may hold spaces, start at 3.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  const double ticks = fields.value(22 - 3).toDouble();
  return ticks * 1e3 / double(::sysconf(_SC_CLK_TCK));
}

const QEvent::Type kReportEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PaintWatcher : public QObject {
 public:
  PaintWatcher(QWidget* widget, const QString& id) : QObject(widget), id_(id) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !posted_) {
      posted_ = true;
      // After this paint and the window's flush, ahead of the events that
      // were already waiting (the answers to the screen's own requests).
      QCoreApplication::postEvent(this, new QEvent(kReportEvent), Qt::HighEventPriority);
    }
    return QObject::eventFilter(watched, event);
  }

  bool event(QEvent* event) override {
    if (event->type() != kReportEvent) return QObject::event(event);
    std::printf("first-paint %s %.1f\n", qPrintable(id_), FirstPaintReport::millisecondsSinceStart());
    std::fflush(stdout);
    deleteLater();
    return true;
  }

 private:
  QString id_;
  bool posted_ = false;
};
}  // namespace

bool FirstPaintReport::requested() { return origin() >= 0; }

double FirstPaintReport::millisecondsSinceStart() {
  const qint64 us = origin();
  if (us > 0) return nowMs(CLOCK_MONOTONIC) - us / 1e3;
  return nowMs(CLOCK_BOOTTIME) - kernelStartMs();
}

void FirstPaintReport::watch(QWidget* widget, const QString& id) {
  static bool watching = false;
  if (!widget || watching || !requested()) return;
  watching = true;
  new PaintWatcher(widget, id);
}
