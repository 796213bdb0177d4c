#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/DRMLicense.h"

class EncryptedStore;

// The device's licences, each under its viewer and content, in an encrypted
// store of its own folder (beside the application's store, not in it).
class DRMLicenseStore {
 public:
  static constexpr const char* kFolderName = "drm-licences";

  // An empty folder means kFolderName in the application-storage folder.
  explicit DRMLicenseStore(const QString& folder = QString());
  ~DRMLicenseStore();

  std::optional<DRMLicense> find(const QString& viewer, const QString& contentId);
  bool save(const DRMLicense& license);
  bool remove(const QString& viewer, const QString& contentId);
  // Drops every stored licence.
  void removeAll();
  QString folder() const;

 private:
  static QString itemKey(const QString& viewer, const QString& contentId);
  std::unique_ptr<EncryptedStore> store_;
};
