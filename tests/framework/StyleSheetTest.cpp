/*
 * Checks the path from sheet text to typed values: parsing, choosing the winning rule for a
 * widget, and reading the result as a number, colour, flag, padding or path. The fixture installs
 * an empty sheet as the shared instance, and a StyleReader built from a widget alone resolves
 * against it; a reader given a sheet as its second argument uses that one. Each fixture test
 * therefore loads its rules first and makes its widgets afterwards. The two plain tests at the end
 * work on local sheets and leave the shared instance alone.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QLabel>

#include "framework/Component.h"
#include "framework/StyleReader.h"
#include "framework/StyleSheet.h"

namespace {
// Adds nothing to Component but a type of its own, which the type selectors in the sheets can
// name.
class CustomAlert_View : public Component {
  Q_OBJECT
};
// Sits two levels below Component, so three type selectors of different nearness match it at once.
class WideAlert : public CustomAlert_View {
  Q_OBJECT
};

// A sheet installed for one test.
struct SheetFixture : ::testing::Test {
  // Made anew for each test, so neither rules nor root style names carry over to the next.
  StyleSheet sheet;
  void SetUp() override { StyleSheet::setInstance(&sheet); }
  // Runs before the member sheet is destroyed, so the shared instance no longer points to it by
  // then.
  void TearDown() override { StyleSheet::setInstance(nullptr); }
};
using StyleResolution = SheetFixture;
using StyleReaders = SheetFixture;
}  // namespace

// Each rule gives gap a different number, so the number read back tells which rule won.
TEST_F(StyleResolution, OverrideThenMostSpecificRuleThenInheritedFromParent) {
  ASSERT_TRUE(sheet.loadString(R"(
    /* base values */
    Component { gap: 1; color: 0x111111; }
    CustomAlert_View { gap: 2; }
    WideAlert { gap: 3; }
    .middle { gap: 4; }
    CustomAlert_View.middle { gap: 5; }
    CustomAlert_View.middle.mobileType { gap: 6; }
    .mobileDeviceApplication CustomAlert_View { gap: 7; minWidth: 320; }
    .holder WideAlert { fontSize: 18; }
    Component { gap: 8; }   // a later rule of the same weight wins
  )")) << sheet.errors().join("\n").toStdString();

  Component plain;
  CustomAlert_View alert;
  WideAlert wide;
  // The readers are built once and used again after the style names and overrides change. The
  // checks below hold only because a reader looks the value up at each call and keeps no copy from
  // its construction.
  StyleReader p(&plain), a(&alert), w(&wide);
  EXPECT_EQ(p.integer("gap"), 8);
  EXPECT_EQ(a.integer("gap"), 2);  // the nearer class beats Component
  EXPECT_EQ(w.integer("gap"), 3);

  alert.setStyleName("middle");
  EXPECT_EQ(a.integer("gap"), 5);  // style name + type beats style name alone
  // A style name is a list separated by blanks. With both names set, the selector with two style
  // names matches as well and its 6 beats the 5 of the selector with one.
  alert.setStyleName("middle mobileType");
  EXPECT_EQ(a.integer("gap"), 6);
  plain.setStyleName("middle");
  EXPECT_EQ(p.integer("gap"), 4);  // a style name beats a type

  alert.setStyle("gap", 42);
  EXPECT_EQ(a.integer("gap"), 42);  // the instance override first
  // An invalid QVariant takes the override away instead of storing an empty value, so the sheet's
  // 6 shows again.
  alert.setStyle("gap", QVariant());
  EXPECT_EQ(a.integer("gap"), 6);

  // The application's style name as the outermost ancestor.
  EXPECT_FALSE(a.has("minWidth"));
  // alert has no parent, so only the root style name can satisfy the ancestor part of the rule
  // that sets minWidth.
  sheet.setRootStyleNames("mobileDeviceApplication");
  EXPECT_EQ(a.integer("minWidth"), 320);
  // The selector names CustomAlert_View and matches wide through its base class. Its 7 wins even
  // over the 3 of the nearer type WideAlert.
  EXPECT_EQ(StyleReader(&wide).integer("gap"), 7);  // ancestor rule beats the plain type rule

  // Ancestor by a parent's style name; inheriting styles come from the parent.
  Component holder;
  holder.setStyleName("holder");
  holder.setStyle("color", 0xABCDEF);
  // holder becomes the parent and so the owner, and deletes both child and label when the test
  // ends.
  auto* child = new WideAlert;
  child->setParent(&holder);
  EXPECT_EQ(StyleReader(child).integer("fontSize"), 18);
  EXPECT_EQ(StyleReader(child).rgb("color"), 0x111111u);  // its own rule before the parent's value
  auto* label = new QLabel(&holder);                     // no rule of its own: inherits
  // QLabel is not a Component, so no rule in the sheet matches it and the colour can only come
  // from holder's override.
  EXPECT_EQ(StyleReader(label).rgb("color"), 0xABCDEFu);
  // holder does resolve a gap, 8 from the Component rule, so an inherited gap would show up here.
  EXPECT_FALSE(StyleReader(label).has("gap"));  // gap does not inherit
}

