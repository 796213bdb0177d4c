#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/NativeTextField.h"
#include "platform/NativeTextFieldLayer.h"
#include "platform/RestrictPattern.h"
#include "platform/RuntimeInfo.h"

namespace {

class NativeTextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<QWidget>();
    stage->resize(400, 300);
    content = new QWidget(stage.get());
    content->setGeometry(stage->rect());
    stage->show();
    QApplication::setActiveWindow(stage.get());
  }
  void TearDown() override { NativeTextField::setReportsCompletion(true); }

  std::unique_ptr<QWidget> stage;
  QWidget* content = nullptr;
};

TEST_F(NativeTextFieldTest, FloatsAboveEverySiblingAndTakesInputOnlyWhereItLies) {
  NativeTextField field;
  field.setStage(stage.get());
  field.setViewPort(QRect(20, 30, 200, 40));
  NativeTextFieldLayer* layer = NativeTextFieldLayer::existingForStage(stage.get());
  ASSERT_NE(layer, nullptr);
  // One line high at the top of the view port: it reaches no lower than its line.
  const int line = field.editor()->fontMetrics().height() + 2;
  ASSERT_LT(line, 40);
  EXPECT_EQ(field.editor()->geometry(), QRect(20, 30, 200, line));
  EXPECT_EQ(stage->children().last(), layer);

  // A sibling added later, or raised, still lies beneath the layer.
  auto* alert = new QWidget(stage.get());
  alert->setGeometry(stage->rect());
  alert->show();
  EXPECT_EQ(stage->children().last(), layer);
  content->raise();
  EXPECT_EQ(stage->children().last(), layer);

  EXPECT_EQ(stage->childAt(30, 40), field.editor());
  EXPECT_EQ(stage->childAt(300, 200), content) << "the raised sibling, not the layer, lies there";

  field.setVisible(false);
  EXPECT_FALSE(layer->isVisible());
  EXPECT_EQ(stage->childAt(30, 40), content);
}

TEST_F(NativeTextFieldTest, ReportsCompletionAfterAttachingAndResizingButNotAfterAMove) {
  NativeTextField field;
  QSignalSpy completed(&field, &NativeTextField::complete);
  field.setViewPort(QRect(0, 0, 100, 30));
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.count(), 0) << "a detached field does not update";

  field.setStage(stage.get());
  EXPECT_EQ(completed.count(), 0) << "completion comes on a later turn of the event loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.count(), 1);

  field.setViewPort(QRect(10, 10, 100, 30));
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.count(), 1);
  field.setViewPort(QRect(10, 10, 120, 30));
  field.setViewPort(QRect(10, 10, 140, 30));
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.count(), 2) << "resizes before the report coalesce";

  NativeTextField::setReportsCompletion(false);
  field.setViewPort(QRect(10, 10, 160, 30));
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.count(), 2);
}

TEST_F(NativeTextFieldTest, RestrictionAndMaximumLengthApplyToWhatTheViewerTypes) {
  struct Case {
    bool multiline;
    const char* restrict;
    int maxChars;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {false, "0-9", 0, "a1b2c3", "123"},
      {false, "^0-9", 0, "a1b2c3", "abc"},
      {false, "", 4, "abcdef", "abcd"},
      {false, "A-Z", 3, "aBcDeFG", "BDF"},
      {true, "a-c\\-", 0, "abc-def", "abc-"},
      {true, "", 2, "xyz", "xy"},
  };
  for (const Case& c : cases) {
    NativeTextField field(c.multiline);
    field.setStage(stage.get());
    field.setViewPort(QRect(0, 0, 200, 60));
    field.setRestrict(QString::fromLatin1(c.restrict));
    field.setMaxChars(c.maxChars);
    field.assignFocus();
    QTest::keyClicks(field.editor(), QString::fromLatin1(c.typed));
    EXPECT_EQ(field.text(), QString::fromLatin1(c.expected)) << c.typed << " with " << c.restrict;
  }
}

