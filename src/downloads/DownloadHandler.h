#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include "downloads/DownloadHandlerErrorEvent.h"
#include "downloads/DownloadHandlerEvent.h"
#include "downloads/DownloadHandlerObserver.h"
#include "downloads/DownloadHandlerStatusEvent.h"
#include "downloads/DownloadItemDataVO.h"

Q_DECLARE_LOGGING_CATEGORY(lcDownloads)

#include <QNetworkReply>

// One download of one video file over HTTP into a file in its record's folder,
// in consecutive byte ranges of defaultChunkSize() + 1 bytes (the end of a
// range is inclusive), each kept in memory until it has arrived and then
// appended. The committed size is always the file's size on disk, so a paused
// or interrupted download resumes from there, also after a restart. Without a
// size the handler first probes it with a plain GET. It never retries by
// itself: what restarts a stopped transfer is the queue or the viewer.
//
// Only an answer that is exactly the range asked is appended: status 206, a
// Content-Range that starts where the file ends and names the file's total, no
// Content-Encoding and no more bytes than asked; anything else is a transfer
// error and appends nothing. Requests go through the application's one
// network access manager with an idle time-out.
class DownloadHandler : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kDefaultChunkSize = 10485760;
  static constexpr const char* DETAIL_NULL = "Download Detail can not be null";
  static constexpr const char* NO_BYTES_AVAILABLE = "No Bytes Available to download";
  static constexpr const char* SAVING_FILE = "Saving file to disk";

  explicit DownloadHandler(QObject* parent = nullptr);
  ~DownloadHandler() override;

  // Takes the record and starts: the size probe when the size is unknown, else
  // the setup. Raises DETAIL_NULL for no record and "Download Url for item
  // [<title>] is not valid" for an empty or non-http(s) link (the record is
  // then held, nothing started).
  void initializeDownload(const DownloadItemPtr& record, bool autoStart = true);
  // The next range, or completion when the file is whole.
  void resume();
  // Stops the transfer and writes what has arrived. A waiting item is not touched.
  void pause();
  // Pause, then no probe, reader, buffer or view is left; the file stays.
  void pauseAndTerminateDownload();
  // As pauseAndTerminateDownload, and the target file is deleted.
  void destroy();

  // Detaches the earlier view, keeps this one and sends it the current state.
  void setObserver(DownloadHandlerObserver* view);
  void destroyObserver();
  DownloadHandlerObserver* observer() const { return m_observer; }

  DownloadItemPtr currentDownloadDetail() const { return m_detail; }
  QString currentMode() const;
  void setModeToPrepareToDownload();
  // Values of 0 or below are ignored.
  void setDefaultChunkSize(qint64 size);
  qint64 defaultChunkSize() const { return m_chunkSize; }
  bool isFileDownloadedComplete() const;
  // The file: empty until the setup found a folder and an acceptable name.
  QString targetFile() const { return m_file; }
  // Bytes received in the current range and not yet written.
  qint64 bytesLoaded() const { return m_bytesLoaded; }
  bool isTransferring() const { return m_urlStream || m_probe; }

  // Raises "downloadHandlerErrorEvent" on the handler, forwarded to its view
  // (the queue raises its refusals this way too).
  void raiseError(const QString& text);

  // The idle time-out of every download request (tests lower it).
  // "bytes S-E/T" of a Content-Range header, S <= E < T; false for anything else.
  static bool parseContentRange(const QByteArray& header, qint64* first, qint64* last, qint64* total);
  static void setIdleTimeoutMs(int ms);
  static int idleTimeoutMs();

 signals:
  // "downloadHandlerCompleteEvent" and "totalFileSizeUpdateCompleteEvent".
  void downloadHandlerEvent(const DownloadHandlerEvent& event);
  void downloadHandlerErrorEvent(const DownloadHandlerErrorEvent& event);
  void downloadHandlerStatusEvent(const DownloadHandlerStatusEvent& event);

 private:
  void startProbe();
  void closeProbe();
  void onProbeHeaders();
  void onProbeProgress(qint64 received, qint64 total);
  void onProbeFinished();
  void setup();
  void requestRange();
  void onRangeHeaders();
  void onRangeData();
  void onRangeFinished();
  void refuseRange(int number, const QString& details);
  void dropReader();
  // Appends the buffer; the committed size is then the file's size. False after
  // an IO error (reported); the buffer is dropped either way.
  bool writeBuffer();
  void complete();
  void notifyObserver();
  void transferError(QNetworkReply* reply, const QString& fallbackDetails = QString());
  void reportError(int number, const QString& details);
  void ioError(int number);
  qint64 fileSizeOnDisk() const;

  DownloadItemPtr m_detail;
  bool m_autoDownloading = true;
  QPointer<DownloadHandlerObserver> m_observer;
  QPointer<QNetworkReply> m_urlStream;
  QPointer<QNetworkReply> m_probe;
  QString m_file;
  QByteArray m_fData;
  qint64 m_bytesLoaded = 0;
  qint64 m_chunkSize = kDefaultChunkSize;
  qint64 m_rangeStart = 0;
  qint64 m_rangeAllowed = 0;  // the most bytes the current answer may carry
  bool m_rangeAccepted = false;
};
