/*
 * Downloads a file over HTTP into a temporary file while serving reads from the part that has
 * arrived. open sends the first request, onReadyRead appends what comes in, and onFinished either
 * sends a resuming request or settles the final state. downloaded_ is both the append position and
 * the limit of what readData hands out; size_ may run ahead of it until the download ends.
 */
#include "platform/ProgressiveDownloadDevice.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/MediaSettings.h"

ProgressiveDownloadDevice::ProgressiveDownloadDevice(const QUrl& url, QObject* parent)
    : QIODevice(parent), url_(url) {}

ProgressiveDownloadDevice::~ProgressiveDownloadDevice() {
  if (reply_) reply_->abort();
}

bool ProgressiveDownloadDevice::open(OpenMode mode) {
  if (mode & QIODevice::WriteOnly) return false;
  const QString scheme = url_.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  if (!file_.open()) return false;
  network_ = new QNetworkAccessManager(this);
  request(0);
  // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so readData can take
  // pos() as the offset of the bytes wanted.
  return QIODevice::open(mode | QIODevice::Unbuffered);
}

void ProgressiveDownloadDevice::request(qint64 from) {
  QNetworkRequest request(url_);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // The media layer's fragment time-out: a download that stalls that long fails.
  request.setTransferTimeout(MediaSettings::fragmentDownloadTimeoutMs());
  if (from > 0) request.setRawHeader("Range", "bytes=" + QByteArray::number(from) + "-");
  requestedFrom_ = from;
  reply_ = network_->get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // The length of a resumed answer covers only the remaining part, so the offset is added:
    // resumed at 5000 with 3000 to come gives 8000. The size only grows here, and one above
    // kMaxBytes is not taken over.
    if (length > 0 && requestedFrom_ + length <= kMaxBytes && size_ < requestedFrom_ + length) {
      size_ = requestedFrom_ + length;
      emit sizeKnown(size_);
    }
  });
  connect(reply_, &QNetworkReply::readyRead, this, &ProgressiveDownloadDevice::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &ProgressiveDownloadDevice::onFinished);
}

void ProgressiveDownloadDevice::onReadyRead() {
  if (!reply_ || !reply_->isOpen()) return;
  status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray bytes = reply_->readAll();
  // An error page is no part of the file; a resumed part must start where the file stopped.
  const bool whole = status_ == 200 && requestedFrom_ == 0;
  const bool resumed = status_ == 206 && requestedFrom_ > 0 &&
                       reply_->rawHeader("Content-Range").startsWith("bytes " + QByteArray::number(requestedFrom_) + "-");
  if (!whole && !resumed) return;
  if (bytes.isEmpty()) return;
  // Reads move the position of the same temporary file, so each write first seeks back to the
  // append position.
  if (downloaded_ + bytes.size() > kMaxBytes || !file_.seek(downloaded_) || file_.write(bytes) != bytes.size()) {
    // Set before abort(), which emits finished at once: onFinished then sees the failure, does not
    // resume and keeps this error text. It also clears reply_, so nothing may use the reply
    // afterwards.
    failed_ = true;
    error_ = QStringLiteral("The file cannot be kept");
    reply_->abort();
    return;
  }
  downloaded_ += bytes.size();
  // Without a Content-Length the size simply follows the bytes received.
  if (downloaded_ > size_) size_ = downloaded_;
  emit readyRead();
}

void ProgressiveDownloadDevice::onFinished() {
  if (!reply_) return;
  // Takes in bytes that are still unread before the totals are judged.
  onReadyRead();
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  status_ = status;
  // A resume answered with 200 would deliver the file from its beginning again, so only 206 will
  // do there.
  const bool expected = requestedFrom_ == 0 ? status == 200 : status == 206;
  const bool broken = reply_->error() != QNetworkReply::NoError || !expected || downloaded_ < size_;
  const QString errorText = reply_->error() != QNetworkReply::NoError ? reply_->errorString() : QString();
  reply_->deleteLater();
  reply_ = nullptr;
  // A connection that broke off mid-file is taken up again where it stopped.
  if (!failed_ && broken && downloaded_ > 0 && downloaded_ < size_ && retries_ < MediaSettings::fragmentRetries()) {
    // The count is not reset after a successful resume, so the limit holds for the whole download
    // and not for each break.
    ++retries_;
    request(downloaded_);
    return;
  }
  if (!failed_ && broken) {
    failed_ = true;
    error_ = !errorText.isEmpty() ? errorText
             : expected       ? QStringLiteral("The download broke off")
                              : QStringLiteral("HTTP status %1").arg(status);
  }
  finished_ = true;
  // Nothing more will arrive, so the size shrinks to what is there, also after a failure.
  size_ = downloaded_;
  if (failed_) emit failedWith(error_);
  emit readyRead();
}

// A position ahead of the download gives 0, not a negative count.
qint64 ProgressiveDownloadDevice::bytesAvailable() const { return qMax<qint64>(0, downloaded_ - pos()); }

bool ProgressiveDownloadDevice::atEnd() const { return finished_ && pos() >= downloaded_; }

qint64 ProgressiveDownloadDevice::readData(char* data, qint64 maxSize) {
  const qint64 at = pos();
  const qint64 take = qMin(maxSize, downloaded_ - at);
  // 0 means nothing yet, -1 that nothing will follow. With 1000 bytes downloaded, a read of 4096
  // at 900 takes 100; a read at 1000 gets 0 until the download has finished.
  if (take <= 0) return finished_ ? -1 : 0;
  if (!file_.seek(at)) return -1;
  return file_.read(data, take);
}
