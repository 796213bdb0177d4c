#pragma once

#include <QList>
#include <QString>

#include "services/DigitalItemVO.h"

class QSqlQuery;

// The list of what is on the device: one row per downloaded (or downloading)
// movie or episode and one per TV show with a downloaded episode, for every
// user who signed in here. One SQLite connection for the whole process,
// opened at start-up and never closed; every statement runs synchronously and
// binds its values as named parameters (":vendorId").
//
// Selects hand out new title records, never raw rows. A select that finds no
// row gives an empty list (getSelectedData: a null pointer).
class DatabaseUtils {
 public:
  static constexpr const char* DATABASE_FILE_NAME = "mediaPlayerApplication.db";
  static constexpr const char* TABLE_NAME = "downloadFileTable";

  static constexpr const char* ERROR_OPENING_DATABASE =
      "Error opening database! Please contact our support for more info!";
  static constexpr const char* ERROR_UPDATING_DATABASE = "Error updating database!";
  static constexpr const char* ERROR_ACCESSING_DATABASE = "Error accessing database!";

  DatabaseUtils() = delete;

  // Opens (creating when missing) the database file in the application-storage
  // folder, creates the table when it does not exist and brings a table of an
  // earlier version up to date (the two column additions fail quietly when the
  // columns exist).
  static void setupDatabaseConnection();
  // The same on a database file of the caller's choice (tests, tools).
  static void setupDatabaseConnection(const QString& filePath);
  static bool isOpen();

  // Writes. The inserts give the row they created, or nothing when the title
  // already has a row for the current user or the insertion failed.
  static QList<DigitalItemPtr> insertNewMovie(const DigitalItemPtr& item);
  static QList<DigitalItemPtr> insertTVShows(const DigitalItemPtr& item);
  static QList<DigitalItemPtr> insertEpisode(const DigitalItemPtr& item);
  static void updateVideoSize(const DigitalItemPtr& item);
  static void updateVideoDownloadComplete(const DigitalItemPtr& item);
  // Deletes the row with this id, whoever's it is.
  static void deleteData(int id);

  // Reads; every list but selectLastestData and getSelectedData is limited to
  // the current user (ModelLocator::username).
  static QList<DigitalItemPtr> selectLastestData();
  static QList<DigitalItemPtr> getExistedItem(const DigitalItemPtr& item);
  static QList<DigitalItemPtr> getMoviesList();
  static QList<DigitalItemPtr> getTVShowsList();
  static QList<DigitalItemPtr> getEpisodeListByTVShowId(int tvShowId);
  static QList<DigitalItemPtr> getAllMovieAndEpisodes();
  static QList<DigitalItemPtr> getActiveDownload();
  static DigitalItemPtr getSelectedData(int id);
  static QList<DigitalItemPtr> getItemByVendorId(const QString& vendorId);

 private:
  static QList<DigitalItemPtr> insertRow(const DigitalItemPtr& item, int videoType);
  static bool execWrite(QSqlQuery& query);
  static QList<DigitalItemPtr> execSelect(QSqlQuery& query);
  static QString currentUser();
  static QString currentDefinition();
};
