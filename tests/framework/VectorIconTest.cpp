#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "framework/VectorIcon.h"

namespace {

// A picture is read from its file once per size and pixel ratio, however
// often it is painted (a spinner repaints many times a second).
TEST(VectorIcon, APictureIsReadOncePerSizeAndKept) {
  struct Case {
    const char* name;
    QString path;
  } cases[] = {
      {"vector", QStringLiteral(":/icons/vector_loader.svg")},
      {"bitmap", QStringLiteral(":/images/splash/splashLogo_800.jpg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VectorIcon icon(c.path);
    icon.resize(40, 40);
    const int before = VectorIcon::decodedPictures();
    QImage first;
    for (int frame = 0; frame < 50; ++frame) {
      icon.setRotation(frame * 7.2);  // as the spinner turns
      QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
      target.fill(Qt::transparent);
      static_cast<QWidget&>(icon).render(&target);
      if (frame == 0) first = target;
    }
    EXPECT_EQ(VectorIcon::decodedPictures() - before, 1);
    int drawn = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) drawn += qAlpha(first.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 40) << "the kept picture is drawn";

    icon.resize(80, 80);  // a new size: read once more
    QImage bigger(80, 80, QImage::Format_ARGB32_Premultiplied);
    static_cast<QWidget&>(icon).render(&bigger);
    static_cast<QWidget&>(icon).render(&bigger);
    EXPECT_EQ(VectorIcon::decodedPictures() - before, 2);
  }
  // A missing file draws nothing and is not kept as a picture.
  const QPixmap missing = VectorIcon::render(QStringLiteral(":/icons/none.svg"), QSize(10, 10));
  EXPECT_EQ(missing.size(), QSize(10, 10));
  EXPECT_EQ(missing.toImage().pixel(5, 5), 0u);
}

// A bitmap too large for the shared cache is decoded ahead, from the moment
// the icon has its source; what the icon paints is the file's picture all the
// same: at its own size, scaled, after the source changed before the first
// paint, and after the icon was hidden before it painted.
TEST(VectorIcon, ALargeBitmapPaintsAsItsFileWhetherDecodedAheadOrNot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto bitmap = [&dir](const QString& name, QColor left, QColor right) {
    QImage image(1024, 400, QImage::Format_RGB32);  // 1.6 MB: above the shared cache's limit
    image.fill(left);
    QPainter(&image).fillRect(512, 0, 512, 400, right);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  };
  const QString first = bitmap(QStringLiteral("first.png"), Qt::red, Qt::blue);
  const QString second = bitmap(QStringLiteral("second.png"), Qt::green, Qt::yellow);
  EXPECT_TRUE(VectorIcon::isLargeBitmap(first));
  EXPECT_FALSE(VectorIcon::isLargeBitmap(QStringLiteral(":/icons/vector_loader.svg")));
  const QImage natural = QImage(second).convertToFormat(QImage::Format_RGB32);

  auto shot = [](VectorIcon& icon) { return icon.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  {
    VectorIcon icon(second);
    icon.resize(1024, 400);
    EXPECT_EQ(shot(icon), natural);
  }
  {
    VectorIcon icon(second);
    icon.resize(512, 200);
    EXPECT_EQ(shot(icon), VectorIcon::render(second, QSize(512, 200)).toImage().convertToFormat(QImage::Format_RGB32));
  }
  {
    VectorIcon icon(first);
    icon.setSource(second);  // before anything was painted
    icon.resize(1024, 400);
    EXPECT_EQ(shot(icon), natural);
  }
  {
    VectorIcon icon;
    icon.resize(1024, 400);
    icon.show();
    icon.setSource(second);
    icon.hide();  // the picture decoded ahead is dropped with the hidden icon's picture
    icon.show();
    EXPECT_EQ(shot(icon), natural);
  }
}

}  // namespace
