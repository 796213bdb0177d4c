/*
 * Tests two form item skins and the thin progress bar by setting style rules, bringing a component
 * to life and reading its parts or its pixels. SkinsTest holds the sheet and installs it as the
 * global one for the length of a test; rules() is called before initialize(), so that the
 * component finds its skin. Later changes are read after Component::validateAllNow().
 * ProgressSkinTest adds draw(), which does these steps for a Range and returns the picture.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

#include "framework/FormItem.h"
#include "framework/Range.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "kit/Mobile_FormItem.h"
#include "skins/Skin_FormItem.h"
#include "skins/Skin_HorizontalFormItem.h"
#include "skins/Skin_LightWeightProgressBar.h"
#include "support/TestEnvironment.h"

namespace {

// A solid cyan widget, registered by name so that a style rule can ask for it as the track.
class TrackElement : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x00FFFF)); }
};
RYV_REGISTER_CLASS(TrackElement)
class ProgressElement : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0xFF00FF)); }
};
RYV_REGISTER_CLASS(ProgressElement)

class SkinsTest : public ::testing::Test {
 protected:
  // The global pointer refers to a member of the fixture, so TearDown clears it before the sheet
  // is destroyed.
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
  void rules(const QString& text) {
    // Without clearing, rules from an earlier call would stay in the sheet, and a test that calls
    // draw() several times would mix them.
    sheet.clear();
    sheet.loadString(text);
  }
  StyleSheet sheet;
};

// ---- Stacked and row form items

TEST_F(SkinsTest, StackedFormItemBackgroundOnlyWhenItsColourIsSet) {
  // Colour 0 is black and counts as set; the background stays hidden where no colour is given.
  rules("Mobile_FormItem { skinClass: Skin_FormItem; } Mobile_FormItem.black { backgroundColor: 0; backgroundAlpha: 0.4; }");
  Mobile_FormItem plain;
  plain.resize(200, 80);
  plain.initialize();
  Component::validateAllNow();
  auto* skin = qobject_cast<Skin_FormItem*>(plain.skin());
  ASSERT_TRUE(skin);
  EXPECT_TRUE(skin->background()->isHidden());

  Mobile_FormItem black;
  black.setStyleName("black");
  black.resize(200, 80);
  black.initialize();
  Component::validateAllNow();
  auto* blackSkin = qobject_cast<Skin_FormItem*>(black.skin());
  EXPECT_FALSE(blackSkin->background()->isHidden());
  QImage shot(200, 80, QImage::Format_ARGB32);
  shot.fill(Qt::white);
  // DrawChildren alone leaves out the widget's own window background, so the white stays beneath
  // and the mix can be read: 255 * (1 - 0.4) = 153.
  black.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
  const QColor px(shot.pixel(2, 2));
  EXPECT_NEAR(px.red(), 153, 3);  // black at 0.4 over white
}

TEST_F(SkinsTest, StackedFormItemIndicatorFollowsTheState) {
  const QString required = ":/icons/vector_loader.svg";
  rules(QString("FormItem { skinClass: Skin_FormItem; requiredIndicatorSource: \"%1\"; }").arg(required));
  FormItem item;
  item.setLabel("Card number");
  item.resize(240, 100);
  item.initialize();
  Component::validateAllNow();
  auto* skin = qobject_cast<Skin_FormItem*>(item.skin());
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->currentState(), "normal");
  EXPECT_EQ(skin->indicatorDisplay(), nullptr);  // made when first needed
  EXPECT_EQ(item.part<QLabel>("labelDisplay")->text(), "Card number");

  item.setRequired(true);
  Component::validateAllNow();
  EXPECT_EQ(skin->currentState(), "required");
  ASSERT_TRUE(skin->indicatorDisplay());
  VectorIcon* indicator = skin->indicatorDisplay();
  EXPECT_FALSE(indicator->isHidden());
  EXPECT_EQ(indicator->source(), required);
  EXPECT_TRUE(skin->errorTextDisplay()->isHidden());

  item.setErrorString("Enter a card number");  // no errorIndicatorSource: keeps the picture
  Component::validateAllNow();
  EXPECT_EQ(skin->currentState(), "requiredAndError");
  // The same object is kept from state to state and is later hidden, not destroyed, so the pointer
  // stays usable through the test.
  EXPECT_EQ(skin->indicatorDisplay(), indicator);
  EXPECT_EQ(indicator->source(), required);
  EXPECT_FALSE(skin->errorTextDisplay()->isHidden());
  EXPECT_TRUE(indicator->toolTip().isEmpty());

  item.setRequired(false);
  item.setErrorString(QString());
  Component::validateAllNow();
  EXPECT_EQ(skin->currentState(), "normal");
  EXPECT_TRUE(indicator->isHidden());
  EXPECT_TRUE(skin->errorTextDisplay()->isHidden());

  struct Case {
    bool enabled, required, error;
    const char* state;
    double alpha;
  };
  const Case cases[] = {{false, false, false, "disabled", 0.5}, {false, true, false, "requiredAndDisabled", 0.5},
                        {true, false, true, "error", 1.0}, {true, true, true, "requiredAndError", 1.0}};
  // One item goes through the cases in turn, so each case sets all three properties and leaves
  // nothing over from the last. Being disabled halves the alpha; required and error leave it at 1.
  for (const Case& c : cases) {
    item.setEnabled(c.enabled);
    item.setRequired(c.required);
    item.setErrorString(c.error ? "x" : "");
    Component::validateAllNow();
    EXPECT_EQ(skin->currentState(), c.state);
    EXPECT_DOUBLE_EQ(skin->alpha(), c.alpha) << c.state;
  }
}

TEST_F(SkinsTest, RowFormItemPutsLabelAndContentSideBySide) {
  rules("FormItem { skinClass: Skin_HorizontalFormItem; }");
  FormItem item;
  item.setLabel("Voucher");
  auto* field = new QLabel("XXXX-XXXX");
  // The field is handed over before initialize() runs, and still has to end up inside the skin's
  // contentGroup.
  item.addContent(field);
  item.resize(400, 40);
  item.initialize();
  item.show();
  // Processing events after show() lets the layout run, so that the positions compared below are
  // the final ones.
  QCoreApplication::processEvents();
  auto* label = item.part<QLabel>("labelDisplay");
  QWidget* content = item.part<QWidget>("contentGroup");
  ASSERT_TRUE(label);
  ASSERT_TRUE(content);
  EXPECT_EQ(field->parentWidget(), content);
  EXPECT_GE(content->x(), label->x() + 120);                  // the content column follows the label column
  EXPECT_LT(std::abs(content->geometry().center().y() - label->geometry().center().y()), 3);  // one row
  EXPECT_EQ(item.skinPart("errorTextDisplay"), nullptr);
  item.setEnabled(false);
  Component::validateAllNow();
  EXPECT_EQ(item.skin()->currentState(), "disabled");
  EXPECT_DOUBLE_EQ(item.skin()->alpha(), 0.5);
}

// ---- Thin progress bar

class ProgressSkinTest : public SkinsTest {
 protected:
  // The extra style comes after the base rule, so its values add to it or win over it. The range
  // is kept in a member, since tests go on to inspect its skin or change its value after the
  // picture is taken.
  QImage draw(const QString& style, double value, double maximum = 100) {
    rules("Range { skinClass: Skin_LightWeightProgressBar; backgroundColors: 0x000080; progressColors: 0x00FF00;"
          " borderColor: 0xFF0000; borderWeight: 2; } " +
          style);
    range = std::make_unique<Range>();
    range->setMaximum(maximum);
    range->resize(100, 10);
    range->initialize();
    range->setValue(value);
    Component::validateAllNow();
    QImage shot(100, 10, QImage::Format_RGB32);
    shot.fill(Qt::white);
    range->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
  }
  static quint32 at(const QImage& i, int x, int y) { return QColor(i.pixel(x, y)).rgb() & 0xFFFFFF; }
  std::unique_ptr<Range> range;
};

TEST_F(ProgressSkinTest, ZeroPaintsOnlyTheBackgroundAndFullReachesTheRightEdge) {
  QImage zero = draw("", 0);
  EXPECT_EQ(at(zero, 1, 1), 0x000080u);
  EXPECT_EQ(at(zero, 50, 5), 0x000080u);
  QImage full = draw("", 100);
  EXPECT_EQ(at(full, 0, 0), 0x00FF00u);  // no border: the progress starts at (0, 0)
  EXPECT_EQ(at(full, 99, 9), 0x00FF00u);
  QImage half = draw("", 50);
  EXPECT_EQ(at(half, 49, 5), 0x00FF00u);
  EXPECT_EQ(at(half, 51, 5), 0x000080u);
  half.save(QDir(TestEnvironment::screenshotDir()).filePath("thin_progress_half.png"));
  // The value commit redraws; a value that is no number leaves the bar as it was.
  range->setValue(std::nan(""));
  EXPECT_EQ(range->value(), 50);
  range->setValue(80);
  Component::validateAllNow();
  QImage later(100, 10, QImage::Format_RGB32);
  range->render(&later, QPoint(), QRegion(), QWidget::DrawChildren);
  // Column 70 was background at a value of 50 and lies inside the progress at 80.
  EXPECT_EQ(at(later, 70, 5), 0x00FF00u);
}

TEST_F(ProgressSkinTest, BorderInsetsTheProgressAtTopAndLeft) {
  QImage shot = draw("Range { borderVisible: true; }", 50);
  auto* skin = qobject_cast<Skin_LightWeightProgressBar*>(range->skin());
  ASSERT_TRUE(skin);
  // The rectangle covers columns 2 to 49 and rows 2 to 9: it still ends at the half and reaches
  // the lower edge, so just the top and the left give way to the border.
  EXPECT_EQ(skin->progressRect(100, 10), QRect(2, 2, 48, 8));
  EXPECT_EQ(at(shot, 0, 5), 0xFF0000u);    // the outline
  EXPECT_EQ(at(shot, 20, 5), 0x00FF00u);   // the progress inside it
  EXPECT_EQ(at(shot, 70, 5), 0x000080u);
}

TEST_F(ProgressSkinTest, TrackAndProgressElementsReplaceTheFills) {
  QImage shot = draw("Range { trackSkinClass: TrackElement; progressSkinClass: ProgressElement; borderVisible: true; }", 50);
  auto* skin = qobject_cast<Skin_LightWeightProgressBar*>(range->skin());
  ASSERT_TRUE(skin->trackElement());
  ASSERT_TRUE(skin->progressElement());
  // The track covers the whole bar, border included, while the progress element takes the same
  // rectangle that progressRect gives for the painted fill.
  EXPECT_EQ(skin->trackElement()->geometry(), QRect(0, 0, 100, 10));
  EXPECT_EQ(skin->progressElement()->geometry(), QRect(2, 2, 48, 8));
  EXPECT_EQ(at(shot, 70, 5), 0x00FFFFu);   // the track, no background fill
  EXPECT_EQ(at(shot, 20, 5), 0xFF00FFu);   // the progress element above it
  EXPECT_EQ(at(shot, 0, 5), 0xFF0000u);    // the outline still shows
}

TEST_F(ProgressSkinTest, ListsOfColoursPaintNoFillOfTheirOwn) {
  QImage shot = draw("Range { backgroundColors: 0x111111 0x222222; progressColors: 0x333333 0x444444; }", 50);
  // Two colours are not reduced to the first one: neither fill is painted, and the white of the
  // picture shows through.
  EXPECT_EQ(at(shot, 20, 5), 0xFFFFFFu);
  EXPECT_EQ(at(shot, 70, 5), 0xFFFFFFu);
}

}  // namespace
