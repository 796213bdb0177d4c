#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/EncryptedStore.h"

namespace {

QByteArray everyFileIn(const QString& folder) {
  QByteArray all;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile f(info.filePath());
    if (f.open(QIODevice::ReadOnly)) all += f.readAll();
  }
  return all;
}

TEST(EncryptedStore, KeepsItemsAcrossInstancesWithoutClearText) {
  QTemporaryDir dir;
  {
    EncryptedStore store(dir.path());
    EXPECT_TRUE(store.getItem("username").isNull());
    ASSERT_TRUE(store.setItem("username", "someone@example.test"));
    ASSERT_TRUE(store.setItem("password", "s3cret-Passw0rd"));
    ASSERT_TRUE(store.setItem("deviceid", "ABCDEF01-2345-6789-ABCD-EF0123456789"));
    ASSERT_TRUE(store.removeItem("deviceid"));
  }
  EncryptedStore reopened(dir.path());  // the next run
  EXPECT_EQ(reopened.getItem("username"), "someone@example.test");
  EXPECT_EQ(reopened.getItem("password"), "s3cret-Passw0rd");
  EXPECT_TRUE(reopened.getItem("deviceid").isNull());

  const QByteArray onDisk = everyFileIn(dir.path());
  EXPECT_FALSE(onDisk.contains("s3cret-Passw0rd"));
  EXPECT_FALSE(onDisk.contains("someone@example.test"));
  EXPECT_FALSE(onDisk.contains("username"));
  // Only the store and its key remain: no temporary file is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{EncryptedStore::kKeyFileName, EncryptedStore::kStoreFileName}));
}

// A first start reads the store before anything is in it: that read, and the
// removal of an absent item, write nothing (no key before the first item).
TEST(EncryptedStore, ReadingAnEmptyStoreMakesNoFiles) {
  QTemporaryDir dir;
  EncryptedStore store(dir.path());
  EXPECT_TRUE(store.getItem("username").isNull());
  EXPECT_TRUE(store.removeItem("username"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  ASSERT_TRUE(store.setItem("username", "someone"));
  EXPECT_TRUE(QFile::exists(store.keyPath()));
  EXPECT_EQ(EncryptedStore(dir.path()).getItem("username"), "someone");
}

TEST(EncryptedStore, KeyAndStoreAreReadableOnlyByTheUser) {
  QTemporaryDir dir;
  EncryptedStore store(dir.path());
  ASSERT_TRUE(store.setItem("k", "v"));
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
  EXPECT_EQ(QFile(store.keyPath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
  EXPECT_EQ(QFile(store.storePath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
  EXPECT_EQ(QFile(store.keyPath()).size(), 32);

  // A key file whose mode was widened is narrowed again when it is read.
  QFile(store.keyPath()).setPermissions(ownerOnly | QFile::ReadGroup | QFile::ReadOther);
  EncryptedStore again(dir.path());
  EXPECT_EQ(again.getItem("k"), "v");
  EXPECT_EQ(QFile(store.keyPath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

TEST(EncryptedStore, EachInstallationHasItsOwnKey) {
  QTemporaryDir a, b;
  EncryptedStore first(a.path()), second(b.path());
  first.setItem("k", "v");
  second.setItem("k", "v");
  QFile ka(first.keyPath()), kb(second.keyPath());
  ASSERT_TRUE(ka.open(QIODevice::ReadOnly) && kb.open(QIODevice::ReadOnly));
  EXPECT_NE(ka.readAll(), kb.readAll());
}

struct Damage {
  const char* name;
  std::function<void(const EncryptedStore&)> apply;
};

TEST(EncryptedStore, DamagedStoreIsMovedAsideAndReported) {
  const Damage damages[] = {
      {"flipped byte", [](const EncryptedStore& s) {
         QFile f(s.storePath());
         f.open(QIODevice::ReadWrite);
         QByteArray bytes = f.readAll();
         bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x40);
         f.seek(0);
         f.write(bytes);
       }},
      {"truncated", [](const EncryptedStore& s) { QFile(s.storePath()).resize(12); }},
      {"not a store", [](const EncryptedStore& s) {
         QFile f(s.storePath());
         f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         f.write("username=someone\npassword=x\n");
       }},
      {"lost key", [](const EncryptedStore& s) { QFile::remove(s.keyPath()); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    QTemporaryDir dir;
    {
      EncryptedStore store(dir.path());
      ASSERT_TRUE(store.setItem("username", "someone"));
      d.apply(store);
    }
    EncryptedStore store(dir.path());
    QSignalSpy spy(&store, &EncryptedStore::damaged);
    EXPECT_TRUE(store.getItem("username").isNull());
    ASSERT_EQ(spy.count(), 1);
    const QString movedTo = spy.first().first().toString();
    EXPECT_TRUE(QFile::exists(movedTo));
    EXPECT_EQ(store.lastDamagedFile(), movedTo);
    EXPECT_FALSE(QFile::exists(store.storePath()));
    // The store works again from empty.
    ASSERT_TRUE(store.setItem("deviceid", "X"));
    EXPECT_EQ(EncryptedStore(dir.path()).getItem("deviceid"), "X");
    EXPECT_EQ(spy.count(), 1);
  }
}

TEST(EncryptedStore, ApplicationStoreLivesInTheApplicationStorageFolder) {
  EncryptedStore& store = EncryptedStore::application();
  EXPECT_EQ(store.folder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  ASSERT_TRUE(store.setItem("k", "v"));
  EXPECT_TRUE(QFile::exists(store.storePath()));
}

}  // namespace
