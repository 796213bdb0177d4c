/*
 * Checks two static helpers of the web view without creating one: the conversion of a position and
 * size into a device view port, and the choice between loading a text as it stands and wrapping
 * it.
 */
#include <gtest/gtest.h>

#include "kit/MobileWebViewComponent.h"

namespace {

TEST(MobileWebViewViewPort, RoundsTheOriginAndTruncatesTheScaledSize) {
  // The ratio scales the size but not the origin. Origin (-3.5, 7.49) rounds to (-4, 7), halves
  // going away from zero, and 99.9 at ratio 2 is 199.8, cut to 199.
  struct Case {
    QPointF origin;
    QSizeF size;
    qreal ratio;
    QRect expected;
  } cases[] = {
      {{10.4, 20.6}, {400, 300}, 1.5, QRect(10, 21, 600, 450)},
      {{0, 0}, {480, 320}, 1.0, QRect(0, 0, 480, 320)},
      {{-3.5, 7.49}, {101, 33}, 1.5, QRect(-4, 7, 151, 49)},  // 151.5 and 49.5 truncate
      {{12.5, 0.5}, {99.9, 10.99}, 2.0, QRect(13, 1, 199, 21)},
      {{5, 5}, {0, 0}, 3.0, QRect(5, 5, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.origin.x() << "," << c.origin.y() << " x" << c.ratio);
    const QRect port = MobileWebViewComponent::viewPortFor(c.origin, c.size, c.ratio);
    EXPECT_EQ(port.topLeft(), c.expected.topLeft());
    EXPECT_EQ(port.size(), c.expected.size());
  }
}

TEST(MobileWebViewPageText, WrapsTextThatIsNoPageIntoTheWrapper) {
  const QString wrapper = MobileWebViewComponent::DEFAULT_HTML_WRAPPER;
  EXPECT_EQ(MobileWebViewComponent::pageForText(QStringLiteral("Hi <b>you</b>"), wrapper),
            QStringLiteral("<!DOCTYPE HTML><html><body>Hi <b>you</b></body></html>"));
  EXPECT_EQ(MobileWebViewComponent::pageForText(QString(), wrapper),
            QStringLiteral("<!DOCTYPE HTML><html><body></body></html>"));
  // A complete page, here with a lower-case doctype, comes back unchanged instead of being nested
  // in the wrapper.
  const QString page = QStringLiteral("<!doctype html><html lang=\"en\"><body>x</body></html>");
  EXPECT_EQ(MobileWebViewComponent::pageForText(page, wrapper), page);
  // The text replaces the [content] mark, so a wrapper of any shape works if it has one.
  EXPECT_EQ(MobileWebViewComponent::pageForText(QStringLiteral("a"), QStringLiteral("<p>[content]</p>")),
            QStringLiteral("<p>a</p>"));
}

}  // namespace
