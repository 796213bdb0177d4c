/*
 * Paints a picture into memory and returns it as PNG bytes; posters and banners share paint() and
 * differ only in size.
 */
#include "PosterPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

QByteArray PosterPainter::posterPng(int id, const QString& caption) { return paint(200, 300, id, caption); }

QByteArray PosterPainter::bannerPng(int id, const QString& caption) { return paint(960, 320, id, caption); }

QByteArray PosterPainter::paint(int width, int height, int id, const QString& caption) {
  QImage image(width, height, QImage::Format_RGB32);
  // The hue wraps at 360, so id 8 gives 376 % 360 = 16, and the same id gets the same colour each
  // time.
  const QColor top = QColor::fromHsv((id * 47) % 360, 160, 200);
  const QColor bottom = top.darker(260);
  {
    // The inner scope ends the painter before the image is saved, so all drawing is complete by
    // then.
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 6));
    painter.drawRect(image.rect().adjusted(8, 8, -8, -8));
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !caption.isEmpty()) {
      QFont font = painter.font();
      // A 300 pixel poster gets 25 pixel text.
      font.setPixelSize(height / 12);
      font.setBold(true);
      painter.setFont(font);
      painter.setPen(Qt::white);
      painter.drawText(image.rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}