TEST_F(StyleReaders, TypedReadersWithDefaultsAndUnsetRules) {
  ASSERT_TRUE(sheet.loadString(R"(
    Component {
      zero: 0; num: 12.6; neg: -3; text: "hello world"; bare: center; hexText: "0x10";
      colour: 0xFF8000; hashColour: #00ff00; half: 0.5; over: 4;
      yes: true; no: FALSE; flagZero: 0; flagOne: 1;
      pad4: 1 2 3 4; pad1: 5; padBad: 1 2; padText: a b c d;
      icon: "icons/play.svg"; iconAbs: ":/images/x.png";
      skinClass: Skin_CustomAlert; emptyText: "";
      step1: "icons/s1.svg"; step2: "icons/s2.svg"; step4: "icons/s4.svg";
      nothing: null;
    }
  )"));
  Component c;
  const StyleReader s(&c);
  // The last two fields differ only where the sheet holds a zero: with default 7, number gives 0
  // and numberNonZero gives 7.
  struct NumberCase {
    const char* key;
    double def;
    double number;
    double nonZero;
  };
  // A value that is no number, such as plain text, true, a list of four or null, yields the
  // default. The quoted "0x10" still counts as a number and is read as hexadecimal, 16.
  const NumberCase numbers[] = {
      {"zero", 7, 0, 7},  {"num", 7, 12.6, 12.6}, {"neg", 7, -3, -3},  {"missing", 7, 7, 7},
      {"text", 7, 7, 7},  {"yes", 7, 7, 7},       {"pad4", 7, 7, 7},   {"nothing", 7, 7, 7},
      {"hexText", 7, 16, 16},
  };
  for (const auto& n : numbers) {
    EXPECT_DOUBLE_EQ(s.number(n.key, n.def), n.number) << n.key;
    EXPECT_DOUBLE_EQ(s.numberNonZero(n.key, n.def), n.nonZero) << n.key;
  }
  // integer rounds to the nearest whole number: 12.6 gives 13, where cutting off would give 12.
  EXPECT_EQ(s.integer("num"), 13);
  EXPECT_TRUE(s.has("zero"));
  EXPECT_TRUE(s.has("emptyText"));
  EXPECT_FALSE(s.has("nothing"));  // null counts as unset
  EXPECT_FALSE(s.has("missing"));

  EXPECT_EQ(s.color("colour"), QColor(0xFF, 0x80, 0x00));
  EXPECT_EQ(s.rgb("hashColour"), 0x00FF00u);
  EXPECT_EQ(s.color("missing", Qt::red), QColor(Qt::red));
  // Without a default, text that names no colour gives an invalid QColor, so callers can test for
  // it.
  EXPECT_FALSE(s.color("text").isValid());

  EXPECT_DOUBLE_EQ(s.alpha("half"), 0.5);
  // The sheet says 4, which is limited to 1.0.
  EXPECT_DOUBLE_EQ(s.alpha("over"), 1.0);
  EXPECT_DOUBLE_EQ(s.alpha("missing", 0.7), 0.7);

  EXPECT_EQ(s.text("text"), "hello world");
  EXPECT_EQ(s.text("bare"), "center");
  EXPECT_EQ(s.text("num"), "12.6");
  EXPECT_EQ(s.text("zero"), "0");
  EXPECT_EQ(s.text("missing", "dflt"), "dflt");
  EXPECT_EQ(s.text("padText"), "a b c d");  // unquoted words

  struct FlagCase {
    const char* key;
    bool def;
    bool expected;
  };
  // The word FALSE is accepted in capitals, and text that is no flag leaves the default as it was.
  const FlagCase flags[] = {{"yes", false, true},      {"no", true, false},      {"flagZero", true, false},
                            {"flagOne", false, true},  {"missing", true, true},  {"text", true, true}};
  for (const auto& f : flags) EXPECT_EQ(s.flag(f.key, f.def), f.expected) << f.key;

  EXPECT_EQ(s.padding("pad4"), (Padding{1, 2, 3, 4}));
  // Padding counts top, right, bottom, left, so 1 2 3 4 means left 4, top 1, right 2 and bottom 3.
  EXPECT_EQ(s.padding("pad4").margins(), QMargins(4, 1, 2, 3));  // QMargins takes left first
  EXPECT_EQ(s.padding("pad1"), (Padding{5, 5, 5, 5}));
  // One number fills all four sides, but two numbers are not expanded: the whole default is used.
  // The same goes for four words that are not numbers.
  EXPECT_EQ(s.padding("padBad", Padding{9, 9, 9, 9}), (Padding{9, 9, 9, 9}));
  EXPECT_EQ(s.padding("padText", Padding{8, 8, 8, 8}), (Padding{8, 8, 8, 8}));

  // A relative path is looked up in the resources by putting ":/" before it; a path that already
  // starts so is kept.
  EXPECT_EQ(s.icon("icon"), ":/icons/play.svg");
  EXPECT_EQ(s.icon("iconAbs"), ":/images/x.png");
  EXPECT_EQ(s.icon("num", ":/d.svg"), ":/d.svg");
  EXPECT_EQ(s.className("skinClass"), "Skin_CustomAlert");
  // An empty text counts as set for has, yet className treats it as no name and falls back to the
  // default.
  EXPECT_EQ(s.className("emptyText", "Default"), "Default");

  // A family stops at the first gap.
  EXPECT_EQ(s.iconFamily("step"), (QStringList{":/icons/s1.svg", ":/icons/s2.svg"}));
  EXPECT_TRUE(s.family("nope").isEmpty());
}

TEST_F(StyleResolution, SyntaxErrorsAreReportedAndTheRestIsKept) {
  // The double dot costs the whole second rule, while "oops" without a value costs only its own
  // declaration. That makes two errors, and both gap and size survive around them.
  EXPECT_FALSE(sheet.loadString("Component { gap: 3; } Bad..Selector { x: 1; } Component { oops; size: 9; }",
                                "broken.css"));
  // Stops the test on a wrong count, because the next line indexes into the list.
  ASSERT_EQ(sheet.errors().size(), 2);
  EXPECT_TRUE(sheet.errors()[0].contains("broken.css:1")) << sheet.errors()[0].toStdString();
  Component c;
  EXPECT_EQ(StyleReader(&c).integer("gap"), 3);
  EXPECT_EQ(StyleReader(&c).integer("size"), 9);
  EXPECT_EQ(sheet.selectorValue("Component", "gap").toInt(), 3);

  // Several selectors share one body; * and global match any type.
  StyleSheet other;
  ASSERT_TRUE(other.loadString("* { a: 1; } global { b: 2; } Component.x, .y { c: 3; }"));
  Component x, y, z;
  x.setStyleName("x");
  y.setStyleName("y");
  EXPECT_EQ(StyleReader(&x, &other).integer("a"), 1);
  EXPECT_EQ(StyleReader(&z, &other).integer("b"), 2);
  EXPECT_EQ(StyleReader(&x, &other).integer("c"), 3);
  EXPECT_EQ(StyleReader(&y, &other).integer("c"), 3);
  // z is a Component but has no style name, so neither selector of the shared body matches.
  EXPECT_FALSE(StyleReader(&z, &other).has("c"));
}

// Each error names the line of its rule, however many errors come before it:
// a long sheet full of bad rules reads in time proportional to its length.
TEST(StyleSheetErrors, EveryErrorNamesItsRulesLineInALongSheetOfBadRules) {
  constexpr int kRules = 50000;
  QString text;
  // A bad rule takes 6 + 400 + 10 characters and a blank line one more, 417 in all, so 420 per
  // rule avoids growing the string.
  text.reserve(kRules * 420);
  const QString padding(400, QLatin1Char(' '));
  for (int i = 0; i < kRules; ++i) {
    if (i % 3 == 0) text += QStringLiteral("Good { gap: 1; }\n");
    else text += QStringLiteral("Bad..S") + padding + QStringLiteral("{ x: 1; }\n");
    text += QLatin1Char('\n');
  }
  StyleSheet sheet;
  EXPECT_FALSE(sheet.loadString(text, "long.css"));
  const QStringList errors = sheet.errors();
  // Rules 0, 3, 6 and so on are good: (50000 + 2) / 3 = 16667, which leaves 33333 errors. The
  // exact count also keeps errors[at] in range below.
  ASSERT_EQ(errors.size(), kRules - (kRules + 2) / 3);
  int at = 0;
  for (int i = 0; i < kRules; ++i) {
    if (i % 3 == 0) continue;
    // The 400 blanks after the selector must not appear in the message.
    const QString expected = QStringLiteral("long.css:%1: bad selector 'Bad..S'").arg(2 * i + 1);
    ASSERT_EQ(errors[at], expected) << "rule " << i;
    ++at;
  }
  EXPECT_EQ(sheet.ruleCount(), (kRules + 2) / 3);
}

TEST(StyleSheetResources, TheApplicationSheetLoadsEveryFileOfTheStylesFolder) {
  StyleSheet own;
  const int files = own.loadDirectory(":/styles");
  // Without this an empty folder would pass, since it has no errors either.
  EXPECT_GE(files, 1);
  EXPECT_TRUE(own.errors().isEmpty()) << own.errors().join("\n").toStdString();
  EXPECT_GT(own.ruleCount(), 0);
}

#include "StyleSheetTest.moc"
