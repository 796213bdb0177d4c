/*
 * Downloads one file over HTTP in consecutive byte ranges and appends the accepted answers to the
 * target file. Control runs from initializeDownload through an optional size probe to setup, which
 * settles path and offset, then loops through requestRange, onRangeHeaders, onRangeData and
 * onRangeFinished until complete. These callbacks share m_urlStream, m_fData and m_rangeAccepted;
 * a null m_urlStream tells a caller that a nested call refused or dropped the range. Progress is
 * written into the record the caller handed in.
 */
#include "downloads/DownloadHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <exception>
#include <stdexcept>
#include <utility>

#include "downloads/DownloadHandlerObserver.h"
#include "services/AppStorageUtils.h"
#include "services/ServiceRequestEngine.h"

Q_LOGGING_CATEGORY(lcDownloads, "ryv.downloads")

namespace {

int& idleTimeout() {
  static int ms = ServiceRequestEngine::kDefaultIdleTimeoutMs;
  return ms;
}

bool isHttpLink(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString errorName(QNetworkReply::NetworkError error) {
  const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
  return key ? QString::fromLatin1(key) : QStringLiteral("UnknownNetworkError");
}

int httpStatus(QNetworkReply* reply) {
  // A missing attribute converts to 0, which the header callbacks read as "no status yet" and wait
  // for a later signal.
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Runs work from a Qt slot: no exception leaves it.
template <typename Work>
void guarded(const char* where, Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    qCWarning(lcDownloads) << where << "failed:" << e.what();
  } catch (...) {
    qCWarning(lcDownloads) << where << "failed";
  }
}

}  // namespace

bool DownloadHandler::parseContentRange(const QByteArray& header, qint64* first, qint64* last, qint64* total) {
  const QByteArray value = header.trimmed();
  if (!value.startsWith("bytes ")) return false;
  const QByteArray spec = value.mid(6).trimmed();
  const qsizetype dash = spec.indexOf('-');
  const qsizetype slash = spec.indexOf('/');
  if (dash <= 0 || slash <= dash) return false;
  bool a = false, b = false, c = false;
  *first = spec.left(dash).toLongLong(&a);
  *last = spec.mid(dash + 1, slash - dash - 1).toLongLong(&b);
  *total = spec.mid(slash + 1).toLongLong(&c);
  return a && b && c && *first >= 0 && *last >= *first && *total > *last;
}

DownloadHandler::DownloadHandler(QObject* parent) : QObject(parent) {}

DownloadHandler::~DownloadHandler() {
  // No signal of a dying handler reaches anyone: the requests just stop.
  for (QNetworkReply* reply : {m_urlStream.data(), m_probe.data()}) {
    if (!reply) continue;
    // Disconnecting must come before abort(), which emits finished() at once and would call back
    // into an object being destroyed. Bytes still in m_fData are not written here; pause()
    // beforehand keeps them.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

void DownloadHandler::setIdleTimeoutMs(int ms) {
  idleTimeout() = ms;
}
int DownloadHandler::idleTimeoutMs() {
  return idleTimeout();
}

QString DownloadHandler::currentMode() const {
  return m_detail ? m_detail->currentMode : QString::fromLatin1(DownloadMode::WAITING);
}

void DownloadHandler::setModeToPrepareToDownload() {
  if (m_detail) m_detail->currentMode = QString::fromLatin1(DownloadMode::PREPARE_TO_DOWNLOAD);
}

void DownloadHandler::setDefaultChunkSize(qint64 size) {
  if (size > 0) m_chunkSize = size;
}

// ---- Start and size probe -------------------------------------------------------

void DownloadHandler::initializeDownload(const DownloadItemPtr& record, bool autoStart) {
  if (!record) throw std::invalid_argument(DETAIL_NULL);
  m_detail = record;
  m_autoDownloading = autoStart;
  if (!isHttpLink(record->downloadUrl))
    throw std::invalid_argument(
        QStringLiteral("Download Url for item [%1] is not valid").arg(record->title).toStdString());
  if (record->totalFileSize <= 0)
    startProbe();
  else
    setup();
}

void DownloadHandler::startProbe() {
  QNetworkRequest request{QUrl(m_detail->downloadUrl)};
  // Asking for the plain form makes Content-Length count the bytes of the file itself, not of a
  // compressed transfer; the number becomes totalFileSize.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setTransferTimeout(idleTimeout());
  qCDebug(lcDownloads) << "size probe on" << request.url().host();
  // The size comes from the Content-Length header or from the total of a progress report.
  // Whichever callback learns it first closes the probe, and the null m_probe turns later calls
  // away.
  m_probe = ServiceRequestEngine::instance().network().get(request);
  QNetworkReply* probe = m_probe;
  connect(probe, &QNetworkReply::metaDataChanged, this,
          [this] { guarded("probe", [this] { onProbeHeaders(); }); });
  connect(probe, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    guarded("probe", [&] { onProbeProgress(received, total); });
  });
  // The probe keeps no body.
  connect(probe, &QNetworkReply::readyRead, this, [probe] { probe->skip(probe->bytesAvailable()); });
  connect(probe, &QNetworkReply::finished, this, [this] { guarded("probe", [this] { onProbeFinished(); }); });
}

void DownloadHandler::closeProbe() {
  if (m_probe) {
    QNetworkReply* probe = m_probe;
    // Cleared before abort() so that a nested call finds no probe and returns. The reply is
    // deleted later, not at once, since this can run inside one of its own signals.
    m_probe = nullptr;
    probe->disconnect(this);
    if (probe->isRunning()) probe->abort();
    probe->deleteLater();
  }
  m_fData.clear();
  m_bytesLoaded = 0;
}

void DownloadHandler::onProbeHeaders() {
  if (!m_probe) return;
  const int status = httpStatus(m_probe);
  if (status == 0) return;
  if (status != 200) {
    // Only a plain 200 tells the file's size.
    const QString reason = m_probe->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    closeProbe();
    reportError(status,
                reason.isEmpty() ? QStringLiteral("The size probe was not answered with 200") : reason);
    return;
  }
  for (const auto& header : m_probe->rawHeaderPairs()) {
    // The name is compared exactly. With another spelling, or a length of 0, the probe stays open
    // for onProbeProgress() or onProbeFinished() to decide.
    if (header.first != "Content-Length") continue;
    bool ok = false;
    const qint64 size = header.second.trimmed().toLongLong(&ok);
    if (ok && size > 0) {
      m_detail->totalFileSize = size;
      closeProbe();
      setup();
      return;
    }
    break;
  }
  if (!m_probe->header(QNetworkRequest::ContentLengthHeader).isValid()) {
    // No length at all: the size cannot be learned, and the body is not kept.
    closeProbe();
    reportError(status, QStringLiteral("The server announced no length"));
  }
}

void DownloadHandler::onProbeProgress(qint64, qint64 total) {
  if (!m_probe || !m_detail || m_detail->totalFileSize > 0 || total <= 0 || httpStatus(m_probe) != 200)
    return;
  m_detail->totalFileSize = total;
  closeProbe();
  emit downloadHandlerEvent(
      DownloadHandlerEvent(QString::fromLatin1(DownloadHandlerEvent::TOTAL_SIZE_UPDATE_COMPLETE), m_detail));
  notifyObserver();
  setup();
}

void DownloadHandler::onProbeFinished() {
  if (!m_probe) return;
  QNetworkReply* probe = m_probe;
  if (probe->error() != QNetworkReply::NoError) {
    transferError(probe);
  } else {
    reportError(httpStatus(probe), QStringLiteral("The size probe ended without a size"));
  }
  closeProbe();
}

// ---- Setup ------------------------------------------------------------------------

void DownloadHandler::setup() {
  const QString folder = m_detail->saveFolder;
  if (!folder.isEmpty() && !QFileInfo(folder).isDir()) QDir().mkpath(folder);
  const QString name =
      m_detail->fileName.isEmpty()
          ? m_detail->downloadUrl.mid(m_detail->downloadUrl.lastIndexOf(QLatin1Char('/')) + 1)
          : m_detail->fileName;
  // Later file access depends on m_file, so leaving it empty makes resume() and writeBuffer()
  // return without effect and destroy() delete nothing. The error text is "IO error: 5", the
  // number of OpenError.
  if (folder.isEmpty() || !AppStorageUtils::isSafeFileName(name) || !QFileInfo(folder).isDir()) {
    // Nothing is written or deleted outside the folder, or without one.
    m_file.clear();
    ioError(QFileDevice::OpenError);
    return;
  }
  if (m_detail->fileName.isEmpty()) m_detail->fileName = name;
  m_file = QDir(folder).filePath(name);
  const QFileInfo info(m_file);
  if (info.exists() && !info.isDir()) {
    m_detail->currentFileSize = info.size();
    notifyObserver();
  } else {
    m_detail->currentFileSize = 0;
  }
  const QString mode = m_detail->currentMode;
  // A waiting record stays parked, with its path and size on disk ready, until something calls
  // resume(); a complete one needs no transfer.
  if (mode == QLatin1String(DownloadMode::WAITING) || mode == QLatin1String(DownloadMode::COMPLETE)) return;
  if (m_autoDownloading)
    resume();
  else
    m_detail->currentMode = QString::fromLatin1(DownloadMode::PAUSE);
}

// ---- Ranges ----------------------------------------------------------------------

qint64 DownloadHandler::fileSizeOnDisk() const {
  const QFileInfo info(m_file);
  return !m_file.isEmpty() && info.exists() && !info.isDir() ? info.size() : 0;
}

// Does nothing until the size is known and setup() has settled the path. A file on disk longer
// than the total starts nothing either.
void DownloadHandler::resume() {
  if (!m_detail || m_detail->totalFileSize <= 0 || m_file.isEmpty()) return;
  if (m_urlStream) return;  // a range is already on its way
  m_detail->currentFileSize = fileSizeOnDisk();
  if (m_detail->currentFileSize < m_detail->totalFileSize)
    requestRange();
  else if (m_detail->currentFileSize == m_detail->totalFileSize)
    complete();
}

void DownloadHandler::requestRange() {
  const qint64 start = m_detail->currentFileSize;
  const qint64 total = m_detail->totalFileSize;
  // Both ends of an HTTP range are inclusive. With a chunk of 1000 and a total of 2500 the
  // requests are 0-1000, 1001-2001 and 2002-2500. The last names a byte past the end, which HTTP
  // lets a server cut to 2499; qMin(end, total - 1) does the same for the limit, giving 498 bytes.
  const qint64 end = start + m_chunkSize <= total ? start + m_chunkSize : total;
  m_detail->currentMode = QString::fromLatin1(DownloadMode::DOWNLOADING);
  m_bytesLoaded = 0;
  m_fData = QByteArray();
  m_fData.reserve(qMin(end, total - 1) - start + 1);
  m_rangeStart = start;
  m_rangeAllowed = qMin(end, total - 1) - start + 1;
  m_rangeAccepted = false;

  QNetworkRequest request{QUrl(m_detail->downloadUrl)};
  request.setRawHeader("range", "bytes=" + QByteArray::number(start) + "-" + QByteArray::number(end));
  request.setRawHeader("Accept-Encoding", "identity");
  request.setTransferTimeout(idleTimeout());
  qCDebug(lcDownloads) << "range" << start << end << "from" << request.url().host();
  m_urlStream = ServiceRequestEngine::instance().network().get(request);
  QNetworkReply* reply = m_urlStream;
  connect(reply, &QNetworkReply::metaDataChanged, this,
          [this] { guarded("range", [this] { onRangeHeaders(); }); });
  connect(reply, &QNetworkReply::readyRead, this, [this] { guarded("range", [this] { onRangeData(); }); });
  connect(reply, &QNetworkReply::finished, this, [this] { guarded("range", [this] { onRangeFinished(); }); });
}

void DownloadHandler::onRangeHeaders() {
  if (!m_urlStream || m_rangeAccepted) return;
  const int status = httpStatus(m_urlStream);
  if (status == 0) return;
  // A server that ignores the range header answers 200 with the whole file, and appending that at
  // an offset would corrupt the target.
  if (status != 206) {
    refuseRange(status, QStringLiteral("The answer is not the range asked"));
    return;
  }
  if (m_urlStream->hasRawHeader("Content-Encoding")) {
    refuseRange(status, QStringLiteral("The range came encoded"));
    return;
  }
  qint64 first = 0, last = 0, total = 0;
  if (!parseContentRange(m_urlStream->rawHeader("Content-Range"), &first, &last, &total) ||
      first != m_rangeStart || total != m_detail->totalFileSize || last - first + 1 > m_rangeAllowed) {
    refuseRange(status, QStringLiteral("The answer's Content-Range is not the range asked"));
    return;
  }
  // A server may send less than was asked. If 0-1000 is answered with "bytes 0-499/2500", the
  // limit drops to 500, and the following range starts at 500 because offsets come from the bytes
  // received.
  m_rangeAllowed = last - first + 1;
  m_rangeAccepted = true;
}

void DownloadHandler::onRangeData() {
  if (!m_urlStream) return;
  if (!m_rangeAccepted) {
    onRangeHeaders();
    if (!m_urlStream || !m_rangeAccepted) return;
  }
  const qint64 available = m_urlStream->bytesAvailable();
  if (available <= 0) {
    raiseError(QString::fromLatin1(NO_BYTES_AVAILABLE));
    return;
  }
  if (m_fData.size() + available > m_rangeAllowed) {
    refuseRange(httpStatus(m_urlStream), QStringLiteral("The answer is longer than the range asked"));
    return;
  }
  // Read straight into the range's buffer (reserved for the whole range).
  const qsizetype before = m_fData.size();
  m_fData.resize(before + available);
  const qint64 read = m_urlStream->read(m_fData.data() + before, available);
  // read() may give fewer bytes than asked, or -1 on failure; the buffer is cut back so that no
  // unfilled bytes reach the file.
  m_fData.resize(before + qMax<qint64>(read, 0));
  m_bytesLoaded = m_fData.size();
  m_detail->onGoingLoadedFileSize = m_detail->currentFileSize + m_bytesLoaded;
  notifyObserver();
}

void DownloadHandler::refuseRange(int number, const QString& details) {
  // Nothing of a refused answer is appended.
  dropReader();
  m_fData = QByteArray();
  m_bytesLoaded = 0;
  reportError(number, details);
}

void DownloadHandler::onRangeFinished() {
  if (!m_urlStream) return;
  QNetworkReply* reply = m_urlStream;
  if (reply->error() != QNetworkReply::NoError) {
    // An errored reply is no end of range: what arrived stays in the buffer
    // and is written at the next pause.
    if (m_rangeAccepted && reply->bytesAvailable() > 0 &&
        m_fData.size() + reply->bytesAvailable() <= m_rangeAllowed)
      m_fData += reply->readAll();
    m_bytesLoaded = m_fData.size();
    dropReader();
    transferError(reply);
    return;
  }
  if (!m_rangeAccepted) {
    onRangeHeaders();
    if (!m_urlStream) return;
  }
  if (reply->bytesAvailable() > 0) {
    onRangeData();
    if (!m_urlStream) return;
  }
  emit downloadHandlerStatusEvent(DownloadHandlerStatusEvent(
      QString::fromLatin1(DownloadHandlerStatusEvent::DOWNLOAD_STATUS), QString::fromLatin1(SAVING_FILE)));
  const qint64 committed = fileSizeOnDisk();
  const qint64 expected = committed + m_fData.size();
  // The last range is written first and checked afterwards, as there is nothing further to ask
  // for. An empty buffer goes this way too, and the range is then requested again from the size on
  // disk.
  if (expected >= m_detail->totalFileSize || m_fData.isEmpty()) {
    const bool written = writeBuffer();
    if (written && isFileDownloadedComplete()) {
      complete();
      return;
    }
    dropReader();
    if (written) requestRange();
    notifyObserver();
    return;
  }
  // The next range is asked for before this one is written, so that the
  // transfer goes on while the disk takes the bytes; both happen in this one
  // call, and a write that does not leave the file at the expected size
  // withdraws the new request.
  QByteArray range = std::exchange(m_fData, QByteArray());
  dropReader();
  // requestRange() takes its start from currentFileSize, so the size the file is about to have is
  // set in advance. With 1001 bytes on disk and 1001 in memory, the new request starts at 2002.
  m_detail->currentFileSize = expected;
  requestRange();
  // requestRange() left a new reserved buffer in m_fData. The swap brings the old bytes back for
  // writeBuffer(), and the new buffer returns afterwards for the range under way.
  m_fData.swap(range);
  const qint64 pendingStart = m_rangeStart;
  QByteArray fresh = std::exchange(range, QByteArray());
  const bool written = writeBuffer();
  m_fData = std::move(fresh);
  // writeBuffer() has set currentFileSize to the real size on disk. If the pending range does not
  // start there, its bytes would land at the wrong offset. A failed write has already been
  // reported, hence the test before ioError().
  if (!written || m_detail->currentFileSize != pendingStart) {
    dropReader();
    m_fData = QByteArray();
    if (written) ioError(QFileDevice::WriteError);
  }
  m_bytesLoaded = m_fData.size();
  notifyObserver();
}

void DownloadHandler::dropReader() {
  if (!m_urlStream) return;
  QNetworkReply* reply = m_urlStream;
  // Cleared first, which is how callers up the stack learn that their range is gone. m_fData is
  // left alone, so pause() can still write it.
  m_urlStream = nullptr;
  reply->disconnect(this);
  if (reply->isRunning()) reply->abort();
  reply->deleteLater();
}

bool DownloadHandler::writeBuffer() {
  if (m_file.isEmpty()) return false;
  bool ok = true;
  QFile file(m_file);
  if (!m_fData.isEmpty()) {
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
      ok = false;
    } else {
      ok = file.write(m_fData) == m_fData.size();
      // flush() runs even after a short write, so that the size read below covers what did get
      // through. Errors that appear on flushing or closing count as a failed write.
      ok = file.flush() && ok;
      file.close();
      ok = ok && file.error() == QFileDevice::NoError;
    }
  }
  const QFileDevice::FileError error = file.error();
  // The committed size is the file's, whatever the write did: a byte that
  // reached the file is never sent for again, and none is written twice.
  m_fData = QByteArray();
  m_bytesLoaded = 0;
  m_detail->currentFileSize = fileSizeOnDisk();
  m_detail->onGoingLoadedFileSize = m_detail->currentFileSize;
  if (!ok) ioError(error == QFileDevice::NoError ? QFileDevice::WriteError : error);
  return ok;
}

void DownloadHandler::complete() {
  // The mode is set before the view is notified, since the view takes COMPLETE in the record as
  // its cue. The signal comes last, when the reply is dropped and the record is final.
  m_detail->currentMode = QString::fromLatin1(DownloadMode::COMPLETE);
  dropReader();
  m_autoDownloading = false;
  m_detail->onGoingLoadedFileSize = m_detail->totalFileSize;
  notifyObserver();
  emit downloadHandlerEvent(
      DownloadHandlerEvent(QString::fromLatin1(DownloadHandlerEvent::COMPLETE), m_detail));
}

bool DownloadHandler::isFileDownloadedComplete() const {
  if (!m_detail || m_file.isEmpty() || !QFileInfo::exists(m_file)) return false;
  // Bytes still in memory count as well, so 4000 on disk and 1000 buffered complete a total of
  // 5000. After writeBuffer() the buffered part is 0 and the disk alone decides.
  const qint64 loaded = m_detail->currentFileSize + m_bytesLoaded;
  return loaded > 0 && m_detail->totalFileSize > 0 && loaded == m_detail->totalFileSize;
}

// ---- Pause and stop -------------------------------------------------------------

void DownloadHandler::pause() {
  if (!m_detail || m_detail->currentMode == QLatin1String(DownloadMode::WAITING)) return;
  m_detail->currentMode = QString::fromLatin1(DownloadMode::PAUSE);
  // The reader goes before the write so that no further bytes join the buffer. Bytes the reply had
  // not handed over are fetched again on resume.
  dropReader();
  if (!m_fData.isEmpty()) {
    writeBuffer();
    if (isFileDownloadedComplete()) {
      complete();
      return;
    }
  } else if (!m_file.isEmpty()) {
    m_detail->currentFileSize = fileSizeOnDisk();
    m_bytesLoaded = 0;
  }
  notifyObserver();
}

void DownloadHandler::pauseAndTerminateDownload() {
  // pause() comes first because it saves the buffer, which is cleared below. For a waiting item it
  // returns at once, and the remaining steps still clean up.
  pause();
  closeProbe();
  dropReader();
  m_fData = QByteArray();
  destroyObserver();
}

void DownloadHandler::destroy() {
  pauseAndTerminateDownload();
  const QFileInfo info(m_file);
  if (!m_file.isEmpty() && info.exists() && !info.isDir()) QFile::remove(m_file);
}

// ---- The view ----------------------------------------------------------------------

void DownloadHandler::setObserver(DownloadHandlerObserver* view) {
  destroyObserver();
  m_observer = view;
  notifyObserver();
}

void DownloadHandler::destroyObserver() {
  if (!m_observer) return;
  DownloadHandlerObserver* view = m_observer;
  // Cleared first, so nothing sent during the clean-up reaches a view being taken apart. A view
  // without a parent is emptied but not deleted here.
  m_observer = nullptr;
  view->removeAllElements();
  if (view->parentWidget()) {
    view->hide();
    view->setParent(nullptr);
    view->deleteLater();
  }
}

void DownloadHandler::notifyObserver() {
  if (!m_observer || !m_detail) return;
  m_observer->receive(
      DownloadObserverEvent(QString::fromLatin1(DownloadObserverEvent::OBSERVE_DOWNLOAD_EVENT), m_detail));
}

// ---- Errors --------------------------------------------------------------------------

void DownloadHandler::raiseError(const QString& text) {
  emit downloadHandlerErrorEvent(
      DownloadHandlerErrorEvent(QString::fromLatin1(DownloadHandlerErrorEvent::ERROR_EVENT), text));
  // Tested after the signal, since a slot may have detached the view.
  if (m_observer)
    m_observer->receive(
        DownloadHandlerErrorEvent(QString::fromLatin1(DownloadHandlerErrorEvent::ERROR_EVENT), text));
}

void DownloadHandler::transferError(QNetworkReply* reply, const QString& fallbackDetails) {
  const int status = httpStatus(reply);
  // An HTTP failure is told by its status, as in "Error ID : 404 - Details: Not Found"; a failure
  // below HTTP by Qt's number and name, as in "Error ID : 1 - Details: ConnectionRefusedError".
  if (status >= 400) {
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    reportError(status, reason.isEmpty() ? fallbackDetails : reason);
  } else {
    reportError(int(reply->error()), errorName(reply->error()));
  }
}

void DownloadHandler::ioError(int number) {
  qCWarning(lcDownloads) << "file error" << number;
  raiseError(QStringLiteral("IO error: %1").arg(number));
}

void DownloadHandler::reportError(int number, const QString& details) {
  qCDebug(lcDownloads) << "transfer error" << number << details;
  raiseError(QStringLiteral("Error ID : %1 - Details: %2").arg(number).arg(details));
}
