#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include "LocalShop.h"

namespace {

// The application's options, read before anything starts.
TEST(CommandLine, OptionsAreCheckedBeforeTheApplicationStarts) {
  struct Case {
    QStringList arguments;
    QStringList environment;  // NAME=value
    int exitCode;
    const char* output;  // on stdout or stderr
  } cases[] = {
      {{"--form", "watch"}, {}, 1, "--form takes phone or tablet, not \"watch\""},
      {{"--colour", "red"}, {}, 1, "Unknown option 'colour'"},
      {{"--version"}, {}, 0, "ryvmediaplayer 1.0.0"},
      {{"--help"}, {}, 0, "--form <phone|tablet>"},
      {{}, {"RYV_SHOP_PORT=80a"}, 1, "RYV_SHOP_PORT takes a port number, not \"80a\""},
      {{}, {"RYV_SHOP_PORT=70000"}, 1, "RYV_SHOP_PORT takes a port number, not \"70000\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& kv : c.environment) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(RYV_BINARY_DIR "/src/ryvmediaplayer"), c.arguments);
    ASSERT_TRUE(app.waitForFinished(20000)) << "the application started instead";
    const QString output = QString::fromLocal8Bit(app.readAllStandardOutput() + app.readAllStandardError());
    EXPECT_EQ(app.exitCode(), c.exitCode) << output.toStdString();
    EXPECT_TRUE(output.contains(QString::fromUtf8(c.output))) << output.toStdString();
  }
}

// What bench/startup asks of the application: told a shop's port, it talks to
// that shop, and asked for its first paint it prints the first screen's view
// id and the milliseconds since it started, once.
TEST(CommandLine, AShopPortAndAFirstPaintReportAreTakenFromTheEnvironment) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  QProcess app;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("RYV_SHOP_PORT"), QString::number(shop.port()));
  env.insert(QStringLiteral("RYV_REPORT_FIRST_PAINT"), QStringLiteral("1"));
  app.setProcessEnvironment(env);
  app.start(QStringLiteral(RYV_BINARY_DIR "/src/ryvmediaplayer"));
  QByteArray out;
  const auto reported = [&] {
    out += app.readAllStandardOutput();
    return out.contains("first-paint ") && out.endsWith('\n');
  };
  const bool painted = QTest::qWaitFor(reported, 30000);
  // Nothing more is printed after the report.
  QTest::qWait(300);
  out += app.readAllStandardOutput();
  app.kill();
  app.waitForFinished();
  ASSERT_TRUE(painted) << out.toStdString() << app.readAllStandardError().toStdString();
  EXPECT_FALSE(shop.requestsTo(LocalShop::apiPath("index/getSortbyGenreList/")).isEmpty());
  const QList<QByteArray> lines = out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 1) << out.toStdString();
  const QList<QByteArray> fields = lines[0].split(' ');
  ASSERT_EQ(fields.size(), 3) << out.toStdString();
  EXPECT_EQ(fields[1], "homeView");
  bool ok = false;
  const double ms = fields[2].toDouble(&ok);
  EXPECT_TRUE(ok && ms > 0 && ms < 30000) << fields[2].toStdString();
}

}  // namespace
