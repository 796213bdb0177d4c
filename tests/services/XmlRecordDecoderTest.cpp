/*
 * Pins how XmlRecordDecoder turns XML into nested QVariant values. decode() gives a map whose one
 * key is the root name; below it an element with children is a map, a repeated name is a list, and
 * text is a bool, a double or a string. toText(), toFlag() and toNumber() convert such typed
 * values to what a setting needs, and readDocument() fetches the bytes of an embedded document.
 * Most inputs are small documents built in place, while the last two tests read embedded ones.
 */
#include <gtest/gtest.h>

#include "services/QtPrinters.h"

#include "services/ConfigError.h"
#include "services/XmlRecordDecoder.h"

namespace {

// The content goes in as raw markup and is not escaped, so a case can hold comments, entities or
// CDATA. An invalid QVariant comes back both for a missing element and for one without a value.
QVariant decodeValue(const QString& elementContent) {
  const QByteArray doc = QStringLiteral("<root><v>%1</v></root>").arg(elementContent).toUtf8();
  return XmlRecordDecoder::decode(doc).value("root").toMap().value("v");
}

struct TypedCase {
  const char* text;
  QMetaType::Type type;  // UnknownType: no value
  QVariant expected;
};

TEST(XmlRecordDecoder, TurnsElementTextIntoTypedValues) {
  // Text is trimmed, then true and false in any letter case become a bool. A number is taken only
  // if it does not start with 0, after a minus sign or not. That keeps 020000 intact but also
  // leaves 0 and 0.5 as strings, while .5 becomes a double. 12E lacks its exponent digits and
  // stays text.
  const TypedCase cases[] = {
      {"true", QMetaType::Bool, true},
      {"TRUE", QMetaType::Bool, true},
      {"False", QMetaType::Bool, false},
      {"42", QMetaType::Double, 42.0},
      {"-7.25", QMetaType::Double, -7.25},
      {"1e3", QMetaType::Double, 1000.0},
      {".5", QMetaType::Double, 0.5},
      {"0", QMetaType::QString, QString("0")},
      {"020000", QMetaType::QString, QString("020000")},
      {"0.5", QMetaType::QString, QString("0.5")},
      {"-0.5", QMetaType::QString, QString("-0.5")},
      {"-05", QMetaType::QString, QString("-05")},
      {"12E", QMetaType::QString, QString("12E")},
      {"MA15+", QMetaType::QString, QString("MA15+")},
      {"http://127.0.0.1:8088", QMetaType::QString, QString("http://127.0.0.1:8088")},
      {"  padded text  ", QMetaType::QString, QString("padded text")},
      {"1 2", QMetaType::QString, QString("1 2")},
      {"yes", QMetaType::QString, QString("yes")},
      {"", QMetaType::UnknownType, QVariant()},
      {"   ", QMetaType::UnknownType, QVariant()},
      {"<!-- only a comment -->", QMetaType::UnknownType, QVariant()},
      {"a&amp;b", QMetaType::QString, QString("a&b")},
      {"<![CDATA[x < y]]>", QMetaType::QString, QString("x < y")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QVariant value = decodeValue(QString::fromUtf8(c.text));
    // An element without text has no value at all, which is not the same as holding an empty
    // string.
    if (c.type == QMetaType::UnknownType) {
      EXPECT_FALSE(value.isValid());
    } else {
      // QVariant equality converts between numeric types, so equal values alone would not prove
      // that the type is right.
      EXPECT_EQ(value.typeId(), c.type);
      EXPECT_EQ(value, c.expected);
    }
  }
}

TEST(XmlRecordDecoder, BuildsNestedRecordsAndListsOfRepeatedNames) {
  // The attribute, both comments and the stray text must leave no trace in the decoded record.
  const QByteArray doc =
      "<?xml version=\"1.0\"?>\n"
      "<!-- heading comment -->\n"
      "<ratings kind=\"ignored\">\n"
      "  stray text between children\n"
      "  <rating><label>R13</label><warning>w1</warning></rating>\n"
      "  <!-- a comment between children -->\n"
      "  <rating><label>R15</label><warning>w2</warning></rating>\n"
      "  <single><inner>5</inner></single>\n"
      "  <empty/>\n"
      "</ratings>\n";
  const QVariantMap decoded = XmlRecordDecoder::decode(doc);
  ASSERT_EQ(decoded.keys(), QStringList{"ratings"});
  const QVariantMap root = decoded.value("ratings").toMap();
  // QVariantMap sorts its keys, so empty comes first although it is last in the document. Document
  // order survives only inside lists.
  EXPECT_EQ(root.keys(), (QStringList{"empty", "rating", "single"}));

  const QVariant ratings = root.value("rating");
  ASSERT_EQ(ratings.typeId(), QMetaType::QVariantList);
  const QVariantList list = ratings.toList();
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0].toMap().value("label"), QVariant("R13"));
  EXPECT_EQ(list[1].toMap().value("warning"), QVariant("w2"));