TEST_F(NativeTextFieldTest, PasteIsCutToTheRoomLeftAndTextSetByTheApplicationIsNot) {
  NativeTextField field;
  field.setStage(stage.get());
  field.setViewPort(QRect(0, 0, 200, 30));
  field.setMaxChars(5);
  field.setRestrict(QStringLiteral("a-z"));
  field.setText(QStringLiteral("ABCDEFG"));
  EXPECT_EQ(field.text(), QStringLiteral("ABCDEFG"));

  field.setText(QStringLiteral("ab"));
  field.selectRange(2, 2);
  QApplication::clipboard()->setText(QStringLiteral("c1dxyz"));
  field.assignFocus();
  QTest::keySequence(field.editor(), QKeySequence::Paste);
  EXPECT_EQ(field.text(), QStringLiteral("abcdx"));
}

TEST_F(NativeTextFieldTest, ChangeIsReportedForTheViewersEditsOnly) {
  NativeTextField field;
  field.setStage(stage.get());
  field.setViewPort(QRect(0, 0, 200, 30));
  QSignalSpy changed(&field, &NativeTextField::textChanged);
  field.setText(QStringLiteral("set"));
  EXPECT_EQ(changed.count(), 0);
  field.assignFocus();
  QTest::keyClick(field.editor(), Qt::Key_X);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(NativeTextFieldTest, KeyNotificationsLetTheListenerPreventEnter) {
  for (bool multiline : {false, true}) {
    NativeTextField field(multiline);
    field.setStage(stage.get());
    field.setViewPort(QRect(0, 0, 200, 60));
    field.setText(QStringLiteral("ab"));
    field.selectRange(2, 2);
    bool prevent = true;
    QList<int> downs;
    QList<int> ups;
    QObject::connect(&field, &NativeTextField::keyDown, [&](NativeKeyEvent* e) {
      downs << e->keyCode;
      if (prevent && e->isEnter()) e->preventDefault();
    });
    QObject::connect(&field, &NativeTextField::keyUp, [&](NativeKeyEvent* e) { ups << e->keyCode; });
    field.assignFocus();
    QTest::keyClick(field.editor(), Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    prevent = false;
    QTest::keyClick(field.editor(), Qt::Key_Return);
    EXPECT_EQ(field.text(), multiline ? QStringLiteral("ab\n") : QStringLiteral("ab"));
    EXPECT_EQ(downs, (QList<int>{Qt::Key_Return, Qt::Key_Return}));
    EXPECT_EQ(ups, (QList<int>{Qt::Key_Return, Qt::Key_Return}));
  }
}

TEST_F(NativeTextFieldTest, KeyboardSettingsBecomeInputMethodHints) {
  NativeTextField field;
  struct Case {
    const char* type;
    Qt::InputMethodHint hint;
  };
  const Case cases[] = {{"number", Qt::ImhDigitsOnly},
                        {"email", Qt::ImhEmailCharactersOnly},
                        {"url", Qt::ImhUrlCharactersOnly},
                        {"phone", Qt::ImhDialableCharactersOnly},
                        {"decimalpad", Qt::ImhFormattedNumbersOnly}};
  for (const Case& c : cases) {
    field.setSoftKeyboardType(QString::fromLatin1(c.type));
    EXPECT_TRUE(field.editor()->inputMethodHints() & c.hint) << c.type;
  }
  field.setAutoCapitalize(QStringLiteral("none"));
  EXPECT_TRUE(field.editor()->inputMethodHints() & Qt::ImhNoAutoUppercase);
  field.setAutoCapitalize(QStringLiteral("sentence"));
  EXPECT_FALSE(field.editor()->inputMethodHints() & Qt::ImhNoAutoUppercase);
  field.setAutoCorrect(true);
  EXPECT_FALSE(field.editor()->inputMethodHints() & Qt::ImhNoPredictiveText);
  field.setDisplayAsPassword(true);
  EXPECT_TRUE(field.editor()->inputMethodHints() & Qt::ImhHiddenText);
  EXPECT_EQ(static_cast<QLineEdit*>(field.editor())->echoMode(), QLineEdit::Password);

  const std::pair<const char*, Qt::EnterKeyType> labels[] = {
      {"default", Qt::EnterKeyDefault}, {"done", Qt::EnterKeyDone}, {"go", Qt::EnterKeyGo},
      {"next", Qt::EnterKeyNext},       {"search", Qt::EnterKeySearch}};
  for (const auto& [label, type] : labels) {
    field.setReturnKeyLabel(QString::fromLatin1(label));
    EXPECT_EQ(field.editor()->inputMethodQuery(Qt::ImEnterKeyType).toInt(), static_cast<int>(type)) << label;
  }
}

TEST_F(NativeTextFieldTest, SelectionReadsAnchorAndActiveAndIsClampedToTheText) {
  for (bool multiline : {false, true}) {
    NativeTextField field(multiline);
    field.setText(QStringLiteral("abcdef"));
    field.selectRange(4, 1);
    EXPECT_EQ(field.selectionAnchorIndex(), 4);
    EXPECT_EQ(field.selectionActiveIndex(), 1);
    field.selectRange(2, 50);
    EXPECT_EQ(field.selectionAnchorIndex(), 2);
    EXPECT_EQ(field.selectionActiveIndex(), 6);
    field.selectRange(-3, 0);
    EXPECT_EQ(field.selectionAnchorIndex(), 0);
  }
}

TEST_F(NativeTextFieldTest, DrawsItsViewportIntoATransparentBitmap) {
  NativeTextField field;
  EXPECT_TRUE(field.drawViewPortToBitmap().isNull());
  field.setStage(stage.get());
  field.setViewPort(QRect(10, 10, 120, 30));
  field.setColor(0xFF0000);
  field.setFontSize(22);
  field.setText(QStringLiteral("MMMM"));
  const QImage picture = field.drawViewPortToBitmap();
  ASSERT_EQ(picture.size(), QSize(120, 30));
  EXPECT_EQ(qAlpha(picture.pixel(119, 29)), 0) << "unpainted pixels stay see-through";
  bool red = false;
  for (int x = 0; x < 60 && !red; ++x) {
    for (int y = 0; y < 30 && !red; ++y) {
      const QRgb p = picture.pixel(x, y);
      red = qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 100;
    }
  }
  EXPECT_TRUE(red) << "the text is drawn in the field's colour";
  field.setStage(nullptr);
  EXPECT_TRUE(field.drawViewPortToBitmap().isNull());
}

TEST_F(NativeTextFieldTest, FocusNotificationsAndDetachingWithTheStage) {
  NativeTextField field;
  field.setStage(stage.get());
  field.setViewPort(QRect(0, 0, 100, 30));
  int ins = 0;
  int outs = 0;
  QObject::connect(&field, &NativeTextField::focusIn, [&](NativeFocusEvent*) { ++ins; });
  QObject::connect(&field, &NativeTextField::focusOut, [&](NativeFocusEvent*) { ++outs; });
  field.assignFocus();
  EXPECT_TRUE(field.hasFocus());
  EXPECT_EQ(ins, 1);
  content->setFocusPolicy(Qt::StrongFocus);
  content->setFocus();
  EXPECT_EQ(outs, 1);

  stage.reset();
  EXPECT_EQ(field.stage(), nullptr);
  EXPECT_NE(field.editor(), nullptr) << "the field outlives its stage";
  field.setText(QStringLiteral("still usable"));
  EXPECT_EQ(field.text(), QStringLiteral("still usable"));
}

TEST(RestrictPatternTest, Patterns) {
  struct Case {
    const char* pattern;
    const char* allowed;
    const char* refused;
  };
  const Case cases[] = {
      {"", "aZ9-^ ", ""},
      {"0-9", "059", "a-^"},
      {"A-Z a-z", "Aqz ", "09-"},
      {"^0-9", "a-Z", "05"},
      {"a-z^m", "alz", "mA"},
      {"\\-\\^\\\\", "-^\\", "a"},
      {"z-a", "amz", "A"},
  };
  for (const Case& c : cases) {
    const RestrictPattern pattern(QString::fromLatin1(c.pattern));
    for (QChar ch : QString::fromLatin1(c.allowed)) EXPECT_TRUE(pattern.allows(ch)) << c.pattern << " " << ch.toLatin1();
    for (QChar ch : QString::fromLatin1(c.refused)) EXPECT_FALSE(pattern.allows(ch)) << c.pattern << " " << ch.toLatin1();
  }
}

TEST(RuntimeInfoTest, ALinuxDesktopReportsItsOwnPlatformCode) {
  EXPECT_TRUE(RuntimeInfo::versionString().startsWith(QLatin1String("LNX ")));
}

}  // namespace
