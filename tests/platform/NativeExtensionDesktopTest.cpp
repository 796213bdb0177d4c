#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

#include "platform/DesktopNativeExtension.h"
#include "platform/NativeExtensionContext.h"
#include "platform/NativeExtensionError.h"

namespace {
std::unique_ptr<NativeExtensionContext> openDesktopPart() {
  return NativeExtensionContext::createExtensionContext(QStringLiteral("tv.tessivo.ane"), QString());
}
}  // namespace

TEST(NativeExtensionDesktop, OnlyTheApplicationsOwnPartIsPresent) {
  EXPECT_NE(openDesktopPart(), nullptr);
  EXPECT_EQ(NativeExtensionContext::createExtensionContext(QStringLiteral("tv.other.ane"), QString()),
            nullptr);
}

TEST(NativeExtensionDesktop, AnswersTheDeviceCallsWithTexts) {
  auto part = openDesktopPart();
  const QVariant os = part->call(QStringLiteral("getAndroidOS"));
  const QVariant name = part->call(QStringLiteral("getAndroidDeviceName"));
  ASSERT_EQ(os.metaType().id(), QMetaType::QString);
  ASSERT_EQ(name.metaType().id(), QMetaType::QString);
  if (QSysInfo::productVersion() != QLatin1String("unknown")) {
    EXPECT_EQ(os.toString(), QSysInfo::productVersion());
  }
  EXPECT_FALSE(name.toString().isEmpty());
}

TEST(NativeExtensionDesktop, UnknownFunctionRaises) {
  auto part = openDesktopPart();
  EXPECT_THROW(part->call(QStringLiteral("playVideo"), {QStringLiteral("urn:x")}), NativeExtensionError);
}

TEST(NativeExtensionDesktop, UniqueIdIsStableForTheInstallationAndHidesTheMachineId) {
  const QString first = openDesktopPart()->call(QStringLiteral("getAndroidUniqueId")).toString();
  const QString again = openDesktopPart()->call(QStringLiteral("getAndroidUniqueId")).toString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch())
      << first.toStdString();
  EXPECT_EQ(first, again);
  const QByteArray machine = DesktopNativeExtension::machineId();
  EXPECT_FALSE(first.contains(QString::fromLatin1(machine), Qt::CaseInsensitive));
  EXPECT_FALSE(first.contains(QString::fromLatin1(machine.toHex())));

  QFile key(DesktopNativeExtension::installationKeyPath());
  ASSERT_TRUE(key.exists());
  EXPECT_EQ(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                 QFileDevice::WriteOther),
            QFileDevice::Permissions());

  // Another installation (a new key) gets another id for the same machine.
  ASSERT_TRUE(key.remove());
  const QString reinstalled = openDesktopPart()->call(QStringLiteral("getAndroidUniqueId")).toString();
  EXPECT_NE(reinstalled, first);
  EXPECT_EQ(openDesktopPart()->call(QStringLiteral("getAndroidUniqueId")).toString(), reinstalled);
}

TEST(NativeExtensionDesktop, UniqueIdDependsOnMachineAndKey) {
  const QByteArray keyA(32, 'a');
  const QByteArray keyB(32, 'b');
  EXPECT_EQ(DesktopNativeExtension::uniqueIdFor("machine-1", keyA),
            DesktopNativeExtension::uniqueIdFor("machine-1", keyA));
  EXPECT_NE(DesktopNativeExtension::uniqueIdFor("machine-1", keyA),
            DesktopNativeExtension::uniqueIdFor("machine-2", keyA));
  EXPECT_NE(DesktopNativeExtension::uniqueIdFor("machine-1", keyA),
            DesktopNativeExtension::uniqueIdFor("machine-1", keyB));
}
