#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// The application's options, read before anything starts.
TEST(CommandLine, OptionsAreCheckedBeforeTheApplicationStarts) {
  struct Case {
    QStringList arguments;
    int exitCode;
    const char* output;  // on stdout or stderr
  } cases[] = {
      {{"--form", "watch"}, 1, "--form takes phone or tablet, not \"watch\""},
      {{"--colour", "red"}, 1, "Unknown option 'colour'"},
      {{"--version"}, 0, "ryvmediaplayer 1.0.0"},
      {{"--help"}, 0, "--form <phone|tablet>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(RYV_BINARY_DIR "/src/ryvmediaplayer"), c.arguments);
    ASSERT_TRUE(app.waitForFinished(20000)) << "the application started instead";
    const QString output = QString::fromLocal8Bit(app.readAllStandardOutput() + app.readAllStandardError());
    EXPECT_EQ(app.exitCode(), c.exitCode) << output.toStdString();
    EXPECT_TRUE(output.contains(QString::fromUtf8(c.output))) << output.toStdString();
  }
}

}  // namespace
