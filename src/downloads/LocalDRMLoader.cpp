/*
 * Fetches an offline licence for each source in a list, as a chain of asynchronous steps over one
 * shared state. A queued start() reads the credentials, then nextSource() picks a source,
 * readSource() parses its metadata, and authenticate() and loadLicense() wait for the DRM
 * service's signals. Each outcome leads to another attempt, to the next source or to endRun().
 * Caller's callbacks may start a new run at any of these points, so a generation number tells the
 * code whether it still works for the run it began with. The state is static and has no lock, so
 * the loader belongs on one thread.
 */
#include "downloads/LocalDRMLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QUrl>

#include <stdexcept>

#include "platform/DRMAnswerTable.h"
#include "platform/DRMContentData.h"
#include "platform/DRMError.h"
#include "platform/DRMManager.h"
#include "services/AIRMessageUtils.h"
#include "services/AppStorageUtils.h"
#include "services/ConfigData.h"
#include "services/DRMErrorMessageUtils.h"
#include "services/ModelLocator.h"

namespace {

// An empty source list means that no run is going on. The index starts at -1 because nextSource()
// increments it before use. The licence flag, the attempts and the last error belong to the
// current source and are reset by readSource(); the handlers and credentials last for the whole
// run.
struct Run {
  QStringList sources;
  int index = -1;
  LocalDRMLoader::CompleteHandler complete;
  LocalDRMLoader::ErrorHandler error;
  LocalDRMLoader::EndHandler end;
  QString username;
  QString password;
  DRMContentData content;
  bool hasValidLicense = false;
  int attempts = 0;
  int lastErrorId = 0;
};

Run& run() {
  static Run state;
  return state;
}

// A guarded pointer that owns nothing: once a manager set from outside is destroyed it reads as
// null, and drm() falls back to the shared instance.
QPointer<DRMManager>& managerSlot() {
  static QPointer<DRMManager> manager;
  return manager;
}

DRMManager* drm() {
  if (!managerSlot()) managerSlot() = &DRMManager::instance();
  return managerSlot();
}

// The receiver of the DRM service's answers while the loader listens.
QObject& listener() {
  static QObject* object = new QObject(QCoreApplication::instance());
  return *object;
}

QList<QMetaObject::Connection>& connections() {
  static QList<QMetaObject::Connection> list;
  return list;
}

// Goes up when a run is set up and again when it ends, so a number remembered before a callback
// differs afterwards if the run was ended or replaced.
quint64& generation() {
  static quint64 value = 0;
  return value;
}

void nextSource();
void authenticate();

// The service's signals are not tied to one request. Each step drops its connections before the
// next one connects, otherwise a later answer would be handled twice.
void stopListening() {
  for (const auto& c : connections()) QObject::disconnect(c);
  connections().clear();
}

// Goes by position in the list: of two sources, the one with index 1 is the last. The end of the
// run itself is told by the end handler.
bool isLastSource() { return run().index == run().sources.size() - 1; }

// The run is over: nothing of it is kept, and its owner hears of the end.
void endRun() {
  // The end handler is moved out and the state cleared before it is called. It therefore sees
  // isRunning() as false and can start a new run, which nothing here wipes afterwards.
  stopListening();
  LocalDRMLoader::EndHandler end = std::move(run().end);
  run() = Run();
  ++generation();
  if (end) end();
}

// Each returns whether the run is still the same one afterwards: a callback
// may have started another run.
bool reportError(const QString& text) {
  const quint64 current = generation();
  if (run().error) run().error(text);
  return current == generation();
}

bool reportComplete() {
  const quint64 current = generation();
  if (run().complete) run().complete(isLastSource());
  return current == generation();
}

// The source's local path: a file URL is read back as one; anything else with
// a scheme names no local file.
QString localPathOf(const QString& source) {
  const QUrl url(source);
  QString path;
  if (url.isLocalFile())
    path = url.toLocalFile();
  else if (url.scheme().size() <= 1)  // a plain path (or a drive letter)
    path = source;
  if (!path.isEmpty() && !path.endsWith(QLatin1String(LocalDRMLoader::METADATA_SUFFIX)))
    path += QLatin1String(LocalDRMLoader::METADATA_SUFFIX);
  return path;
}

// Gives the source up with the last DRM id's text when it has been tried
// often enough; otherwise authenticates once more.
void authenticateAgain() {
  // authenticate() counts before it asks, so after the third licence failure attempts is 3 and the
  // source is given up. If no error id was recorded, as when licences came but were not usable
  // offline, the text for a failed authentication is used.
  if (run().attempts >= LocalDRMLoader::MAX_AUTHENTICATION_ATTEMPTS) {
    stopListening();
    if (reportError(DRMErrorMessageUtils::getErrorMessage(run().lastErrorId ? run().lastErrorId
                                                                            : DRMAnswerTable::AUTHENTICATION_FAILED)))
      nextSource();
    return;
  }
  authenticate();
}

void onLicenseStatus(const DRMLicenseStatus& status) {
  // Answers for other content are ignored and the loader goes on listening for its own.
  if (status.contentId != run().content.contentId()) return;
  stopListening();
  // A licence that works only online does not count as success: it leads to another
  // authentication, like a missing one.
  if (status.hasLicense && status.usableOffline) {
    run().hasValidLicense = true;
    if (reportComplete()) nextSource();
    return;
  }
  run().hasValidLicense = false;
  authenticateAgain();
}

// The error id decides how far a failure reaches. Authentication failures and corrupt stores lead
// to another authentication of this source, up to the limit; a server error that asks to try later
// gives up this source only.
void onLicenseError(int errorID, const QString& text, const QString& contentId) {
  if (contentId != run().content.contentId()) return;
  run().lastErrorId = errorID;
  switch (errorID) {
    case DRMAnswerTable::AUTHENTICATION_FAILED:
      if (run().hasValidLicense) return;
      stopListening();
      authenticateAgain();
      return;
    case DRMAnswerTable::CORRUPT_GLOBAL_STATE_STORE:
    case DRMAnswerTable::CORRUPT_SERVER_STATE_STORE:
      run().hasValidLicense = false;
      stopListening();
      authenticateAgain();
      return;
    case DRMAnswerTable::SERVER_ERROR_TRY_AGAIN:
      // No licence was stored: a failure of this source, not a success.
      run().hasValidLicense = false;
      stopListening();
      if (reportError(DRMErrorMessageUtils::getErrorMessage(errorID))) nextSource();
      return;
    // Any other id ends the whole run, leaving the remaining sources untried. The service's own
    // text is preferred, and the message table fills in when it is empty.
    default:
      stopListening();
      if (reportError(text.isEmpty() ? DRMErrorMessageUtils::getErrorMessage(errorID) : text)) endRun();
      return;
  }
}

void loadLicense() {
  // Connected before the request, so that an answer raised during the call itself is not lost.
  connections() << QObject::connect(drm(), &DRMManager::licenseStatus, &listener(), &onLicenseStatus)
                << QObject::connect(drm(), &DRMManager::licenseError, &listener(), &onLicenseError);
  drm()->loadLicense(run().content, DRMManager::LoadSetting::ForceRefresh);
}

// A failed sign-in gives the source up at once. The repeated attempts are only for failures that
// come after it, at the licence step.
void onAuthenticationError(int errorID) {
  stopListening();
  if (reportError(DRMErrorMessageUtils::getErrorMessage(errorID))) nextSource();
}

void authenticate() {
  ++run().attempts;
  // Copies for the lambda below, which compares them with the answer so that a sign-in for another
  // server or domain does not start this licence request.
  const QString server = run().content.serverURL();
  const QString domain = run().content.domain();
  connections() << QObject::connect(drm(), &DRMManager::authenticationComplete, &listener(),
                                    [server, domain](const QString& s, const QString& d) {
                                      if (s != server || d != domain) return;
                                      stopListening();
                                      loadLicense();
                                    })
                << QObject::connect(drm(), &DRMManager::authenticationError, &listener(),
                                    [](int id, const QString&) { onAuthenticationError(id); });
  try {
    // The service checks the server against the allow-list before anything is sent.
    drm()->authenticate(server, domain, run().username, run().password);
  } catch (const DRMError& e) {
    // A refusal thrown by the call is treated like one that arrives as a signal, which also drops
    // the two connections just made.
    onAuthenticationError(e.errorID());
  }
}

void readSource(const QString& source) {
  const QString path = localPathOf(source);
  // A blank result or a missing file moves on without any callback. A file that exists but cannot
  // be read or parsed ends the run instead, in the handlers below.
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    nextSource();
    return;
  }
  try {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    // Asks for one byte more than the limit, so that an oversized file arrives as too long instead
    // of being cut to a length that looks valid.
    const QByteArray bytes = file.read(DRMContentData::kMaxMetadataBytes + 1);
    if (file.error() != QFileDevice::NoError) throw std::runtime_error(file.errorString().toStdString());
    run().content = drm()->createContentData(bytes);
  } catch (const DRMError& e) {
    if (reportError(QStringLiteral("Error Loading file: ") + source + QLatin1Char(' ') + e.className() +
                    QStringLiteral(": ") + e.toString()))
      endRun();
    return;
  } catch (const std::exception& e) {
    if (reportError(QStringLiteral("Error Loading file: ") + source + QLatin1Char(' ') + QString::fromUtf8(e.what())))
      endRun();
    return;
  }
  // Each source gets its full number of attempts, and no error text is carried over from the one
  // before.
  run().hasValidLicense = false;
  run().attempts = 0;
  run().lastErrorId = 0;
  authenticate();
}

