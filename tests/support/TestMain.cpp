// The main of every test binary. Each test case runs in its own process
// (CTest runs one gtest filter per process), and each process gets a fresh
// HOME and XDG folders so nothing touches the real user's files.
#include <QApplication>
#include <QDir>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "services/ServiceRequestEngine.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  TestEnvironment::prepareProcess();
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ryvtest"));
  QApplication::setApplicationName(QStringLiteral("ryvmediaplayer-test"));
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  // A request still on its way when the test ended (a sign-out's logout, a
  // licence server's answer) is cancelled as the application cancels one,
  // without its callbacks; what it and the test closed last is deleted
  // later: let that run, so that the leak run sees only what is really lost.
  for (QNetworkReply* reply : app.findChildren<QNetworkReply*>()) ServiceRequestEngine::cancel(reply);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TestEnvironment::cleanUp();
  return rc;
}
