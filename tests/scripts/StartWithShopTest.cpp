#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

struct Started {
  bool finished = false;
  int exitCode = 0;
  QString errorText;
};

// Runs the script that ./run calls after building, against this build.
Started startWithShop(const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral("bash"), {QStringLiteral(RYV_SOURCE_DIR "/scripts/start_with_shop.sh")});
  Started s;
  s.finished = process.waitForFinished(20000);
  if (!s.finished) {
    process.kill();
    process.waitForFinished();
  }
  s.exitCode = process.exitCode();
  s.errorText = QString::fromLocal8Bit(process.readAllStandardError());
  return s;
}

QProcessEnvironment baseEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(RYV_BINARY_DIR));
  return env;
}

TEST(StartWithShop, APortThatIsTakenStopsTheRunWithItsReason) {
  QTcpServer holder;  // another program on the shop's port
  ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
  QProcessEnvironment env = baseEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("RYV_SHOP_PORT"), QString::number(holder.serverPort()));
  const Started s = startWithShop(env);
  ASSERT_TRUE(s.finished) << "the application started against another program's port";
  EXPECT_NE(s.exitCode, 0);
  EXPECT_TRUE(s.errorText.contains(
      QStringLiteral("The local shop cannot listen on 127.0.0.1:%1; is another program using that port?")
          .arg(holder.serverPort())))
      << s.errorText.toStdString();
}

TEST(StartWithShop, WithoutADisplayItSaysSoBeforeStarting) {
  QProcessEnvironment env = baseEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  QTcpServer free;  // a port nothing else uses, so that only the display can stop it
  ASSERT_TRUE(free.listen(QHostAddress::LocalHost, 0));
  const quint16 port = free.serverPort();
  free.close();
  env.insert(QStringLiteral("RYV_SHOP_PORT"), QString::number(port));
  const Started s = startWithShop(env);
  ASSERT_TRUE(s.finished);
  EXPECT_NE(s.exitCode, 0);
  EXPECT_TRUE(s.errorText.contains(QStringLiteral("The application needs a display")));
  EXPECT_TRUE(s.errorText.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen ./run")));
  EXPECT_FALSE(s.errorText.contains(QStringLiteral("Reinstalling the application")));
}

}  // namespace
