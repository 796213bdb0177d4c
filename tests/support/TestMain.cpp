// The main of every test binary. Each test case runs in its own process
// (CTest runs one gtest filter per process), and each process gets a fresh
// HOME and XDG folders so nothing touches the real user's files.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  TestEnvironment::prepareProcess();
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("ryvtest"));
  QApplication::setApplicationName(QStringLiteral("ryvmediaplayer-test"));
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  // What a test cancelled or closed last is deleted later: let that run, so
  // that the leak run sees only what is really lost.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TestEnvironment::cleanUp();
  return rc;
}
