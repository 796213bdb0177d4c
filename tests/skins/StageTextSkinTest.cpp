/*
 * Tests a text input whose editable part is a native field floating above the widget tree, and the
 * skin that places and measures it, shows a prompt or an icon, and swaps the field for a picture
 * when the input is disabled. The chain runs from TextInput over its skin and textDisplay() to
 * stageText(), the native field; the tests set values on the input and read them at the far end.
 * Changes to layout, prompt and state are read after settle(). The pool of stage texts outlives a
 * single test, so the fixture clears it before and after each one.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/VectorIcon.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/StageTextPool.h"
#include "kit/TextInput.h"
#include "platform/NativeTextField.h"
#include "skins/Skin_MobileStageTextInput.h"
#include "kit/StageTextFixture.h"
#include "support/TestEnvironment.h"

namespace {

void settle() { settleStage(); }

// A form on an application root: one text input at (20, 40), 300 x 44,
// wearing the style sheet's skin.
class StageTextSkinTest : public ::testing::Test {
 protected:
  // The window grey 0xE0E0E0 differs from the skin's white, which the screenshot test needs to
  // tell a half transparent background from an opaque one. The window is activated because a Qt
  // widget reports focus only inside the active window.
  void SetUp() override {
    StageTextPool::clear();
    root = std::make_unique<ApplicationRoot>();
    root->resize(480, 320);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(0xE0E0E0));
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    input = makeInput(QRect(20, 40, 300, 44));
    root->show();
    QApplication::setActiveWindow(root.get());
    settle();
  }
  // The root goes first and takes its inputs along, so the pool is cleared when no input is left
  // to use it.
  void TearDown() override {
    root.reset();
    StageTextPool::clear();
  }

  // The root owns the new input. Its skin and field are to be read after a settle().
  TextInput* makeInput(const QRect& rect) {
    auto* made = new TextInput(root.get());
    made->setGeometry(rect);
    made->show();
    return made;
  }
  // Gives null when the input has no skin or wears one of another class.
  Skin_MobileStageTextInput* skinOf(TextInput* of) const { return qobject_cast<Skin_MobileStageTextInput*>(of->skin()); }
  // Needs an input that already has its skin and text display; neither pointer is tested here.
  NativeTextField* fieldOf(TextInput* of) const { return of->textDisplay()->stageText(); }
  void save(const QImage& image, const QString& name) const {
    QDir().mkpath(TestEnvironment::screenshotDir());
    image.save(TestEnvironment::screenshotDir() + QStringLiteral("/") + name);
  }

  FakeScheduler scheduler;
  std::unique_ptr<ApplicationRoot> root;
  // Owned by the root as its Qt parent, so it must not be deleted separately.
  TextInput* input = nullptr;
};

TEST_F(StageTextSkinTest, TheStyleSheetGivesTheMobileSkinWithItsTextDisplay) {
  Skin_MobileStageTextInput* skin = skinOf(input);
  ASSERT_NE(skin, nullptr) << input->skinError().toStdString();
  ExtendedStyleableStageText* display = input->textDisplay();
  ASSERT_NE(display, nullptr);
  // As a child of the skin the display has coordinates relative to it, which the layout checks
  // below build on.
  EXPECT_EQ(display->parentWidget(), skin);
  EXPECT_FALSE(display->multiline());
  EXPECT_TRUE(display->editable());
  // A corner of 12 and a border of 1 are the values that the density table in Measuring expects at
  // 160 DPI.
  EXPECT_EQ(skin->layoutCornerEllipseSize(), 12u);
  EXPECT_EQ(skin->layoutBorderSize(), 1u);
  EXPECT_TRUE(skin->borderShown());
  EXPECT_EQ(display->stageText()->fontSize(), 16) << "the host's font size reaches the field";
}

TEST_F(StageTextSkinTest, TheInputForwardsItsSettingsAndRelaysTheDisplaysEvents) {
  // Without a parent and a skin there is no field yet, so the input has to keep these settings and
  // hand them on when the skin arrives.
  auto* form = new TextInput;  // set up before it has a skin, as screens do
  form->setMaxChars(6);
  form->setRestrict(QStringLiteral("0-9"));
  form->setSoftKeyboardType(QStringLiteral("number"));
  form->setReturnKeyLabel(QStringLiteral("done"));
  form->setDisplayAsPassword(true);
  form->setText(QStringLiteral("12"));
  form->setParent(root.get());
  form->setGeometry(20, 120, 300, 44);
  form->show();
  settle();
  NativeTextField* field = fieldOf(form);
  EXPECT_EQ(field->maxChars(), 6);
  EXPECT_EQ(field->restrict(), QStringLiteral("0-9"));
  EXPECT_EQ(field->softKeyboardType(), QStringLiteral("number"));
  EXPECT_EQ(field->returnKeyLabel(), QStringLiteral("done"));
  EXPECT_TRUE(field->displayAsPassword());
  EXPECT_EQ(field->text(), QStringLiteral("12"));

  int changes = 0;
  int enters = 0;
  QObject::connect(form, &TextInput::change, [&] { ++changes; });
  QObject::connect(form, &TextInput::enter, [&] { ++enters; });
  form->setFocus();
  ASSERT_TRUE(field->hasFocus());
  // Puts the cursor behind "12", so that the typed keys are appended and nothing is replaced.
  field->selectRange(2, 2);
  // The letter is refused by the restriction to digits, 3, 4, 5 and 6 bring the text to its limit
  // of six characters, and 7 and 8 are dropped. Four keys alter the text, hence four change
  // signals.
  QTest::keyClicks(field->editor(), QStringLiteral("3a45678"));
  EXPECT_EQ(form->text(), QStringLiteral("123456"));
  EXPECT_EQ(changes, 4);
  QTest::keyClick(field->editor(), Qt::Key_Return);
  EXPECT_EQ(enters, 1);

  // The prompt state needs an empty text, so the digits typed above are removed first.
  form->setText(QString());
  form->setPrompt(QStringLiteral("PIN"));
  settle();
  EXPECT_EQ(form->skin()->currentState(), QStringLiteral("normalWithPrompt"));
  // The prompt passes a focus it receives to the field one frame later.
  QLabel* prompt = skinOf(form)->promptDisplay();
  ASSERT_NE(prompt, nullptr);
  prompt->setFocus();
  // Read before settle() on purpose of the order: the focus has reached the prompt but not yet the
  // field.
  EXPECT_FALSE(field->hasFocus());
  settle();
  EXPECT_TRUE(field->hasFocus());
  QTest::keyClicks(field->editor(), QStringLiteral("9"));
  settle();
  EXPECT_EQ(form->skin()->currentState(), QStringLiteral("normal")) << "typing hides the prompt";
}

// Counts the events its filter receives from a prompt label whose destructor
// has begun (no longer a QLabel by its dynamic type).
class DyingPromptRecorder : public Skin_MobileStageTextInput {
 public:
  // Rises above zero if the skin still filters the label's events when the QLabel part of it is
  // already destroyed.
  int fromDyingPrompt = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // While the base destructors run, the object's dynamic type is no longer QLabel, so the cast
    // gives null although the object name can still be read. Both conditions together pick out a
    // prompt that is being destroyed.
    if (watched->objectName() == QLatin1String("promptDisplay") && !qobject_cast<QLabel*>(watched))
      ++fromDyingPrompt;
    return Skin_MobileStageTextInput::eventFilter(watched, event);
  }
};

TEST_F(StageTextSkinTest, APromptThatGoesSendsNothingToTheSkinWhileItIsDestroyed) {
  auto* skin = new DyingPromptRecorder;
  // Replaces the skin from the style sheet with the recorder, before there is a prompt whose
  // events could be missed.
  ASSERT_TRUE(input->attachSkin(skin)) << input->skinError().toStdString();
  input->setPrompt(QStringLiteral("Search"));
  settle();
  // A QPointer becomes null by itself when the label is destroyed, so the check at the end does
  // not touch freed memory.
  QPointer<QLabel> prompt = skin->promptDisplay();
  ASSERT_NE(prompt, nullptr);
  prompt->setFocus();  // a focused label sends the most on its way out
  settle();
  input->setText(QStringLiteral("x"));
  settle();
  ASSERT_EQ(skin->currentState(), QStringLiteral("normal"));
  // Proves that the label was really destroyed; if it were merely hidden, the zero count below
  // would say nothing.
  EXPECT_TRUE(prompt.isNull());
  EXPECT_EQ(skin->fromDyingPrompt, 0);
}

TEST_F(StageTextSkinTest, LaysTheFieldInsideThePaddingsCentredOnItsPreferredHeight) {
  ExtendedStyleableStageText* display = input->textDisplay();
  const double preferred = display->preferredHeight();
  // Paddings 8, 8, 6, 6 from the style sheet: the inner box is 284 x 32.
  EXPECT_DOUBLE_EQ(display->x(), 8);
  // With a preferred height of 20, for example, the offset is round((32 - 20) / 2) + 6 = 12. The
  // preferred height moves the field but does not shrink it: its height stays 32.
  EXPECT_DOUBLE_EQ(display->y(), std::round((32 - preferred) / 2) + 6);
  EXPECT_DOUBLE_EQ(display->width(), 284);
  EXPECT_DOUBLE_EQ(display->height(), 32);
  // The display uses coordinates of the skin, the native field those of the root. The input stands
  // at x = 20, so the field begins at 28.
  const QPoint origin = input->mapTo(root.get(), QPoint(8, static_cast<int>(display->y())));
  EXPECT_EQ(fieldOf(input)->viewPort(), QRect(origin, QSize(284, 32)));
}

TEST_F(StageTextSkinTest, Measuring) {
  const double line = input->textDisplay()->preferredHeight();
  input->invalidateSize();
  input->validateNow();
  // One line of text plus the upper and lower padding of 6, rounded up to whole pixels.
  EXPECT_EQ(input->measuredSize(), QSize(300, static_cast<int>(std::ceil(6 + line + 6))))
      << "the default width at 160 DPI";
  input->setMaxChars(10);
  input->validateNow();
  // With a character limit the width follows from the count instead of the default. A line height
  // of 20 gives floor(18) * 10 + 16 = 196, where 16 is the left and right padding; max() keeps at
  // least one pixel per character.
  const int expectedWidth = static_cast<int>(std::floor(std::max(1.0, line - 2)) * 10 + 16);
  EXPECT_EQ(input->measuredSize().width(), expectedWidth);

  // One row per density. The last one, 213, has no values of its own and is expected to get those
  // of 160.
  const struct {
    int dpi;
    unsigned corner;
    int width;
    int height;
    unsigned border;
  } table[] = {{160, 12, 300, 33, 1}, {120, 6, 220, 25, 1}, {240, 12, 440, 50, 1}, {320, 24, 600, 66, 2},
               {480, 32, 880, 100, 2}, {640, 48, 1200, 132, 3}, {213, 12, 300, 33, 1}};
  for (const auto& row : table) {
    const auto v = ExtendedStageTextSkinBase::valuesForDensity(row.dpi);
    EXPECT_EQ(v.cornerEllipse, row.corner) << row.dpi;
    EXPECT_EQ(v.defaultWidth, row.width) << row.dpi;
    EXPECT_EQ(v.defaultHeight, row.height) << row.dpi;
    EXPECT_EQ(v.borderSize, row.border) << row.dpi;
  }
}

TEST_F(StageTextSkinTest, CornerRadiusAndIconPlacement) {
  struct Case {
    QVariant radius;
    unsigned corner;
  };
  // A number is used as the corner size directly, 0 included, while "round" gives 12, the same as
  // the default skin at this density.
  for (const Case& c : {Case{0, 0u}, Case{QStringLiteral("round"), 12u}, Case{20, 20u}}) {
    auto* other = new TextInput(root.get());
    other->setStyle(QStringLiteral("layoutCornerRadius"), c.radius);
    other->setGeometry(20, 200, 300, 44);
    other->show();
    settle();
    EXPECT_EQ(skinOf(other)->layoutCornerEllipseSize(), c.corner) << c.radius.toString().toStdString();
    delete other;
  }

  for (const char* placement : {"left", "right"}) {
    auto* withIcon = new TextInput(root.get());
    // The file need not exist: the icon's box follows from height and ratio, 24 * 1.5 = 36, and
    // the instance is expected all the same.
    withIcon->setStyle(QStringLiteral("icon"), QStringLiteral(":/icons/missing-but-named.svg"));
    withIcon->setStyle(QStringLiteral("iconHeight"), 24);
    withIcon->setStyle(QStringLiteral("iconRatio"), 1.5);
    withIcon->setStyle(QStringLiteral("iconPlacement"), QString::fromLatin1(placement));
    withIcon->setGeometry(20, 200, 300, 44);
    withIcon->show();
    settle();
    Skin_MobileStageTextInput* skin = skinOf(withIcon);
    ASSERT_NE(skin->iconInstance(), nullptr);
    ExtendedStyleableStageText* display = withIcon->textDisplay();
    // Icon 36 x 24 at y = (44 - 24) / 2; the field narrows by the icon and the gap 6.
    EXPECT_EQ(skin->iconInstance()->geometry().size(), QSize(36, 24));
    EXPECT_EQ(skin->iconInstance()->y(), 10);
    // 300 less the two paddings of 8, the icon's 36 and the gap of 6 leaves 242 for the field, on
    // whichever side the icon stands.
    EXPECT_DOUBLE_EQ(display->width(), 300 - 16 - 36 - 6);
    if (QLatin1String(placement) == QLatin1String("right")) {
      EXPECT_DOUBLE_EQ(display->x(), 8);
      // The field spans 8 to 250 and the icon starts right there, ending at 286. On this side the
      // gap of 6 lies between the icon and the right padding.
      EXPECT_EQ(skin->iconInstance()->x(), 300 - 8 - 36 - 6);
    } else {
      EXPECT_EQ(skin->iconInstance()->x(), 8);
      // Here the icon spans 8 to 44 and the gap separates it from the field, which runs from 50 to
      // 292.
      EXPECT_DOUBLE_EQ(display->x(), 8 + 6 + 36);
    }
    delete withIcon;
  }
}

// Frozen means three things at once: a picture stands in the display, the native field has left
// its stage, and the field is invisible. The second half shows that a disabled input with a prompt
// changes its state name but keeps its field on the stage.
TEST_F(StageTextSkinTest, DisablingAnInputWithTextFreezesItsFieldAndAPromptDoesNot) {
  input->setText(QStringLiteral("user@example.org"));
  settle();
  ExtendedStyleableStageText* display = input->textDisplay();
  input->setEnabled(false);
  settle();
  EXPECT_EQ(input->skin()->currentState(), QStringLiteral("disabled"));
  EXPECT_DOUBLE_EQ(input->skin()->alpha(), 0.5);
  ASSERT_NE(display->proxyImage(), nullptr);
  EXPECT_TRUE(display->showProxyImage());
  EXPECT_EQ(display->stageText()->stage(), nullptr);
  EXPECT_FALSE(display->stageText()->visible());

  // A new layout while disabled (the window resized under an alert) runs the
  // form check; the frozen field's picture stays, or the input would be blank.
  input->setGeometry(20, 40, 320, 44);
  settle();
  EXPECT_TRUE(display->showProxyImage());
  EXPECT_NE(display->proxyImage(), nullptr);

  input->setEnabled(true);
  settle();
  EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normal"));
  EXPECT_DOUBLE_EQ(input->skin()->alpha(), 1.0);
  // Enabling has to put the field back on the same root, or the input would stay without an
  // editor.
  EXPECT_EQ(display->stageText()->stage(), root.get());
  EXPECT_TRUE(display->stageText()->visible());

  auto* empty = makeInput(QRect(20, 120, 300, 44));
  empty->setPrompt(QStringLiteral("E-mail"));
  settle();
  EXPECT_EQ(empty->skin()->currentState(), QStringLiteral("normalWithPrompt"));
  empty->setEnabled(false);
  settle();
  EXPECT_EQ(empty->skin()->currentState(), QStringLiteral("disabledWithPrompt"));
  EXPECT_EQ(empty->textDisplay()->proxyImage(), nullptr);
  EXPECT_EQ(fieldOf(empty)->stage(), root.get()) << "not frozen with the prompt shown";
}

TEST_F(StageTextSkinTest, AFieldOverAnAlertNeverShowsThroughWhileTheScreenDisablesItsInputs) {
  input->setText(QStringLiteral("secret words"));
  settle();
  // An alert is an ordinary child at the top depth; the native layer still
  // lies above it.
  auto* alert = new QLabel;
  alert->setAutoFillBackground(true);
  QPalette palette = alert->palette();
  palette.setColor(QPalette::Window, QColor(0x2040C0));
  alert->setPalette(palette);
  root->layers()->addLayer(alert, LayerHost::AlertDepth);
  settle();
  const QRect viewPort = fieldOf(input)->viewPort();
  const QPoint inField = viewPort.center();
  // childAt() returns the topmost widget at a point, so it tells whether the field or the alert is
  // on top. This first check sets the baseline that gives the later one its meaning.
  EXPECT_EQ(root->childAt(inField), fieldOf(input)->editor()) << "left alone, the field floats over the alert";

  input->setEnabled(false);  // what a screen does while its alert shows
  settle();
  EXPECT_NE(root->childAt(inField), fieldOf(input)->editor());
  const QImage shot = root->grab().toImage();
  save(shot, QStringLiteral("textinput-under-alert.png"));
  // The centre and two opposite corners, moved in by 2 pixels to stay clear of the edge.
  for (const QPoint& p : {inField, viewPort.topLeft() + QPoint(2, 2), viewPort.bottomRight() - QPoint(2, 2)}) {
    // The mask drops the alpha byte, so the pixel is compared with the alert's plain blue.
    EXPECT_EQ(shot.pixelColor(p).rgb() & 0xFFFFFF, 0x2040C0u) << p.x() << "," << p.y();
  }
}

TEST_F(StageTextSkinTest, UnderTheModalAlertTheFieldIsFrozenAndComesBackWhenItCloses) {
  // A form's input in the middle of the window, where the alert's box lies.
  input->setGeometry(90, 138, 300, 44);
  input->setText(QStringLiteral("viewer@example.org"));
  settle();
  // What a screen with a form does: disable its inputs while its alert shows
  // and enable them again in the alert's close function.
  input->setEnabled(false);
  bool closed = false;
  // The close function runs later, from CustomAlert::cancel() below, and enabling the input there
  // is what brings the field back.
  CustomAlert::show(QStringLiteral("Please enter a valid e-mail address."), CustomAlert::TITLE_WARNING, {},
                    [&](const CustomAlertEvent&) {
                      closed = true;
                      input->setEnabled(true);
                    });
  settle();
  CustomAlert_View* alert = CustomAlert::view();
  ASSERT_NE(alert, nullptr);
  // The view port is still read from the frozen field: it keeps the rectangle where the text would
  // shine through.
  const QRect viewPort = fieldOf(input)->viewPort();
  EXPECT_EQ(fieldOf(input)->stage(), nullptr);
  EXPECT_FALSE(fieldOf(input)->visible());

  const QImage shot = root->grab().toImage();
  save(shot, QStringLiteral("textinput-under-custom-alert.png"));
  // The alert's opaque box.
  auto* box = alert->findChild<QWidget*>(QStringLiteral("contentWrapper"));
  ASSERT_NE(box, nullptr);
  // The box grabbed by itself is the reference; any difference from the full screenshot comes from
  // something drawn over it.
  const QImage alone = box->grab().toImage();
  const QRect boxRect(box->mapTo(root.get(), QPoint(0, 0)), box->size());
  int compared = 0;
  // Samples a grid instead of every pixel. A field of 284 x 32 gives at most 41 * 7 = 287 points.
  for (int x = viewPort.left(); x <= viewPort.right(); x += 7) {
    for (int y = viewPort.top(); y <= viewPort.bottom(); y += 5) {
      // Leaves out a rim of 6 pixels, so points on the edge of the box are not compared.
      if (!boxRect.adjusted(6, 6, -6, -6).contains(x, y)) continue;
      const QPoint inBox = QPoint(x, y) - boxRect.topLeft();
      ++compared;
      EXPECT_EQ(shot.pixel(x, y), alone.pixel(inBox)) << "the field shows through at " << x << "," << y;
    }
  }
  // Fails if the box and the field hardly overlap, since the loop would then have compared next to
  // nothing.
  EXPECT_GT(compared, 20) << "the alert's opaque box covers the field";

  CustomAlert::cancel();
  settle();
  EXPECT_TRUE(closed);
  EXPECT_EQ(fieldOf(input)->stage(), root.get());
  EXPECT_TRUE(fieldOf(input)->visible());
}

TEST_F(StageTextSkinTest, ScreenshotsFocusedFrozenAndWithPrompt) {
  input->setText(QStringLiteral("viewer@example.org"));
  auto* prompted = makeInput(QRect(20, 120, 300, 44));
  prompted->setPrompt(QStringLiteral("Password"));
  auto* frozen = makeInput(QRect(20, 200, 300, 44));
  frozen->setText(QStringLiteral("frozen text"));
  settle();
  input->setFocus();
  frozen->setEnabled(false);
  settle();

  EXPECT_TRUE(fieldOf(input)->hasFocus());
  const QImage shot = root->grab().toImage();
  save(shot, QStringLiteral("textinput-focused-frozen-prompt.png"));
  ASSERT_EQ(shot.size(), QSize(480, 320));

  // Focused: the field lies on its display, inside the input's paddings.
  const QRect focusedField = fieldOf(input)->viewPort();
  // The input's x of 20 plus the left padding of 8.
  EXPECT_EQ(focusedField.x(), 28);
  EXPECT_EQ(focusedField.width(), 284);
  const double preferred = input->textDisplay()->preferredHeight();
  EXPECT_EQ(focusedField.y(), 40 + 6 + static_cast<int>(std::round((32 - preferred) / 2)));
  EXPECT_EQ(focusedField.height(), 32);
  bool dark = false;
  // Searches the first 80 columns for a single dark pixel and stops both loops as soon as one is
  // found.
  for (int x = focusedField.left(); x < focusedField.left() + 80 && !dark; ++x)
    for (int y = focusedField.top(); y <= focusedField.bottom() && !dark; ++y) dark = qGray(shot.pixel(x, y)) < 100;
  EXPECT_TRUE(dark) << "the typed text is drawn in the field";

  // With prompt: the prompt stands where the field is, the field floats above it.
  QLabel* prompt = skinOf(prompted)->promptDisplay();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->text(), QStringLiteral("Password"));
  EXPECT_EQ(prompt->x(), 8);
  EXPECT_EQ(prompt->width(), 284);
  EXPECT_TRUE(fieldOf(prompted)->visible());

  // Frozen: the picture covers the display's rectangle, the field is gone.
  ExtendedStyleableStageText* frozenDisplay = frozen->textDisplay();
  ASSERT_NE(frozenDisplay->proxyImage(), nullptr);
  EXPECT_EQ(frozenDisplay->proxyImage()->geometry(), QRect(0, 0, 284, 32));
  EXPECT_EQ(fieldOf(frozen)->stage(), nullptr);
  const QPoint frozenCorner = frozenDisplay->mapTo(root.get(), QPoint(0, 0));
  EXPECT_EQ(frozenCorner, QPoint(28, 200 + static_cast<int>(frozenDisplay->y())));
  // The skin is drawn at half alpha: its white background over the grey window.
  const QRgb frozenBackground = shot.pixel(frozenCorner.x() + 270, frozenCorner.y() + 2);
  EXPECT_GT(qGray(frozenBackground), 0xE0);
  EXPECT_LT(qGray(frozenBackground), 0xFF);
  // The unfrozen input's opaque background (contentBackgroundAlpha unset).
  EXPECT_EQ(shot.pixel(300, 44) & 0xFFFFFF, 0xFFFFFFu);
}

// The darkest pixel and the rows holding ink (gray < 128) within rect.
struct Ink {
  int darkest = 255;
  // Rows in the coordinates of the screenshot. Both stay -1 when no pixel is below 128, so test
  // top before using either.
  int top = -1;
  int bottom = -1;
};
// Rows are visited from top to bottom, so the first with ink fixes the top and the last one seen
// remains as the bottom. The darkest value is taken before the ink test, so a text too pale to
// count as ink still shows up in it.
Ink inkIn(const QImage& shot, const QRect& rect) {
  Ink ink;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const int gray = qGray(shot.pixel(x, y));
      ink.darkest = std::min(ink.darkest, gray);
      if (gray >= 128) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  return ink;
}

TEST_F(StageTextSkinTest, TypedTextSitsInTheInputsMiddleAndAPromptIsDimmer) {
  input->setText(QStringLiteral("HHxxgg"));
  auto* prompted = makeInput(QRect(20, 120, 300, 44));
  prompted->setPrompt(QStringLiteral("HHxxgg"));
  settle();
  const QImage shot = root->grab().toImage();
  save(shot, QStringLiteral("textinput-text-and-prompt.png"));

  // The input spans rows 40 to 83: the text's ink is centred on row 62.
  const Ink typed = inkIn(shot, QRect(28, 41, 120, 42));
  ASSERT_GE(typed.top, 0) << "no typed text drawn";
  EXPECT_NEAR((typed.top + typed.bottom) / 2.0, 62, 3);
  // The field itself ends inside the input.
  QWidget* editor = fieldOf(input)->editor();
  // The input ends at 40 + 44 = 84, and the lower padding of 6 has to stay free.
  EXPECT_LE(editor->mapTo(root.get(), QPoint(0, editor->height())).y(), 84 - 6);

  // The prompt, the same text, stands at the same height and is drawn dimmer.
  const Ink prompt = inkIn(shot, QRect(28, 121, 120, 42));
  // Tests the darkest value instead of the rows, because a dim prompt may have no pixel below 128.
  ASSERT_LT(prompt.darkest, 255) << "no prompt drawn";
  EXPECT_GT(prompt.darkest, typed.darkest + 40);
  // The prompted input stands 80 pixels lower, so that much is subtracted before the centres are
  // compared. Without ink there are no rows to compare and the check is skipped.
  if (prompt.top >= 0) { EXPECT_NEAR((prompt.top + prompt.bottom) / 2.0 - 80, (typed.top + typed.bottom) / 2.0, 3); }
}

}  // namespace
