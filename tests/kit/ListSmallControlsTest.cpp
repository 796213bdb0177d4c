/*
 * Checks the small controls one by one: what they show after initialize(), which properties they
 * follow later, and how style rules place, colour or limit their parts. The fixture installs one
 * style sheet and writes three pictures of different sizes to the test home. Each test loads its
 * rules first and builds the control afterwards, so that initialize() or attaching a skin meets
 * the finished rules. Pointer entry and exit are sent as events, so no real pointer has to move.
 */
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/LineElement.h"
#include "framework/Skin.h"
#include "framework/StyleSheet.h"
#include "kit/ImageButton.h"
#include "kit/Mobile_FormItem.h"
#include "kit/PurchaseButton.h"
#include "kit/ShadowLine.h"
#include "kit/SingleLine.h"
#include "kit/StepLabel.h"
#include "support/TestEnvironment.h"

namespace {

class SmallControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StyleSheet::setInstance(&sheet);
    // The sizes 20, 24 and 28 let a test tell from the button's minimum size alone which picture
    // is in use.
    up = picture("up.png", 20, Qt::red);
    over = picture("over.png", 24, Qt::green);
    down = picture("down.png", 28, Qt::blue);
  }
  void TearDown() override { StyleSheet::setInstance(nullptr); }
  // Replaces the whole sheet, so no rule of an earlier case in a loop leaks into the next.
  void rules(const QString& text) {
    sheet.clear();
    sheet.loadString(text);
  }
  static QString picture(const QString& name, int size, QColor color) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(color);
    const QString path = QDir(TestEnvironment::home()).filePath(name);
    img.save(path);
    return path;
  }
  // Delivered straight to the widget, so it works on a button that is never shown and leaves the
  // real cursor alone.
  static void enter(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(w, &e);
  }
  static void leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
  }
  StyleSheet sheet;
  QString up, over, down;
};

TEST_F(SmallControlsTest, PurchaseButtonCarriesItsOption) {
  PurchaseButton button;
  const QVariantMap option{{"name", "Rent HD"}, {"price", 3.99}};
  button.setData(option);
  button.setLabel("Rent HD $3.99");
  EXPECT_EQ(button.data().toMap(), option);
  EXPECT_EQ(button.label(), "Rent HD $3.99");
  // Data and label were set before this call, so the label part made here must pick up text that
  // already exists.
  button.initialize();
  ASSERT_NE(button.labelDisplay(), nullptr);
  EXPECT_EQ(button.labelDisplay()->text(), "Rent HD $3.99");
  QSignalSpy clicked(&button, &Button::clicked);
  button.click();
  EXPECT_EQ(clicked.count(), 1);
  button.setEnabled(false);
  // The count stays at 1: a disabled button swallows even a click made from code.
  button.click();
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(SmallControlsTest, StepLabelReadsItsNumberOnceAndShowsNoNaN) {
  rules("StepLabel { backgroundSize: 30; backgroundColor: 0xFF0000; gap: 7; }");
  StepLabel step;
  step.setNumber(2);
  step.setLabel("Payment");
  step.initialize();
  EXPECT_EQ(step.stepNumberLabel()->text(), "2");
  EXPECT_EQ(step.circle()->size(), QSize(30, 30));
  EXPECT_EQ(step.stepNumberLabel()->geometry(), QRect(0, 1, 30, 30));  // one unit below the middle
  EXPECT_EQ(step.layout()->spacing(), 7);
  // The number is read during initialize() only, so the text stays "2", whereas the step name
  // below follows later changes.
  step.setNumber(3);
  EXPECT_EQ(step.stepNumberLabel()->text(), "2");
  step.setLabel("Complete Your Order");
  EXPECT_EQ(step.stepNameLabel()->text(), "Complete Your Order");
  EXPECT_EQ(step.label(), "Complete Your Order");
  // The sampled point is 5 in from the left at half the height of the 30 wide circle: inside the
  // fill, but clear of the number in the middle. The mask drops the alpha byte.
  const QImage shot = step.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(step.circle()->x() + 5, step.circle()->y() + 15)).rgb() & 0xFFFFFF, 0xFF0000u);

  // A step that never got a number shows an empty text.
  StepLabel unset;
  unset.initialize();
  EXPECT_TRUE(unset.stepNumberLabel()->text().isEmpty());
}

