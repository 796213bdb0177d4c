#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("ryvmediaplayer"));
  label.resize(1024, 600);
  label.show();
  return app.exec();
}
