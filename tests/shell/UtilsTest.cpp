/*
 * Pins the exact results of the static Utils helpers, from size, rate and time texts to session
 * validity, asset widgets and copying XML into static values. Much of it is tables of input and
 * expected text, with a trace that names the failing row. Cases that depend on time use a fixed
 * instant or the fake scheduler, not the real clock. Some cases touch state that outlives them,
 * namely the configuration, the registered root and the static sample values, so they reset or
 * overwrite it themselves.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QTest>
#include "services/QtPrinters.h"

#include <cmath>
#include <limits>

#include "framework/ApplicationRoot.h"
#include "framework/FakeScheduler.h"
#include "services/ConfigData.h"
#include "services/ConfigError.h"
#include "services/StaticDataTarget.h"
#include "services/Utils.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The unit is the highest power of 1024 that fits, and the digits apply to the scaled number: 1536
// / 1024 gives "1.50Kb". Zero and NaN carry neither unit nor decimals. There is no unit after YB,
// so 1024 to the ninth stays "1024YB".
TEST(Utils, Bytes2StringTable) {
  struct Case {
    double bytes;
    int digits;
    const char* text;
  } cases[] = {
      {0, 2, "0"},
      {kNaN, 2, "NaN"},
      {512, 0, "512bytes"},
      {1023, 2, "1023.00bytes"},
      {1024, 2, "1.00Kb"},
      {1536, 2, "1.50Kb"},
      {1048576, 2, "1.00MB"},
      {5242880, 0, "5MB"},
      {1073741824.0 * 3, 1, "3.0GB"},
      {std::pow(1024.0, 4), 2, "1.00TB"},
      {std::pow(1024.0, 8), 2, "1.00YB"},
      {std::pow(1024.0, 9), 0, "1024YB"},
      // Sizes that have no unit of their own: a negative size keeps its sign,
      // a fraction of a byte stays in bytes.
      {-1536, 2, "-1.50Kb"},
      {-5, 0, "-5bytes"},
      {0.5, 2, "0.50bytes"},
      {1536.7, 2, "1.50Kb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utils::bytes2String(c.bytes, c.digits), c.text);
  }
  EXPECT_EQ(Utils::bytes2String(2048), "2.00Kb");  // two decimals unless told
}

TEST(Utils, RateTexts) {
  EXPECT_EQ(Utils::bytesPerSecond2String(0), "0");
  EXPECT_EQ(Utils::bytesPerSecond2String(kNaN), "NaN");
  // Bytes become bits first, then step by 1000: 200 * 8 = 1600 bits gives "1.60 kbit/s", and
  // 125000 * 8 gives exactly one Mbit.
  EXPECT_EQ(Utils::bytesPerSecond2String(100), "800.00 bits/s");
  EXPECT_EQ(Utils::bytesPerSecond2String(200), "1.60 kbit/s");
  EXPECT_EQ(Utils::bytesPerSecond2String(125000), "1.00 Mbit/s");
  EXPECT_EQ(Utils::bytesPerSecond2ByteString(0), "0");
  // The byte form steps by 1024 instead, so 1000 still counts as plain bytes and 2000 / 1024 gives
  // "1.95 KB/s".
  EXPECT_EQ(Utils::bytesPerSecond2ByteString(1000), "1000.00 Bytes/s");
  EXPECT_EQ(Utils::bytesPerSecond2ByteString(2000), "1.95 KB/s");
  EXPECT_EQ(Utils::bytesPerSecond2ByteString(3 * 1048576.0), "3.00 MB/s");
}

TEST(Utils, ToSecondStringTable) {
  // Fractions are cut, not rounded, so 59.9 stays at 59 seconds. The hour appears from 3600 on,
  // without padding. Whole days drop out: 90000 - 86400 = 3600 gives "1:00:00". An exact day reads
  // "0:00:00", unlike the "0:00" of zero and NaN.
  const std::pair<double, const char*> cases[] = {
      {0, "0:00"},         {kNaN, "0:00"},
      {1, "00:01"},        {59, "00:59"},
      {59.9, "00:59"},     {65, "01:05"},
      {3599, "59:59"},     {3599.99, "59:59"},
      {3600, "1:00:00"},   {2 * 3600 + 5 * 60 + 9, "2:05:09"},
      {36000, "10:00:00"}, {86399, "23:59:59"},
      {86400, "0:00:00"},  {90000, "1:00:00"},
      {7322.5, "2:02:02"},
  };
  for (const auto& [seconds, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Utils::toSecondString(seconds), text);
  }
}

TEST(Utils, TextTests) {
  EXPECT_TRUE(Utils::isNullOrWhiteSpace(QString()));
  EXPECT_TRUE(Utils::isNullOrWhiteSpace(""));
  EXPECT_TRUE(Utils::isNullOrWhiteSpace(" \t\n"));
  EXPECT_FALSE(Utils::isNullOrWhiteSpace(" a "));

  EXPECT_TRUE(Utils::stringEndWith("movie.metadata", ".metadata"));
  EXPECT_FALSE(Utils::stringEndWith("movie.metadata.bak", ".metadata"));
  EXPECT_TRUE(Utils::stringEndWith("stream.f4m", ".f4m"));
  // An empty suffix matches any text, but a null suffix does not, although QString treats the two
  // as equal when compared.
  EXPECT_TRUE(Utils::stringEndWith("movie", ""));
  EXPECT_FALSE(Utils::stringEndWith(QString(), ".metadata"));
  EXPECT_FALSE(Utils::stringEndWith("movie.metadata", QString()));
  EXPECT_FALSE(Utils::stringEndWith("movie.METADATA", ".metadata"));
}

TEST(Utils, StripUnusedPurchasedTag) {
  // Tags are removed wherever they stand and however often, so "A_RENT_SD-B_OWN_HD" becomes "A-B".
  // Lower-case tags are not recognised, and a text made only of a tag becomes empty.
  const std::pair<QString, QString> cases[] = {
      {"ABC-123_RENT_HD", "ABC-123"}, {"X_OWN_SD_OWN_HD", "X"}, {"x_own_sd", "x_own_sd"},
      {"A_RENT_SD-B_OWN_HD", "A-B"},  {"PLAIN-1", "PLAIN-1"},   {"_OWN_HD", ""},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in.toStdString());
    EXPECT_EQ(Utils::stripUnusedPurchasedTag(in), out);
  }
  // Null must stay null; a plain comparison would not tell it from an empty text.
  EXPECT_TRUE(Utils::stripUnusedPurchasedTag(QString()).isNull());
}

TEST(Utils, SessionValidity) {
  ConfigData::resetToDefaults();  // userSessionIdTimeOut 30
  // A fixed instant handed to the three-argument form keeps these checks independent of any clock.
  const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
  EXPECT_FALSE(Utils::isValidSession(QString(), now, now));
  EXPECT_FALSE(Utils::isValidSession("", now, now));
  EXPECT_FALSE(Utils::isValidSession("S1", QDateTime(), now));
  EXPECT_TRUE(Utils::isValidSession("S1", now, now));
  // The limit is inclusive: exactly 30 minutes is still valid, and one millisecond more is not.
  EXPECT_TRUE(Utils::isValidSession("S1", now.addSecs(-30 * 60), now));
  EXPECT_FALSE(Utils::isValidSession("S1", now.addMSecs(-30 * 60 * 1000 - 1), now));

  // The timeout is read at each call, so a changed setting takes effect at once.
  ConfigData::userSessionIdTimeOut = 25;
  EXPECT_TRUE(Utils::isValidSession("S1", now.addSecs(-25 * 60), now));
  EXPECT_FALSE(Utils::isValidSession("S1", now.addSecs(-26 * 60), now));
  // The clock-reading form follows the application's clock.
  FakeScheduler clock;
  const QDateTime obtained = QDateTime::fromMSecsSinceEpoch(clock.now(), Qt::UTC);
  clock.advance(25 * 60 * 1000);
  EXPECT_TRUE(Utils::isValidSession("S1", obtained));
  clock.advance(1);
  EXPECT_FALSE(Utils::isValidSession("S1", obtained));
  // The setting is static, so the defaults are put back for the cases that follow.
  ConfigData::resetToDefaults();
}

TEST(Utils, DefinitionRequirementByOperatingSystem) {
  const QVariantMap android = Utils::detectDefinitionRequirementFromOS("SONY-1", "Unsupported OS");
  // Comparing the whole map also proves that a refusal carries nothing besides its error.
  EXPECT_EQ(android, (QVariantMap{{"error", "Unsupported OS"}}));
  const QVariantMap oldMac = Utils::detectDefinitionRequirementFromOS("SONY-1", "Mac OS 10.5.7");
  // For a system that is too old, the system's own name is the error text.
  EXPECT_EQ(oldMac, (QVariantMap{{"error", "Mac OS 10.5.7"}}));
  const QVariantMap windows = Utils::detectDefinitionRequirementFromOS("SONY-123_OWN_HD", "Windows 7");
  EXPECT_EQ(windows.value("currentOS"), QVariant("Windows 7"));
  // An accepted system gets a definition and no error key: hd720 on Windows, sd480 on a Mac.
  EXPECT_EQ(windows.value("acceptableDefinition"), QVariant("hd720"));
  EXPECT_FALSE(windows.contains("error"));
  const QVariantMap mac = Utils::detectDefinitionRequirementFromOS("SONY-1", "Mac OS");
  EXPECT_EQ(mac.value("acceptableDefinition"), QVariant("sd480"));
  // This machine (a desktop other than Windows or a Mac counts as unsupported).
#ifdef Q_OS_LINUX
  EXPECT_EQ(Utils::detectDefinitionRequirementFromOS("UNI-9").value("error"), QVariant("Unsupported OS"));
#endif
}

TEST(Utils, ApplicationSizeFollowsTheRegisteredRoot) {
  // Needs a process in which no root has been registered and no application root exists yet.
  EXPECT_EQ(Utils::appWidth(), 0);
  {
    // Lives in an inner scope so that its destruction can be observed: the sizes must fall back to
    // 0 and not read a dead widget.
    QWidget root;
    root.resize(800, 480);
    Utils::setApplicationRoot(&root);
    EXPECT_EQ(Utils::appWidth(), 800);
    EXPECT_EQ(Utils::appHeight(), 480);
    root.resize(480, 800);
    EXPECT_EQ(Utils::appWidth(), 480);
  }
  EXPECT_EQ(Utils::appHeight(), 0);  // the root is gone
  ApplicationRoot application;
  application.resize(1024, 600);
  ASSERT_EQ(ApplicationRoot::instance(), &application);
  EXPECT_EQ(application.width(), 1024);
  EXPECT_EQ(Utils::appWidth(), 1024);  // the run's application root, when none registered
}

TEST(Utils, ToDisplayObjectMakesWidgetsOfAssets) {
  QTemporaryDir dir;
  const QString svgPath = dir.filePath("icon.svg");
  {
    QFile f(svgPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The size declared here, 24 by 12, is the size the resulting widget must take.
    f.write(
        "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='12'><rect width='24' "
        "height='12'/></svg>");
  }
  QImage image(10, 20, QImage::Format_ARGB32);
  image.fill(Qt::red);
  const QString pngPath = dir.filePath("pic.png");
  ASSERT_TRUE(image.save(pngPath));

  // The caller owns the returned widget, hence the unique_ptr.
  std::unique_ptr<QWidget> svg(Utils::toDisplayObject(svgPath));
  ASSERT_NE(svg, nullptr);
  EXPECT_NE(qobject_cast<QSvgWidget*>(svg.get()), nullptr);
  EXPECT_EQ(svg->size(), QSize(24, 12));

  std::unique_ptr<QWidget> png(Utils::toDisplayObject(pngPath));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->size(), QSize(10, 20));
  // Reads a pixel from the middle of the rendered widget, which proves that the picture is painted
  // and not merely measured.
  EXPECT_EQ(png->grab().toImage().pixelColor(5, 5), QColor(Qt::red));

  std::unique_ptr<QWidget> raw(Utils::toDisplayObject(image));
  EXPECT_EQ(raw->size(), QSize(10, 20));

  // A missing file gives null, for bitmap and SVG paths alike.
  EXPECT_EQ(Utils::toDisplayObject(dir.filePath("missing.png")), nullptr);
  EXPECT_EQ(Utils::toDisplayObject(dir.filePath("missing.svg")), nullptr);
}

TEST(Utils, DelayedCallRunsOnceAfterItsDelay) {
  FakeScheduler clock;
  int calls = 0;
  Utils::delayedCall(1500, [&calls] { ++calls; });
  // One millisecond short of the delay nothing may run; the next one makes 1500 and fires the
  // call. The long advance after that would expose a repeating timer.
  clock.advance(1499);
  EXPECT_EQ(calls, 0);
  clock.advance(1);
  EXPECT_EQ(calls, 1);
  clock.advance(10000);
  EXPECT_EQ(calls, 1);
}

// A class with two static values, reached by name.
struct Sample {
  // These values outlive a test, so a case that depends on a starting value assigns it first.
  inline static QString label;
  inline static double count = 0;
};

StaticDataTarget sampleTarget() {
  StaticDataTarget target;
  // Each name is paired with a setter that converts the value itself, which is how the text "3"
  // from a document ends up as the number 3.
  target.add("label", [](const QVariant& v) { Sample::label = v.toString(); })
      .add("count", [](const QVariant& v) { Sample::count = v.toDouble(); });
  return target;
}

TEST(Utils, CopyingADocumentIntoStaticValues) {
  const QByteArray doc = "<root><section><label>Hello</label><count>3</count></section></root>";
  // Walking down stops at the first missing name and keeps what was reached.
  EXPECT_EQ(Utils::convertXMLToData(doc, {"root", "section"}).toMap().value("label"), QVariant("Hello"));
  // "nothing" is not found below "root", so the result is still the content of "root", which holds
  // "section".
  EXPECT_TRUE(Utils::convertXMLToData(doc, {"root", "nothing", "section"}).toMap().contains("section"));
  EXPECT_TRUE(Utils::convertXMLToData(doc).toMap().contains("root"));
  // An absent document yields an invalid value, while a malformed one throws.
  EXPECT_FALSE(Utils::convertXMLToData(std::nullopt, {"root"}).isValid());
  EXPECT_THROW(Utils::convertXMLToData(QByteArray("<root><a></root>")), ConfigError);

  const StaticDataTarget target = sampleTarget();
  Utils::convertXMLDataToClassStaticData(&target, doc, {"root", "section"});
  EXPECT_EQ(Sample::label, "Hello");
  EXPECT_EQ(Sample::count, 3);

  // Without a document nothing happens.
  Utils::convertXMLDataToClassStaticData(&target, std::nullopt, {"root"});
  EXPECT_EQ(Sample::label, "Hello");
}

TEST(Utils, AttachingRaisesItsErrors) {
  const StaticDataTarget target = sampleTarget();
  // Runs the action and returns the text of its ConfigError, or an empty string if nothing was
  // thrown.
  const auto message = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const ConfigError& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(message([&] { Utils::attachStaticDataToClass(&target, QVariant()); }), "Data to attach is null");
  EXPECT_EQ(message([&] {
              Utils::attachStaticDataToClass(nullptr, QVariantMap{{"label", "x"}});
            }),
            "Attach target class is undefined");
  // The map iterates in key order, so "label" comes before "unknown". The old value surviving
  // shows that the names are checked before anything is written.
  Sample::label = "before";
  EXPECT_TRUE(message([&] {
                Utils::attachStaticDataToClass(&target, QVariantMap{{"label", "x"}, {"unknown", 1}});
              }).contains("\"unknown\""));
  EXPECT_EQ(Sample::label, "before");
}

}  // namespace
