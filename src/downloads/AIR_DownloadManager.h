#pragma once

#include <QObject>
#include <QString>

// The signed-in user's download manager. Until the download queue is built
// it stands as a placeholder that holds no downloads: it keeps its save
// folder and the number of parallel downloads, and can be destroyed.
class AIR_DownloadManager : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* SAVE_FOLDER_NULL = "Download Manager Default Save Folder can not be null";

  AIR_DownloadManager();

  // Raises std::invalid_argument with SAVE_FOLDER_NULL for a null folder.
  // Keeps the number only when it is at least 1; creates the folder when
  // missing.
  void initialize(const QString& saveFolder, int numberOfActiveDownload = 1);

  QString saveFolder() const { return m_saveFolder; }
  int numberOfActiveDownload() const { return m_numberOfActiveDownload; }
  // The downloads in the queue; none while this is a placeholder.
  int queueLength() const { return 0; }
  // Ends every download and empties the queue; files already written stay.
  void destroy();
  bool isDestroyed() const { return m_destroyed; }

 private:
  QString m_saveFolder;
  int m_numberOfActiveDownload = 1;
  bool m_destroyed = false;
};