void nextSource() {
  // Each step may be the last of a run that a callback replaced or ended.
  const quint64 current = generation();
  while (generation() == current) {
    ++run().index;
    if (run().index >= run().sources.size()) {
      endRun();
      return;
    }
    const QString source = run().sources.at(run().index);
    if (source.trimmed().isEmpty()) continue;
    readSource(source);
    return;
  }
}

void start(quint64 forGeneration) {
  // Drops a start whose run was replaced before the event loop reached it. If the first call made
  // generation 1, a second call ends that run (2) and sets up its own (3), so start(1) returns and
  // start(3) goes on.
  if (forGeneration != generation()) return;
  // The credentials are read for each run: the model holds who is signed in now.
  ModelLocator* model = ModelLocator::getInstance();
  // The service gets one name made of three parts joined by slashes: domain, user name and device
  // id.
  run().username = ConfigData::domainName + QLatin1Char('/') + model->username() + QLatin1Char('/') +
                   AppStorageUtils::uniqueDeviceId();
  run().password = model->password();
  // No source can be authenticated without a name and a password, so the whole run ends with a
  // single error.
  if (run().password.isEmpty() || model->username().isEmpty()) {
    if (reportError(AIRMessageUtils::INVALID_USER)) endRun();
    return;
  }
  nextSource();
}

}  // namespace

void LocalDRMLoader::loadVoucherForLocalDevice(const QStringList& metadataSource, CompleteHandler completeHandler,
                                               ErrorHandler errorHandler, EndHandler endHandler) {
  if (metadataSource.isEmpty()) throw std::invalid_argument(METADATA_SOURCE_MISSING);
  // The earlier run is ended first, so its end handler is called before the new handlers are
  // stored.
  if (isRunning()) endRun();
  Run& state = run();
  state.sources = metadataSource;
  state.index = -1;
  state.complete = std::move(completeHandler);
  state.error = std::move(errorHandler);
  state.end = std::move(endHandler);
  const quint64 current = ++generation();
  QMetaObject::invokeMethod(&listener(), [current] { start(current); }, Qt::QueuedConnection);
}

// True from the moment the list is stored, so also while the start is still queued.
bool LocalDRMLoader::isRunning() { return !run().sources.isEmpty(); }

void LocalDRMLoader::setDRMManager(DRMManager* manager) { managerSlot() = manager; }
