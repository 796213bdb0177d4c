/*
 * Tests the text input whose text lives in a native field laid over the component. The fixture
 * supplies a settled input on a shown root, and the tests change the component and read the field,
 * or type into the field's editor and read the component. Some changes reach the field
 * immediately, while geometry, enabling and visibility need a commit or a later frame, which
 * settle() runs. Fields come from a shared pool, so leaving the screen gives the field back and
 * returning may bring the same one or another. Platform flags and completion reporting are
 * process-wide; the fixture resets them after a test.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "StageTextFixture.h"

namespace {

using StageTextInputTest = StageTextFixture;

// The field is placed in the root's coordinates: the group at (40, 50) plus the input at (10, 20)
// gives (50, 70).
TEST_F(StageTextInputTest, StandsOnTopOfItsComponentInDevicePixels) {
  ASSERT_NE(field(), nullptr);
  EXPECT_EQ(field()->stage(), root.get());
  EXPECT_EQ(field()->viewPort(), QRect(50, 70, 200, 30));
  EXPECT_TRUE(fieldShows());

  group->move(60, 50);
  settle();
  EXPECT_EQ(field()->viewPort(), QRect(70, 70, 200, 30)) << "an ancestor's move reaches the field";
  input->move(10.5, 20.25);
  input->setActualSize(100.2, 29.5);
  settle();
  // Horizontally 60 + 10.5 = 70.5 becomes 70 and vertically 50 + 20.25 = 70.25 becomes 70. The
  // size 100.2 x 29.5 grows to 101 x 30, so no part of the text area is cut off.
  EXPECT_EQ(field()->viewPort(), QRect(70, 70, 101, 30)) << "floor of the corner, ceiling of the size";
}

// The spy runs through the whole test, so the expected counts add up: one change for each
// assignment that really alters the text, and one for each typed character.
TEST_F(StageTextInputTest, TextRules) {
  QSignalSpy changes(input, &ExtendedStyleableStageText::change);
  input->setText(QString());
  EXPECT_EQ(changes.count(), 0) << "null reads as the empty text it already has";

  input->setText(QStringLiteral("abcdef"));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(field()->text(), QStringLiteral("abcdef"));
  input->setText(QStringLiteral("abcdef"));
  EXPECT_EQ(changes.count(), 1) << "the current text dispatches nothing";

  input->selectRange(1, 4);
  input->setText(QStringLiteral("uvwxyz"));
  EXPECT_EQ(input->selectionAnchorPosition(), 1) << "the selection indices survive the replacement";
  EXPECT_EQ(input->selectionActivePosition(), 4);
  // The selection still covers 1 to 4 while the new text has only two characters, so restoring it
  // must cope with an end beyond the text.
  input->setText(QStringLiteral("ab"));
  EXPECT_EQ(field()->text(), QStringLiteral("ab")) << "a range beyond the shorter text does not fail";

  input->setText(QString());
  EXPECT_EQ(input->text(), QString());
  // The four changes are "abcdef", "uvwxyz", "ab" and the clearing.
  EXPECT_EQ(changes.count(), 4);

  // The viewer's typing reaches the stored copy with "change".
  field()->assignFocus();
  QTest::keyClicks(field()->editor(), QStringLiteral("hi"));
  EXPECT_EQ(input->text(), QStringLiteral("hi"));
  // Two keys add two changes to the four before them.
  EXPECT_EQ(changes.count(), 6);
}

// An insertion replaces the selected range, whichever end is the anchor, and leaves the caret
// behind the new text. With anchor 4 and active 1 in "abcdef", "bcd" goes, "X" takes its place and
// the caret stands at 2. Appending ignores the selection and puts the caret at the end.
TEST_F(StageTextInputTest, InsertionAndAppending) {
  struct Case {
    const char* name;
    const char* text;
    int anchor;
    int active;
    bool append;
    const char* given;
    const char* expected;
    int caret;
  };
  const Case cases[] = {
      {"insert over a selection", "hello world", 6, 11, false, "there", "hello there", 11},
      {"insert over a backwards selection", "hello world", 11, 6, false, "you", "hello you", 9},
      {"insert over a selection in the middle", "abcdef", 4, 1, false, "X", "aXef", 2},
      {"insert at the caret", "abcd", 2, 2, false, "XY", "abXYcd", 4},
      {"insert at the start", "abcd", 0, 0, false, "X", "Xabcd", 1},
      {"insert into an empty field", "", 0, 0, false, "new", "new", 3},
      {"append", "abc", 1, 1, true, "def", "abcdef", 6},
      {"append to an empty field", "", 0, 0, true, "x", "x", 1},
  };
  for (const Case& c : cases) {
    input->setText(QString::fromLatin1(c.text));
    input->selectRange(c.anchor, c.active);
    // Created after the text and selection are prepared, so that only the insertion or the append
    // is counted. It must be a single change, even where text is both removed and added.
    QSignalSpy changes(input, &ExtendedStyleableStageText::change);
    if (c.append) input->appendText(QString::fromLatin1(c.given));
    else input->insertText(QString::fromLatin1(c.given));
    EXPECT_EQ(input->text(), QString::fromLatin1(c.expected)) << c.name;
    EXPECT_EQ(field()->text(), QString::fromLatin1(c.expected)) << c.name;
    EXPECT_EQ(input->selectionAnchorPosition(), c.caret) << c.name;
    EXPECT_EQ(input->selectionActivePosition(), c.caret) << c.name;
    EXPECT_EQ(changes.count(), 1) << c.name;
  }
  input->setText(QStringLiteral("same"));
  QSignalSpy changes(input, &ExtendedStyleableStageText::change);
  // Empty additions are no change: the text stays and nothing is dispatched.
  input->appendText(QString());
  input->insertText(QString());
  EXPECT_EQ(input->text(), QStringLiteral("same"));
  EXPECT_EQ(changes.count(), 0);
}

// These setters act on the field at once, without a settle() in between.
TEST_F(StageTextInputTest, RestrictionMaximumAndPasswordReachTheField) {
  input->setRestrict(QStringLiteral("0-9"));
  input->setMaxChars(4);
  input->setDisplayAsPassword(true);
  input->setSoftKeyboardType(QStringLiteral("number"));
  EXPECT_EQ(field()->restrict(), QStringLiteral("0-9"));
  EXPECT_EQ(field()->maxChars(), 4);
  EXPECT_TRUE(field()->displayAsPassword());
  EXPECT_EQ(static_cast<QLineEdit*>(field()->editor())->echoMode(), QLineEdit::Password);
  input->setFocus();
  QTest::keyClicks(field()->editor(), QStringLiteral("1a2b3c4d5"));
  // The restriction drops the letters, leaving 1, 2, 3, 4 and 5, and the maximum of 4 then refuses
  // the last digit.
  EXPECT_EQ(input->text(), QStringLiteral("1234"));

  struct Restrict {
    const char* pattern;
    const char* typed;
    const char* expected;
  };
  // A leading ^ turns the list into characters to refuse, so "^ " removes spaces. Without it only
  // the listed characters pass, which drops the "!" from the address. An empty pattern lets all
  // the typed characters through.
  const Restrict table[] = {{"^ ", "a b c", "abc"}, {"a-zA-Z@.", "Me@x.org!", "Me@x.org"}, {"", "any 1!", "any 1!"}};
  // 0 lifts the limit; with the 4 from above, the longer results in the table could not be
  // reached.
  input->setMaxChars(0);
  for (const Restrict& r : table) {
    input->setText(QString());
    input->setRestrict(QString::fromLatin1(r.pattern));
    QTest::keyClicks(field()->editor(), QString::fromLatin1(r.typed));
    EXPECT_EQ(input->text(), QString::fromLatin1(r.expected)) << r.pattern;
  }
}

// A single-line input reports enter before the keyDown that caused it. Off the desktop it also
// prevents the key's default, so the line edit never emits returnPressed. Ordinary keys give only
// down and up.
TEST_F(StageTextInputTest, EnterOnlyWhenSingleLineAndItsDefaultKeptFromTheFieldOffTheDesktop) {
  QStringList order;
  QObject::connect(input, &ExtendedStyleableStageText::enter, [&] { order << QStringLiteral("enter"); });
  QObject::connect(input, &ExtendedStyleableStageText::keyDown, [&](NativeKeyEvent*) { order << QStringLiteral("down"); });
  QObject::connect(input, &ExtendedStyleableStageText::keyUp, [&](NativeKeyEvent*) { order << QStringLiteral("up"); });
  auto* edit = static_cast<QLineEdit*>(field()->editor());
  QSignalSpy returned(edit, &QLineEdit::returnPressed);
  input->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  // The soft keyboard's Next.
  QKeyEvent nextDown(QEvent::KeyPress, Qt::Key_Go, Qt::NoModifier);
  // The event is built by hand and sent straight to the editor. Key_Go must count as Enter just as
  // Key_Return does, which is why the order list holds the same three entries twice.
  QKeyEvent nextUp(QEvent::KeyRelease, Qt::Key_Go, Qt::NoModifier);
  QApplication::sendEvent(edit, &nextDown);
  QApplication::sendEvent(edit, &nextUp);
  EXPECT_EQ(order, (QStringList{"enter", "down", "up", "enter", "down", "up"}));
  ASSERT_FALSE(ExtendedStyleableStageText::isDesktop()) << "a Linux desktop is not a desktop here";
  ASSERT_FALSE(ExtendedStyleableStageText::isAndroid());
  EXPECT_EQ(returned.count(), 0) << "the field's own Enter action is prevented";
  order.clear();
  QTest::keyClick(edit, Qt::Key_A);
  EXPECT_EQ(order, (QStringList{"down", "up"}));

  // A multi-line field needs the default action to insert its line break, so here keyDown is
  // reported but enter is not, and the text gains "\n".
  auto* multi = new ExtendedStyleableStageText(true, group);
  multi->setActualSize(200, 60);
  multi->show();
  settle();
  QSignalSpy enters(multi, &ExtendedStyleableStageText::enter);
  QSignalSpy downs(multi, &ExtendedStyleableStageText::keyDown);
  multi->setText(QStringLiteral("a"));
  // Puts the caret behind the "a", so that the line break lands at the end.
  multi->selectRange(1, 1);
  multi->setFocus();
  QTest::keyClick(multi->stageText()->editor(), Qt::Key_Return);
  EXPECT_EQ(enters.count(), 0);
  EXPECT_EQ(downs.count(), 1);
  EXPECT_EQ(multi->text(), QStringLiteral("a\n")) << "a multi-line field keeps its Enter";
}

// With the flags read as Windows, one key press gives both the component's enter and the line
// edit's own returnPressed. The flags are static, and the fixture's TearDown reads the real ones
// again.
TEST_F(StageTextInputTest, OnADesktopEnterKeepsItsDefault) {
  ExtendedStyleableStageText::readPlatformFlags(QStringLiteral("WIN 6,4,2,0"), QStringLiteral("Windows 10"));
  auto* edit = static_cast<QLineEdit*>(field()->editor());
  QSignalSpy returned(edit, &QLineEdit::returnPressed);
  QSignalSpy enters(input, &ExtendedStyleableStageText::enter);
  input->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(enters.count(), 1);
  EXPECT_EQ(returned.count(), 1);
}

TEST_F(StageTextInputTest, Readbacks) {
  // Callables, not pointers to member functions: gcc's UndefinedBehaviorSanitizer
  // reports a call through a pointer to member of the fixture's member as
  // a member access of the wrong type; clang's finds nothing there.
  using Text = ExtendedStyleableStageText;
  // Pairs a setter and a getter with the text that a null value must read back as.
  struct Case {
    std::function<void(Text*, const QString&)> set;
    std::function<QString(const Text*)> get;
    const char* empty;
  };
  const Case cases[] = {
      {[](Text* t, const QString& v) { t->setAutoCapitalize(v); }, [](const Text* t) { return t->autoCapitalize(); },
       "none"},
      {[](Text* t, const QString& v) { t->setReturnKeyLabel(v); }, [](const Text* t) { return t->returnKeyLabel(); },
       "default"},
      {[](Text* t, const QString& v) { t->setSoftKeyboardType(v); },
       [](const Text* t) { return t->softKeyboardType(); }, "default"},
  };
  for (const Case& c : cases) {
    c.set(input, QStringLiteral("search"));
    EXPECT_EQ(c.get(input), QStringLiteral("search"));
    c.set(input, QString());
    EXPECT_EQ(c.get(input), QString::fromLatin1(c.empty));
  }
  input->setAutoCorrect(false);
  EXPECT_FALSE(field()->autoCorrect());

  // Has no parent and never gets onto a stage, so these values come from the component's own
  // state. It is destroyed at the end of the test, before the fixture takes the root down.
  ExtendedStyleableStageText fresh;
  EXPECT_EQ(fresh.width(), 0);
  EXPECT_EQ(fresh.height(), 0);
  EXPECT_EQ(fresh.x(), 0);
  EXPECT_TRUE(fresh.autoCorrect()) << "the component gives its field auto-correction";
  // A negative width is raised to 0, while the valid height beside it is still taken.
  fresh.setActualSize(-5, 10);
  EXPECT_EQ(fresh.width(), 0);
  EXPECT_EQ(fresh.height(), 10);
  // Scroll positions, multi-line mode and selectability cannot be changed through these setters:
  // the calls are accepted, and the getters go on answering with fixed values.
  fresh.setHorizontalScrollPosition(40);
  fresh.setVerticalScrollPosition(40);
  fresh.setMultiline(true);
  fresh.setSelectable(false);
  EXPECT_EQ(fresh.horizontalScrollPosition(), 0);
  EXPECT_EQ(fresh.verticalScrollPosition(), 0);
  EXPECT_FALSE(fresh.multiline());
  EXPECT_TRUE(fresh.selectable());
  EXPECT_FALSE(fresh.isTruncated());
  EXPECT_EQ(fresh.lineBreak(), QStringLiteral("toFit"));
}

// The plain measurements are taken first because the platform flags apply to all inputs from the
// moment they are read. On Android the height and the baseline grow by the factor 1.15 while the
// width stays as it is.
TEST_F(StageTextInputTest, MeasuresWithTheAndroidFactorOnlyOnAndroid) {
  input->setStyle(QStringLiteral("fontSize"), 20);
  input->setText(QStringLiteral("Wide text"));
  const QSizeF plain = input->measureText();
  const double baseline = input->baselinePosition();
  EXPECT_GT(plain.width(), 0);

  ExtendedStyleableStageText::readPlatformFlags(QStringLiteral("AND 6,4,2,0"), QStringLiteral("Linux 5.10"));
  ASSERT_TRUE(ExtendedStyleableStageText::isAndroid());
  const QSizeF android = input->measureText();
  EXPECT_DOUBLE_EQ(android.width(), plain.width());
  EXPECT_DOUBLE_EQ(android.height(), plain.height() * 1.15);
  EXPECT_DOUBLE_EQ(input->baselinePosition(), baseline * 1.15);
}

// setStyle() only stores the value, and the field keeps its old look until commitStyles() runs.
// Logical alignments are resolved by direction: "end" is right in left-to-right text, and "start"
// is right once layoutDirection is rtl.
TEST_F(StageTextInputTest, StylesReachTheFieldOnlyThroughCommitStyles) {
  input->setStyle(QStringLiteral("fontSize"), 26);
  input->setStyle(QStringLiteral("color"), 0x336699);
  input->setStyle(QStringLiteral("textAlign"), QStringLiteral("end"));
  // Copied by value, so the comparisons below do not depend on the shared defaults staying as they
  // are.
  const auto defaults = *ExtendedStyleableStageText::defaultStyles();
  EXPECT_EQ(field()->fontSize(), defaults.fontSize) << "no commit is requested by a style change";
  input->commitStyles();
  EXPECT_EQ(field()->fontSize(), 26);
  EXPECT_EQ(field()->color(), 0x336699u);
  EXPECT_EQ(field()->textAlign(), QStringLiteral("right"));
  input->setStyle(QStringLiteral("layoutDirection"), QStringLiteral("rtl"));
  input->setStyle(QStringLiteral("textAlign"), QStringLiteral("start"));
  input->commitStyles();
  EXPECT_EQ(field()->textAlign(), QStringLiteral("right"));
  input->setStyle(QStringLiteral("color"), QVariant());
  input->commitStyles();
  EXPECT_EQ(field()->color(), defaults.color) << "an unset style takes the first field's value";
}

// Disabling the group is enough: the input's effective state takes its ancestors into account, and
// the field becomes read-only and refuses the focus.
TEST_F(StageTextInputTest, NoTypingWhileAnAncestorIsDisabled) {
  group->setEnabled(false);
  settle();
  EXPECT_FALSE(input->effectiveEnabled());
  EXPECT_FALSE(field()->editable());
  input->setFocus();
  EXPECT_FALSE(field()->hasFocus());
  // The qualified call runs QWidget's own setFocus() instead of the component's, and so covers the
  // path by which Qt hands out focus.
  input->QWidget::setFocus();
  EXPECT_FALSE(field()->hasFocus()) << "the framework's focus does not reach the field either";
  // The keys go directly to the editor, so this checks that the field itself refuses them and not
  // merely that it lacks the focus.
  QTest::keyClicks(field()->editor(), QStringLiteral("abc"));
  EXPECT_EQ(input->text(), QString());

  group->setEnabled(true);
  settle();
  EXPECT_TRUE(field()->editable());
  input->setFocus();
  EXPECT_TRUE(field()->hasFocus());
  EXPECT_EQ(ExtendedStyleableStageText::focusedStageText(), field());
  QTest::keyClicks(field()->editor(), QStringLiteral("abc"));
  EXPECT_EQ(input->text(), QStringLiteral("abc"));

  // Its own editable flag makes the field read-only too, even though the ancestors are enabled
  // again.
  input->setEditable(false);
  settle();
  EXPECT_FALSE(field()->editable());
}

// Giving Qt's focus to the component passes it on to the native field and records that field as
// the focused one.
TEST_F(StageTextInputTest, TheFrameworksFocusReachesTheFieldAndLeavingForgetsIt) {
  input->QWidget::setFocus();
  EXPECT_TRUE(field()->hasFocus());
  EXPECT_EQ(ExtendedStyleableStageText::focusedStageText(), field());

  // Another window takes the activation: the field loses the focus, and its
  // window must not hand it back by itself when it is active again.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  EXPECT_FALSE(field()->hasFocus());
  EXPECT_EQ(ExtendedStyleableStageText::focusedStageText(), nullptr);
  // A Qt window remembers its last focus widget and gives it the focus again on activation. Unless
  // that memory is cleared, returning to the window would silently reopen the field for typing.
  EXPECT_NE(root->focusWidget(), field()->editor()) << "the window no longer remembers the field";
  QApplication::setActiveWindow(root.get());
  EXPECT_FALSE(field()->hasFocus());
}

// A hidden field cannot take the focus, so the request is kept as pending. It is carried out when
// the field shows, and the pending entry must then be cleared.
TEST_F(StageTextInputTest, FocusWhileHiddenWaitsUntilTheFieldShows) {
  input->setVisible(false);
  settle();
  EXPECT_FALSE(field()->visible());
  input->setFocus();
  EXPECT_EQ(ExtendedStyleableStageText::pendingFocusedStageText(), field());
  EXPECT_FALSE(field()->hasFocus());
  input->setVisible(true);
  settle();
  EXPECT_TRUE(field()->hasFocus());
  EXPECT_EQ(ExtendedStyleableStageText::pendingFocusedStageText(), nullptr);
}

TEST_F(StageTextInputTest, VisibilityChangesWaitForTheNextFrame) {
  group->hide();
  // Runs only the commit, without the frame after it, so the moment can be seen at which the
  // component is hidden and its field is not.
  input->validateNow();  // the commit pass: the change waits for the next frame
  EXPECT_TRUE(field()->visible());
  CallLater::flushAll();
  EXPECT_FALSE(field()->visible());
  group->show();
  settle();
  EXPECT_TRUE(fieldShows());
}

// Normally a field is shown once it reports that it is complete. If the report never comes, a wait
// of 1000 ms ends instead: at 999 ms the field is still hidden, and one more millisecond shows it.
TEST_F(StageTextInputTest, AFieldThatNeverCompletesShowsAfterTheBackstop) {
  NativeTextField::setReportsCompletion(false);
  // A new input is needed because the fixture's own one completed during SetUp, while reporting
  // was still on.
  auto* late = new ExtendedStyleableStageText(false, group);
  late->setActualSize(100, 30);
  late->show();
  settle();
  EXPECT_TRUE(late->completeEventPending());
  EXPECT_FALSE(late->stageText()->visible());
  scheduler.advance(999);
  EXPECT_FALSE(late->stageText()->visible());
  scheduler.advance(1);
  EXPECT_TRUE(late->stageText()->visible());
  EXPECT_FALSE(late->completeEventPending());

  // A resize starts the wait again; a pure move does not.
  late->move(5, 5);
  settle();
  EXPECT_FALSE(late->completeEventPending());
  late->setActualSize(120, 30);
  settle();
  EXPECT_TRUE(late->completeEventPending());
  scheduler.advance(600);
  late->setActualSize(130, 30);
  settle();
  scheduler.advance(600);
  // 1200 ms have passed since the resize to 120 but only 600 since the one to 130, so the wait is
  // still running; another 400 bring it to 1000.
  EXPECT_TRUE(late->completeEventPending()) << "resizing again restarts the wait";
  scheduler.advance(400);
  EXPECT_FALSE(late->completeEventPending());
}

// A field given back stays reserved for its former input until another one takes it. Returning in
// time gives back the same field with its text and selection, although the text was cleared while
// it lay in the pool.
TEST_F(StageTextInputTest, ComingBackWhileThePoolKeptTheFieldGetsTheSameOne) {
  input->setText(QStringLiteral("abcdefgh"));
  input->setMaxChars(12);
  input->selectRange(3, 7);
  // Kept so that the pooled field can still be inspected while the input has none.
  NativeTextField* own = field();
  input->setParent(nullptr);  // leaves the screen
  EXPECT_EQ(input->stageText(), nullptr);
  EXPECT_EQ(input->selectionAnchorPosition(), 0) << "no field, no selection";
  EXPECT_TRUE(StageTextPool::hasCachedStageText(input));
  EXPECT_EQ(own->text(), QString()) << "no text waits in a field given back";
  input->setMaxChars(10);  // stored while off screen
  input->setParent(group);
  // Qt hides a widget when its parent changes, so it must be shown again after coming back.
  input->show();
  settle();
  EXPECT_EQ(field(), own);
  EXPECT_EQ(field()->text(), QStringLiteral("abcdefgh"));
  EXPECT_EQ(input->selectionAnchorPosition(), 3);
  EXPECT_EQ(input->selectionActivePosition(), 7);
  // The 10 set off screen is stored in the component only. The kept field still has the 12 from
  // before, since the stored values are written only to a field that is new to the input.
  EXPECT_EQ(field()->maxChars(), 12) << "a kept field is not given the stored values again";
  EXPECT_EQ(field()->viewPort(), QRect(50, 70, 200, 30));
  EXPECT_TRUE(fieldShows());
}

// When another input has taken the field, the returning one gets a different field, and its text,
// restriction, key label and selection must be written from the stored copies.
TEST_F(StageTextInputTest, ComingBackAfterTheFieldWentElsewhereRestoresEverything) {
  // The saved selection (1, 7) fits "abcdefgh" but not "abcde": selected
  // there, it would be cut to (1, 5) by the field instead of being dropped.
  struct Case {
    const char* textOffScreen;
    bool selectionFits;
  };
  for (const Case& c : {Case{"abcdefgh", true}, Case{"abcde", false}}) {
    input->setText(QStringLiteral("abcdefgh"));
    input->setRestrict(QStringLiteral("a-z"));
    input->setReturnKeyLabel(QStringLiteral("search"));
    input->selectRange(1, 7);
    NativeTextField* own = field();
    input->setParent(nullptr);
    input->setText(QString::fromLatin1(c.textOffScreen));
    // The constructor takes a field from the pool right away, so the original is gone before the
    // input returns.
    auto* thief = new ExtendedStyleableStageText(false, group);  // takes the last field given back
    EXPECT_EQ(thief->stageText(), own);
    EXPECT_FALSE(StageTextPool::hasCachedStageText(input));
    input->setParent(group);
    input->show();
    settle();
    ASSERT_NE(field(), own);
    EXPECT_EQ(field()->text(), input->text());
    EXPECT_EQ(field()->restrict(), QStringLiteral("a-z"));
    EXPECT_EQ(field()->returnKeyLabel(), QStringLiteral("search"));
    if (c.selectionFits) {
      EXPECT_EQ(input->selectionAnchorPosition(), 1);
      EXPECT_EQ(input->selectionActivePosition(), 7);
    } else {
      EXPECT_EQ(field()->text(), QStringLiteral("abcde"));
      // Equal ends mean that nothing is selected; a range cut down to (1, 5) would fail here.
      EXPECT_EQ(input->selectionAnchorPosition(), input->selectionActivePosition())
          << "a selection that no longer fits is dropped";
    }
    // The second round needs the group without this extra input.
    delete thief;
  }
}

// The component passes on what its field reports, under its own name: the soft keyboard event
// reaches listeners with the input as related object, not the field.
TEST_F(StageTextInputTest, SoftKeyboardAndFocusNotificationsAreRelayed) {
  QSignalSpy ins(input, &ExtendedStyleableStageText::focusIn);
  QSignalSpy outs(input, &ExtendedStyleableStageText::focusOut);
  QObject* related = nullptr;
  QObject::connect(input, &ExtendedStyleableStageText::softKeyboardActivate,
          [&](NativeSoftKeyboardEvent* e) { related = e->relatedObject; });
  input->setFocus();
  EXPECT_EQ(ins.count(), 1);
  NativeSoftKeyboardEvent shown;
  // The field's signal is emitted by hand, so the test does not depend on a real soft keyboard.
  emit field()->softKeyboardActivate(&shown);
  EXPECT_EQ(related, input);
  group->setFocusPolicy(Qt::StrongFocus);
  // Moving the focus to another widget must both announce focusOut once and clear the record of
  // the focused field.
  group->QWidget::setFocus();
  EXPECT_EQ(outs.count(), 1);
  EXPECT_EQ(ExtendedStyleableStageText::focusedStageText(), nullptr);
}

}  // namespace
