#pragma once

#include <QByteArray>
#include <QString>

// Draws the shop's poster and banner pictures on demand, so that no binary
// image is kept in the fixtures: a gradient in a colour derived from the id,
// with the caption when fonts are available (a GUI application is running).
class PosterPainter {
 public:
  static QByteArray posterPng(int id, const QString& caption);
  static QByteArray bannerPng(int id, const QString& caption);

 private:
  static QByteArray paint(int width, int height, int id, const QString& caption);
};
