/*
 * Covers Component's life cycle, its styles, opacity and layout flags, and the drawing of SVG and
 * bitmap icons by VectorIcon. The life-cycle test records signals and overridden hooks in one
 * shared string list, then compares positions in it. The icon test writes its own image files to a
 * temporary directory and samples pixels of the rendered result.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QTemporaryDir>

#include "framework/Component.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "support/TestEnvironment.h"

namespace {
class LifeCycle : public Component {
 public:
  // The list must outlive the component, as signals and hooks write to it through this pointer.
  // Connecting in the constructor catches preinitialized, which is emitted later, during
  // initialisation.
  explicit LifeCycle(QStringList* log, QString name, QWidget* parent = nullptr)
      : Component(parent), m_log(log), m_name(std::move(name)) {
    connect(this, &Component::preinitialized, this, [this] { *m_log << m_name + " preinitialized"; });
    connect(this, &Component::creationCompleted, this, [this] { *m_log << m_name + " creationComplete"; });
    connect(this, &Component::addedToStage, this, [this] { *m_log << m_name + " addedToStage"; });
    connect(this, &Component::removedFromStage, this, [this] { *m_log << m_name + " removedFromStage"; });
  }
  LifeCycle* child = nullptr;
  bool makeChild = false;

 protected:
  void createChildren() override {
    *m_log << m_name + " createChildren";
    // The child keeps makeChild false, so nesting stops at one level.
    if (makeChild) child = new LifeCycle(m_log, "child", this);
  }
  void childrenCreated() override { *m_log << m_name + " childrenCreated"; }
  void commitProperties() override { *m_log << m_name + " commit"; }
  void measure() override {
    *m_log << m_name + " measure";
    // This size comes back through sizeHint(), while updateDisplayList() gets the actual size,
    // 200x100 in the test below.
    setMeasuredSize(QSize(120, 40));
  }
  void updateDisplayList(int w, int h) override { *m_log << QStringLiteral("%1 layout %2x%3").arg(m_name).arg(w).arg(h); }

 private:
  QStringList* m_log;
  QString m_name;
};
}  // namespace

TEST(Component, LifeCycleInOrderThenOneCommitPassBeforeThePaint) {
  QStringList log;
  QWidget window;
  window.resize(300, 200);
  auto* c = new LifeCycle(&log, "parent", &window);
  c->makeChild = true;
  c->resize(200, 100);
  window.show();  // initialises before the first show
  // Only the first four entries are compared by exact position. The later checks compare relative
  // order, so other entries may lie between them.
  EXPECT_EQ(log.mid(0, 4), (QStringList{"parent preinitialized", "parent createChildren", "child preinitialized",
                                        "child createChildren"}));
  // indexOf() gives -1 for a missing entry, which would pass the comparison below, so presence is
  // checked first.
  EXPECT_TRUE(log.contains("child creationComplete"));
  EXPECT_LT(log.indexOf("child creationComplete"), log.indexOf("parent childrenCreated"));
  EXPECT_LT(log.indexOf("parent commit"), log.indexOf("parent creationComplete"));
  EXPECT_LT(log.indexOf("parent layout 200x100"), log.indexOf("parent creationComplete"));
  EXPECT_TRUE(log.contains("parent addedToStage"));
  EXPECT_TRUE(log.contains("child addedToStage"));
  EXPECT_EQ(c->sizeHint(), QSize(120, 40));

  log.clear();
  // Delivers whatever the show left pending, so the next entries can only come from the three
  // invalidations below.
  QCoreApplication::sendPostedEvents();
  log.clear();
  c->invalidateProperties();
  c->invalidateProperties();
  c->invalidateDisplayList();
  EXPECT_TRUE(log.isEmpty());  // deferred
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(log, (QStringList{"parent commit", "parent layout 200x100"}));

  // Leaving the window is leaving the stage.
  log.clear();
  // Without a parent the component is no longer deleted by the window, hence the delete at the end
  // of the test.
  c->setParent(nullptr);
  EXPECT_EQ(log, (QStringList{"parent removedFromStage", "child removedFromStage"}));
  delete c;
}

TEST(Component, StylesAlphaAndInclusionInLayout) {
  StyleSheet sheet;
  sheet.loadString("Component.big { gap: 30; }");
  // The shared instance now refers to a local sheet, so it is reset to null before the sheet goes
  // out of scope.
  StyleSheet::setInstance(&sheet);
  Component c;
  EXPECT_FALSE(c.getStyle("gap").isValid());
  // Outer spaces are trimmed and inner runs collapse to one, leaving two names. The first matches
  // the .big rule, which supplies the gap of 30.
  c.setStyleName(" big   other ");
  EXPECT_EQ(c.styleName(), "big other");
  EXPECT_TRUE(c.hasStyleName("other"));
  EXPECT_EQ(c.styles().integer("gap"), 30);
  // A value set on the component itself wins over the 30 from the sheet.
  c.setStyle("gap", 5);
  EXPECT_EQ(c.getStyle("gap").toInt(), 5);
  StyleSheet::setInstance(nullptr);

  c.setAlpha(0.25);
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(c.graphicsEffect());
  ASSERT_NE(effect, nullptr);
  EXPECT_DOUBLE_EQ(effect->opacity(), 0.25);
  // Full opacity removes the effect altogether, so the pointer fetched above must not be used
  // after this call.
  c.setAlpha(1);
  EXPECT_EQ(c.graphicsEffect(), nullptr);

  QWidget parent;
  auto* w = new Component(&parent);
  EXPECT_TRUE(Component::isLaidOut(w));
  w->setIncludeInLayout(false);
  EXPECT_FALSE(Component::isLaidOut(w));
  w->setVisibleAndIncluded(true);
  EXPECT_TRUE(Component::isLaidOut(w));
  w->setVisibleAndIncluded(false);
  // isHidden() reports an explicit hide. isVisible() would be false in any case, because the
  // parent is never shown.
  EXPECT_TRUE(w->isHidden());
  EXPECT_FALSE(Component::isLaidOut(w));
}

TEST(VectorIcon, SvgDrawnAtAnySizeAndBitmapsScaled) {
  QTemporaryDir dir;
  const QString svg = dir.filePath("square.svg");
  QFile f(svg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
             <rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)");
  // Closing flushes the buffered text to disk before VectorIcon reads the file by its path.
  f.close();
  const QString png = dir.filePath("dot.png");
  QImage img(4, 2, QImage::Format_ARGB32);
  img.fill(QColor(0x00ff00));
  ASSERT_TRUE(img.save(png));

  EXPECT_EQ(VectorIcon::naturalSizeOf(svg), QSize(10, 10));
  const QImage big = VectorIcon::render(svg, QSize(200, 100)).toImage();
  EXPECT_EQ(big.size(), QSize(200, 100));
  // The 10x10 drawing grows to 100x100 inside 200x100 and covers x from 50 to 149, so x = 100 is
  // red and x = 10 stays transparent.
  EXPECT_EQ(big.pixelColor(100, 50).rgb(), QColor(0xff0000).rgb());  // centred square, aspect kept
  EXPECT_EQ(big.pixelColor(10, 50).alpha(), 0);
  const QImage bitmap = VectorIcon::render(png, QSize(40, 40)).toImage();
  EXPECT_EQ(bitmap.pixelColor(20, 20).rgb(), QColor(0x00ff00).rgb());
  // The 4x2 image becomes 40x20 inside 40x40 and covers y from 10 to 29, so y = 5 lies in the
  // empty band above it.
  EXPECT_EQ(bitmap.pixelColor(20, 5).alpha(), 0);  // 2:1 bitmap letterboxed

  VectorIcon icon(svg);
  EXPECT_TRUE(icon.isValid());
  EXPECT_EQ(icon.sizeHint(), QSize(10, 10));
  icon.resize(64, 64);
  const QImage shot = icon.grab().toImage();
  EXPECT_EQ(shot.pixelColor(32, 32).rgb(), QColor(0xff0000).rgb());
  VectorIcon missing(":/icons/does-not-exist.svg");
  EXPECT_FALSE(missing.isValid());
  // The grabbed pixmap takes its size from the widget, so it is not null even when nothing is
  // painted.
  missing.resize(16, 16);
  EXPECT_FALSE(missing.grab().isNull());  // draws nothing, does not fail
}