  // A name that occurs once gives the record itself and not a list of one, so code that reads a
  // repeatable element has to handle both shapes.
  const QVariant single = root.value("single");
  ASSERT_EQ(single.typeId(), QMetaType::QVariantMap);
  EXPECT_EQ(single.toMap().value("inner"), QVariant(5.0));

  // An empty element keeps its key but holds an invalid value: contains() sees it while has() does
  // not, so has() asks for a value and not just for the name.
  EXPECT_TRUE(root.contains("empty"));
  EXPECT_FALSE(root.value("empty").isValid());
  EXPECT_FALSE(XmlRecordDecoder::has(decoded.value("ratings"), "empty"));
  EXPECT_TRUE(XmlRecordDecoder::has(decoded.value("ratings"), "single"));
}

TEST(XmlRecordDecoder, RepeatedNamesKeepDocumentOrderEvenWhenSomeAreEmpty) {
  // The empty element takes a slot of its own. Dropping it would move "three" from index 2 to
  // index 1.
  const QVariantMap decoded = XmlRecordDecoder::decode("<r><n>1</n><n/><n>three</n></r>");
  const QVariantList list = decoded.value("r").toMap().value("n").toList();
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0], QVariant(1.0));
  EXPECT_FALSE(list[1].isValid());
  EXPECT_EQ(list[2], QVariant("three"));
}

TEST(XmlRecordDecoder, RootWithOnlyTextIsATypedValue) {
  // The root follows the same typing rules as any element, so its value need not be a map.
  EXPECT_EQ(XmlRecordDecoder::decode("<flag>true</flag>").value("flag"), QVariant(true));
}

TEST(XmlRecordDecoder, MalformedDocumentsRaiseAnErrorNamingTheElement) {
  struct Case {
    const char* doc;
    // The path of elements still open where reading failed, joined by slashes. In the first case
    // appName is already closed, so the path ends at appInfo; an empty document and a second root
    // fail with no element open.
    const char* mentions;
  } cases[] = {
      {"<config><appInfo><appName>x</appName></config>", "config/appInfo"},
      {"<config><api><baseApiUrl>x</baseApiUrl>", "config/api"},
      {"<config><debug><value>a & b</value></debug></config>", "config/debug/value"},
      {"", "outside any element"},
      {"<a/><b/>", "outside any element"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    try {
      XmlRecordDecoder::decode(c.doc);
      // ADD_FAILURE records the failure and lets the loop go on to the remaining cases, where FAIL
      // would leave the test.
      ADD_FAILURE() << "no error raised";
    } catch (const ConfigError& e) {
      EXPECT_TRUE(e.message().startsWith("Malformed document at line")) << e.what();
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mentions))) << e.what();
    }
  }
}

// Nesting past the limit is a malformed document, however deep it goes;
// nesting up to it decodes.
TEST(XmlRecordDecoder, NestingDeeperThanTheLimitIsAConfigError) {
  // Wraps the text 1 in depth elements, one inside the other; nested(2) has two opening tags, the
  // 1 and two closing tags.
  const auto nested = [](int depth) {
    QByteArray doc;
    for (int i = 0; i < depth; ++i) doc += "<e>";
    doc += "1";
    for (int i = 0; i < depth; ++i) doc += "</e>";
    return doc;
  };
  // 257 is the smallest depth refused. The far larger ones must end in the same ConfigError, which
  // they could not if the depth used up the call stack first.
  for (const int depth : {XmlRecordDecoder::kMaxDepth + 1, 30000, 1000000}) {
    SCOPED_TRACE(depth);
    try {
      XmlRecordDecoder::decode(nested(depth));
      ADD_FAILURE() << "no error raised";
    } catch (const ConfigError& e) {
      EXPECT_TRUE(e.message().contains("nested deeper than 256")) << e.what();
    }
  }
  // Exactly 256 levels still decode. Each member() call goes down one level, so 256 of them arrive
  // at the innermost text, read as the number 1.
  QVariant value = XmlRecordDecoder::decode(nested(XmlRecordDecoder::kMaxDepth));
  for (int i = 0; i < XmlRecordDecoder::kMaxDepth; ++i) value = XmlRecordDecoder::member(value, "e");
  EXPECT_EQ(value, QVariant(1.0));
}

// Repeated names are collected in place: a long list reads in time
// proportional to its length, in document order.
TEST(XmlRecordDecoder, AVeryLongRunOfRepeatedNamesKeepsEveryValueInOrder) {
  // Large enough to make quadratic work visible: copying the list for each added value would come
  // to about 11 billion element copies.
  constexpr int kItems = 150000;
  QByteArray doc = "<list>";
  // Counting starts at 1 because the text 0 would decode to a string and not to a double. The two
  // names alternate, so collecting cannot rely on equal names being neighbours.
  for (int i = 0; i < kItems; ++i) doc += "<i>" + QByteArray::number(i + 1) + "</i><j/>";
  doc += "</list>";
  const QVariantMap record = XmlRecordDecoder::decode(doc);
  const QVariantList items = XmlRecordDecoder::member(record.value("list"), "i").toList();
  ASSERT_EQ(items.size(), kItems);
  // ASSERT stops at the first wrong value instead of reporting up to 150000 of them.
  for (int i = 0; i < kItems; ++i) ASSERT_EQ(items[i], QVariant(double(i + 1))) << i;
  // These elements are empty, yet each must keep its place in the list.
  EXPECT_EQ(XmlRecordDecoder::member(record.value("list"), "j").toList().size(), kItems);
}