TEST_F(SmallControlsTest, ImageButtonWithOnlyAnUpFace) {
  ImageButton button;
  button.setUpIcon(up);
  button.setOverIcon(QString());  // ignored
  button.initialize();
  ASSERT_TRUE(button.currentFace());
  EXPECT_EQ(button.minimumSize(), QSize(20, 20));
  enter(&button);
  EXPECT_EQ(button.face(), ImageButton::Face::Over);
  // The state is Over all the same; a missing over or down picture does not fall back to the up
  // picture.
  EXPECT_EQ(button.currentFace(), nullptr);  // no over face: nothing drawn
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
  leave(&button);
  EXPECT_EQ(button.currentFace(), button.faceObject(ImageButton::Face::Up));
  // isVisibleTo() asks whether the face would show if the button did. The button itself is never
  // shown, so isVisible() would be false.
  EXPECT_TRUE(button.currentFace()->isVisibleTo(&button));
  EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(button.currentFace(), nullptr);
}

TEST_F(SmallControlsTest, ImageButtonFaceTable) {
  ImageButton button;
  button.setUpIcon(up);
  button.setOverIcon(over);
  button.setDownIcon(down);
  button.initialize();
  QSignalSpy clicks(&button, &ImageButton::clicked);
  // The states run Up, Over, Down, and the minimum size follows the current picture: 24 for over,
  // then 28 for down.
  enter(&button);
  EXPECT_EQ(button.minimumSize(), QSize(24, 24));
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(button.face(), ImageButton::Face::Down);
  EXPECT_EQ(button.minimumSize(), QSize(28, 28));
  // Pressing also forgets that the pointer is over the button, so a new enter event is needed to
  // reach Over again.
  EXPECT_FALSE(button.isPointerOver());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(button.face(), ImageButton::Face::Down);  // release changes nothing
  EXPECT_EQ(clicks.count(), 1);
  enter(&button);
  button.setEnabled(false);  // disabled while the pointer is over it: the up picture
  // No disabled picture was set, and here, unlike for over and down, the up picture steps in.
  EXPECT_EQ(button.currentFace(), button.faceObject(ImageButton::Face::Up));
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(button.currentFace(), button.faceObject(ImageButton::Face::Up));
  // While disabled, entering does not change the face, but the pointer's presence counts once the
  // button is enabled again.
  enter(&button);
  EXPECT_EQ(button.face(), ImageButton::Face::Disabled);
  button.setEnabled(true);  // the pointer is still over it
  EXPECT_EQ(button.face(), ImageButton::Face::Over);
  // The counterpart: with the pointer gone before the button is disabled, enabling it leads back
  // to Up instead of Over.
  leave(&button);
  button.setEnabled(false);
  button.setEnabled(true);
  EXPECT_EQ(button.face(), ImageButton::Face::Up);
}

TEST_F(SmallControlsTest, ImageButtonStylesReplaceThePropertyFaces) {
  // The rule applies only to the style name "big" and uses the 28 pixel picture, so the size shows
  // when it takes over from the 20 pixel one set as a property.
  rules(QString("ImageButton.big { upIcon: \"%1\"; }").arg(down));
  ImageButton button;
  button.setUpIcon(up);
  button.initialize();
  EXPECT_EQ(button.minimumSize(), QSize(20, 20));
  button.setStyleName("big");  // all styles anew
  EXPECT_EQ(button.minimumSize(), QSize(28, 28));
  EXPECT_EQ(button.face(), ImageButton::Face::Up);

  // A picture replaced while its face shows: the new one shows, the old one goes.
  QPointer<QWidget> old = button.currentFace();
  ASSERT_TRUE(old);
  // The latest setting wins: a property set after the style replaces the style's picture, giving
  // 24.
  button.setUpIcon(over);
  EXPECT_EQ(button.currentFace(), button.faceObject(ImageButton::Face::Up));
  EXPECT_NE(button.currentFace(), old.data());
  EXPECT_EQ(button.minimumSize(), QSize(24, 24));
  // Deferred deletions normally wait for the event loop, which does not run here, so they are
  // delivered by hand before the old face is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  // Exactly one direct child may be visible; a leftover face would be drawn together with the new
  // one.
  int faces = 0;
  for (QWidget* child : button.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) faces += child->isVisibleTo(&button);
  EXPECT_EQ(faces, 1);
}

