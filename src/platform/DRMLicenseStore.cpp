/*
 * Keeps licences in an EncryptedStore as serialized bytes, under a key computed from viewer and
 * content id. Saving, finding and removing all go through that same key, so a change to how it is
 * built leaves earlier items unreachable.
 */
#include "platform/DRMLicenseStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/EncryptedStore.h"

DRMLicenseStore::DRMLicenseStore(const QString& folder)
    : store_(std::make_unique<EncryptedStore>(
          folder.isEmpty()
              ? QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(kFolderName)
              : folder)) {}

DRMLicenseStore::~DRMLicenseStore() = default;

QString DRMLicenseStore::folder() const { return store_->folder(); }

QString DRMLicenseStore::itemKey(const QString& viewer, const QString& contentId) {
  // The separator keeps pairs apart that would otherwise join to the same text, such as "ab" with
  // "c" and "a" with "bc". Hashing gives the key a fixed length whatever the ids contain.
  const QByteArray both = viewer.toUtf8() + '\x1f' + contentId.toUtf8();
  return QStringLiteral("licence:") + QString::fromLatin1(QCryptographicHash::hash(both, QCryptographicHash::Sha256).toHex());
}

std::optional<DRMLicense> DRMLicenseStore::find(const QString& viewer, const QString& contentId) {
  const QByteArray bytes = store_->getItem(itemKey(viewer, contentId));
  if (bytes.isNull()) return std::nullopt;
  // Bytes that no longer parse count as no licence, just like a missing item.
  std::optional<DRMLicense> license = DRMLicense::fromBytes(bytes);
  // A licence is only ever the one it was stored as.
  if (!license || license->viewer != viewer || license->contentId != contentId) return std::nullopt;
  return license;
}

bool DRMLicenseStore::save(const DRMLicense& license) {
  return store_->setItem(itemKey(license.viewer, license.contentId), license.toBytes());
}

bool DRMLicenseStore::remove(const QString& viewer, const QString& contentId) {
  return store_->removeItem(itemKey(viewer, contentId));
}

void DRMLicenseStore::removeAll() { QFile::remove(store_->storePath()); }