TEST(XmlRecordDecoder, ValueReadersConvertToSettingTypes) {
  using D = XmlRecordDecoder;
  // Text forms.
  EXPECT_EQ(D::toText(QVariant(20000.0)), "20000");
  // Numbers print without needless digits, so a text that decode() turned into a double can be had
  // back as text: 20000, not 20000.0 or 2e+04.
  EXPECT_EQ(D::toText(QVariant(1.5)), "1.5");
  EXPECT_EQ(D::toText(QVariant(-3.0)), "-3");
  EXPECT_EQ(D::toText(QVariant(true)), "true");
  EXPECT_EQ(D::toText(QVariant("abc")), "abc");
  // An invalid value and a record have no text form and give null, not an empty string.
  EXPECT_TRUE(D::toText(QVariant()).isNull());
  EXPECT_TRUE(D::toText(QVariantMap{{"a", 1}}).isNull());

  // Flags.
  const std::pair<QVariant, bool> flags[] = {
      {true, true},
      {false, false},
      {1.0, true},
      {0.0, false},
      {QString("0"), false},
      {QString("00"), false},
      {QString("0.0"), false},
      {QString("-0"), false},
      {QString("01"), true},
      {QString("yes"), true},
      {QVariant(), false},
      {QVariantMap{}, false},
  };
  // A string is false when it reads as zero, as 0, 00, 0.0 and -0 do. This matters because
  // decode() leaves such texts as strings. 01 and yes are true, while no value and an empty record
  // are false.
  for (const auto& [value, expected] : flags) {
    SCOPED_TRACE(value.toString().toStdString());
    EXPECT_EQ(D::toFlag(value), expected);
  }

  // Numbers.
  EXPECT_EQ(D::toNumber(QVariant(25.0)), 25.0);
  // decode() keeps a text with a leading zero as a string, so the reader has to parse it here:
  // 020000 gives 20000.
  EXPECT_EQ(D::toNumber(QString("020000")), 20000.0);
  EXPECT_EQ(D::toNumber(QString("-0.5")), -0.5);
  EXPECT_EQ(D::toNumber(QString("0")), 0.0);
  // Input that is no number gives an empty optional, which stays distinct from the real 0 above. A
  // bool is refused too and does not count as 1.
  EXPECT_FALSE(D::toNumber(QString("twenty")));
  EXPECT_FALSE(D::toNumber(QString("12E")));
  EXPECT_FALSE(D::toNumber(QVariant(true)));
  EXPECT_FALSE(D::toNumber(QVariant()));
}

TEST(XmlRecordDecoder, ReadsEmbeddedDocumentsAndReportsMissingOnes) {
  const auto config = XmlRecordDecoder::readDocument(":/config/config.xml");
  ASSERT_TRUE(config.has_value());
  EXPECT_TRUE(XmlRecordDecoder::decode(*config).contains("config"));
  // A document that does not exist gives an empty optional; empty bytes would instead be rejected
  // by decode() as malformed.
  EXPECT_FALSE(XmlRecordDecoder::readDocument(":/config/no-such-document.xml").has_value());
}

TEST(XmlRecordDecoder, EveryDemoDocumentDecodesUnderItsRoot) {
  // The root names matter to the code that loads these documents: the rating and link loaders
  // ignore a document with another root, so a renamed one would leave them without data and raise
  // no error.
  const std::pair<const char*, const char*> documents[] = {
      {"config.xml", "config"},
      {"ratings.xml", "ratings"},
      {"externalLinks.xml", "externalLinks"},
      {"serviceConfig.xml", "serviceConfig"},
      {"devices.xml", "devices"},
      {"connectivity.xml", "connectivity"},
  };
  for (const auto& [file, root] : documents) {
    SCOPED_TRACE(file);
    const auto bytes = XmlRecordDecoder::readDocument(QStringLiteral(":/config/") + file);
    ASSERT_TRUE(bytes.has_value());
    const QVariantMap decoded = XmlRecordDecoder::decode(*bytes);
    EXPECT_EQ(decoded.keys(), QStringList{QString::fromUtf8(root)});
    EXPECT_EQ(decoded.value(root).typeId(), QMetaType::QVariantMap);
  }
  // Dereferencing without a check relies on the loop above, where a failed ASSERT_TRUE for
  // connectivity.xml would already have left the test.
  const QVariantMap probe =
      XmlRecordDecoder::decode(*XmlRecordDecoder::readDocument(":/config/connectivity.xml"));
  EXPECT_EQ(XmlRecordDecoder::member(probe.value("connectivity"), "probeAddress"),
            QVariant("http://127.0.0.1:8088/"));
}

}  // namespace