TEST_F(SmallControlsTest, SingleLinePlacesItsOneLine) {
  struct Case {
    const char* rules;
    int y;
  };
  const Case cases[] = {{"linePaddingTop: 4; linePaddingBottom: 9;", 4},  // the top distance only
                        {"linePaddingBottom: 9;", 40 - 9 - 1},
                        {"", 0}};
  for (const Case& c : cases) {
    rules(QString("SingleLine { lineColor: 0x00FF00; lineAlpha: 0.5; %1 }").arg(c.rules));
    SingleLine line;
    line.resize(100, 40);
    line.initialize();
    line.validateNow();
    ASSERT_TRUE(line.line());
    EXPECT_EQ(line.line()->geometry(), QRect(0, c.y, 100, 1)) << c.rules;
    EXPECT_EQ(line.line()->color().rgb() & 0xFFFFFF, 0x00FF00u);
    EXPECT_DOUBLE_EQ(line.line()->strokeAlpha(), 0.5);
  }
  // With no rules at all, the line falls back to opaque black.
  rules("");
  SingleLine plain;
  plain.initialize();
  EXPECT_EQ(plain.line()->color(), QColor(Qt::black));
  EXPECT_DOUBLE_EQ(plain.line()->strokeAlpha(), 1.0);
}

TEST_F(SmallControlsTest, ShadowLineStacksOrSetsSideBySide) {
  // No alpha is given for the first line, so it must come out as 1.0 beside the second line's 0.3.
  rules("ShadowLine { firstLineColor: 0x111111; secondLineColor: 0xEEEEEE; secondLineAlpha: 0.3; }"
        "ShadowLine.row { isHorizontalLine: true; }");
  ShadowLine column;
  column.resize(100, 10);
  column.initialize();
  column.show();
  // Showing the widget and running the event loop lets the layout give both lines their geometry.
  QCoreApplication::processEvents();
  EXPECT_EQ(column.firstLine()->geometry(), QRect(0, 0, 100, 1));
  EXPECT_EQ(column.secondLine()->geometry(), QRect(0, 1, 100, 1));  // gap 0
  EXPECT_EQ(column.firstLine()->color().rgb() & 0xFFFFFF, 0x111111u);
  EXPECT_DOUBLE_EQ(column.firstLine()->strokeAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(column.secondLine()->strokeAlpha(), 0.3);

  // With isHorizontalLine true the two lines stand next to each other and the first fills the
  // height of 50.
  ShadowLine row;
  row.setStyleName("row");
  row.resize(10, 50);
  row.initialize();
  row.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(row.firstLine()->geometry().topLeft(), QPoint(0, 0));
  // QRect::right() is the last column inside the rectangle, so one more means that the lines touch
  // without a gap.
  EXPECT_EQ(row.secondLine()->geometry().left(), row.firstLine()->geometry().right() + 1);
  EXPECT_EQ(row.firstLine()->height(), 50);
}

// A form item skin with every part.
class PlainFormItemSkin : public Skin {
 protected:
  void createChildren() override {
    auto* error = new QLabel(this);
    // A limit of the skin's own, so that a style which is ignored can be told from one that was
    // applied.
    error->setMaximumWidth(500);
    addPart("errorTextDisplay", error);
    addPart("labelDisplay", new QLabel(this));
  }
};

TEST_F(SmallControlsTest, MobileFormItemLimitsItsErrorTextOnlyToAPositiveWidth) {
  struct Case {
    const char* rules;
    int maxWidth;
  };
  // Only 240 is taken over. Zero, a negative value and a missing style leave the skin's 500, since
  // a width of 0 would hide the text.
  const Case cases[] = {{"errorTextMaxWidth: 240;", 240}, {"errorTextMaxWidth: 0;", 500},
                        {"errorTextMaxWidth: -5;", 500}, {"", 500}};
  for (const Case& c : cases) {
    rules(QString("Mobile_FormItem { %1 }").arg(c.rules));
    Mobile_FormItem item;
    // Set before any skin exists, so the text has to be handed to the error part when the skin is
    // attached.
    item.setErrorString("Required");
    ASSERT_TRUE(item.attachSkin(new PlainFormItemSkin));
    auto* error = item.part<QLabel>("errorTextDisplay");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->maximumWidth(), c.maxWidth) << c.rules;
    EXPECT_EQ(error->text(), "Required");
  }
}

}  // namespace
