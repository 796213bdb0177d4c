#pragma once

#include <QIODevice>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// A random-access source over a progressive http(s) file: it downloads the
// file from the start into a temporary file and reads any position that has
// arrived; a read ahead of the download gives nothing yet (readyRead follows
// when more arrives). size() is the file's size once the answer says it. A
// download that stalls for the media layer's fragment time-out, or breaks
// off, is taken up again with a range request from where it stopped, up to
// the media layer's fragment retries; then it fails.
class ProgressiveDownloadDevice : public QIODevice {
  Q_OBJECT
 public:
  static constexpr qint64 kMaxBytes = qint64(8) << 30;

  explicit ProgressiveDownloadDevice(const QUrl& url, QObject* parent = nullptr);
  ~ProgressiveDownloadDevice() override;

  // Starts the download (and opens the device for reading).
  bool open(OpenMode mode) override;
  bool isSequential() const override { return false; }
  qint64 size() const override { return size_; }
  qint64 bytesAvailable() const override;
  bool atEnd() const override;
  qint64 downloaded() const { return downloaded_; }
  bool isFinished() const { return finished_; }
  bool failed() const { return failed_; }
  QString errorText() const { return error_; }
  // The answer's HTTP status (0 until it came).
  int httpStatus() const { return status_; }

 signals:
  // The answer's size is known (the file may still be arriving).
  void sizeKnown(qint64 size);
  void failedWith(const QString& text);

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  void request(qint64 from);
  void onReadyRead();
  void onFinished();

  QUrl url_;
  QNetworkAccessManager* network_ = nullptr;
  QPointer<QNetworkReply> reply_;
  QTemporaryFile file_;
  qint64 size_ = 0;
  qint64 downloaded_ = 0;
  int status_ = 0;
  qint64 requestedFrom_ = 0;
  int retries_ = 0;
  bool finished_ = false;
  bool failed_ = false;
  QString error_;
};
