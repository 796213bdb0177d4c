#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

// The application's encrypted key-value store: one file in the
// application-storage folder sealed with a libsodium secretbox, its key a
// random per-installation key file that only the user may read (0600), made
// with the first write (reading a store that holds nothing makes no file). Every
// write replaces the file atomically (temporary file, then rename). A store
// file that cannot be opened (damaged, or sealed with another key) is moved
// aside, reported through `damaged`, and the store starts empty.
//
// Values are bytes; nothing is cached, so a second store on the same folder
// (the next run of the application) reads what the first one wrote.
class EncryptedStore : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kStoreFileName = "userstore.sealed";
  static constexpr const char* kKeyFileName = "userstore.key";

  // A store in the folder; an empty folder means the application-storage folder.
  explicit EncryptedStore(const QString& folder = QString(), QObject* parent = nullptr);

  // The store of the running application (application-storage folder).
  static EncryptedStore& application();

  // The value under key; a null array when absent.
  QByteArray getItem(const QString& key);
  bool setItem(const QString& key, const QByteArray& value);
  bool removeItem(const QString& key);

  QString folder() const { return folder_; }
  QString storePath() const;
  QString keyPath() const;
  // Where the last damaged store file was moved; empty when none was.
  QString lastDamagedFile() const { return lastDamaged_; }

 signals:
  // A damaged store file was moved aside to movedTo; the store starts empty.
  void damaged(const QString& movedTo);

 private:
  bool ensureKey();
  QMap<QString, QByteArray> readAll();
  bool writeAll(const QMap<QString, QByteArray>& items);
  void moveAside(const QString& reason);

  QString folder_;
  QByteArray key_;
  QString lastDamaged_;
};
