/*
 * Checks the cast drawings in the application's resources from two ends. The first test starts
 * from a fixed table of names and looks at each drawing's validity, view box and uniqueness, then
 * paints them all onto one picture for the eye. The second starts from the style file's text,
 * checks that each icon path in it loads, and then asks the loaded style sheet which icon each
 * device kind receives.
 */
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "framework/StyleReader.h"
#include "framework/StyleSheet.h"
#include "support/TestEnvironment.h"

namespace {
// A file that cannot be opened gives an empty text, which the caller has to assert against before
// searching it.
QString castStyleText() {
  QFile file(QStringLiteral(":/styles/90-cast.style"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}  // namespace

TEST(CastIcons, EachDrawingHasItsViewBox) {
  const struct {
    const char* name;
    int width, height;
  } icons[] = {
      {"vector_cast_off", 51, 39},
      {"vector_cast_connecting_1", 51, 39},
      {"vector_cast_connecting_2", 51, 39},
      {"vector_cast_connecting_3", 51, 39},
      {"vector_cast_on", 51, 39},
      {"vector_cast_available_badge", 51, 39},
      {"vector_cast_typeIcon", 51, 39},
      {"vector_tv_typeIcon", 39, 30},
      {"vector_mobile_typeIcon", 28, 39},
      {"vector_mobile_to_tv_connecting_01", 217, 76},
      {"vector_mobile_to_tv_connecting_02", 217, 76},
      {"vector_mobile_to_tv_connecting_03", 217, 76},
      {"vector_mobile_to_tv_connecting_04", 217, 76},
      {"vector_mobile_to_tv_connected", 217, 76},
  };
  QSet<QByteArray> drawings;
  for (const auto& icon : icons) {
    const QString path = QStringLiteral(":/icons/cast/%1.svg").arg(QLatin1String(icon.name));
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << icon.name;
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, icon.width, icon.height)) << icon.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file content is the key, so one drawing copied under a second name would leave 13
    // entries.
    drawings.insert(file.readAll());
  }
  // Fourteen drawings, no two the same.
  EXPECT_EQ(drawings.size(), 14);

  // A contact sheet, each drawing at twice its size, to look at.
  QImage sheet(900, 600, QImage::Format_ARGB32);
  sheet.fill(QColor(0x30, 0x34, 0x3A));
  QPainter painter(&sheet);
  int x = 10, y = 10, rowHeight = 0;
  for (const auto& icon : icons) {
    const QSize size(icon.width * 2, icon.height * 2);
    // Starts a new row when the next drawing would cross the right edge. Seven drawings 102 wide
    // and one 78 wide bring x to 882; the next, 56 wide, would end at 938 of 900, so it goes to x
    // = 10, y = 98, below the 78 high row and a gap of 10.
    if (x + size.width() > sheet.width()) {
      x = 10;
      y += rowHeight + 10;
      rowHeight = 0;
    }
    QSvgRenderer(QStringLiteral(":/icons/cast/%1.svg").arg(QLatin1String(icon.name))).render(&painter, QRectF(QPointF(x, y), size));
    x += size.width() + 10;
    // The tallest drawing so far sets the row's height, since 78 and 152 high drawings share the
    // second row.
    rowHeight = std::max(rowHeight, size.height());
  }
  painter.end();
  EXPECT_TRUE(sheet.save(TestEnvironment::screenshotDir() + QStringLiteral("/cast-icons.png")));
}

TEST(CastIcons, EveryIconTheStyleFileNamesExistsAndTheChoicesGetTheirKinds) {
  const QString text = castStyleText();
  ASSERT_FALSE(text.isEmpty());
  QStringList named;
  // Captures the path without its quotes, for example icons/cast/vector_cast_on.svg; the ":/" put
  // before it below makes it a resource path.
  for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\"(icons/[^\"]+)\"")).globalMatch(text))
    named << m.captured(1);
  // Without a minimum count the loop below would pass on an empty list, should the pattern stop
  // matching.
  EXPECT_GE(named.size(), 14);
  for (const QString& path : named) EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/") + path).isValid()) << path.toStdString();

  // The application's sheet gives the buttons of the device choices their kind.
  StyleSheet sheet;
  // The sheet must have loaded something before its icons are asked for; otherwise each lookup
  // below would fail for the same reason.
  ASSERT_GT(sheet.loadDirectory(), 0);
  EXPECT_TRUE(sheet.errors().isEmpty()) << sheet.errors().join(QLatin1Char('\n')).toStdString();
  const std::pair<const char*, const char*> kinds[] = {{"chromeCastType", "vector_cast_typeIcon"},
                                                       {"samsungSmartTVType", "vector_tv_typeIcon"},
                                                       {"mobileType", "vector_mobile_typeIcon"}};
  for (const auto& [styleName, icon] : kinds) {
    // A plain button carrying nothing but the styleName is enough to match the rule, and the
    // reader gets this test's own sheet explicitly. The expected value is the full resource path,
    // with ":/" in front.
    QPushButton button;
    button.setProperty("styleName", QString::fromLatin1(styleName));
    EXPECT_EQ(StyleReader(&button, &sheet).icon(QStringLiteral("icon")),
              QStringLiteral(":/icons/cast/%1.svg").arg(QLatin1String(icon)))
        << styleName;
  }
}
