// The bare window the start-up benchmark measures the application against:
// a Qt Widgets window of the given size that fills itself, built with the same
// Qt and flags, reporting its first paint as the application reports its
// first screen (RYV_REPORT_FIRST_PAINT).
//
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "framework/FirstPaintReport.h"

namespace {
class Filled : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x15, 0x15, 0x15)); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  Filled window;
  window.resize(args.value(1, QStringLiteral("1024")).toInt(), args.value(2, QStringLiteral("768")).toInt());
  FirstPaintReport::watch(&window, QStringLiteral("bare"));
  window.show();
  return QApplication::exec();
}
