/*
 * Works out how one address is to be played and gets a key for it when its header says it is
 * protected. start goes through readManifest or straight to openCurrent, which builds the device;
 * onHeader then keeps or drops that device and emits prepared. applyLicense uses a licence already
 * held, fetchLicense asks the DRM manager for one, and the manager's signals lead back into both.
 * prepared_, fetching_ and refused_ belong to the current rendition and are reset by openCurrent,
 * while wanted_ lasts as long as the source.
 */
#include "platform/ProtectedMediaSource.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/DRMAnswerTable.h"
#include "platform/DRMError.h"
#include "platform/DRMManager.h"
#include "platform/DecryptingDevice.h"
#include "platform/ProgressiveDownloadDevice.h"

ProtectedMediaSource::ProtectedMediaSource(const QUrl& url, QObject* parent)
    : QObject(parent), url_(url), drm_(&DRMManager::instance()) {}

ProtectedMediaSource::~ProtectedMediaSource() {
  if (manifestReply_) manifestReply_->abort();
  // Cut here because QObject's own destructor would do so only after the members used by the
  // handlers are gone.
  for (const auto& c : drmConnections_) disconnect(c);
}

void ProtectedMediaSource::start() {
  // The manager is shared, so its signals may concern other content; the handlers compare the
  // content id. A failed fetch can be reported by licenseError or licenseStatus, and whichever
  // comes first clears fetching_, so that drmError is emitted once.
  drmConnections_ << connect(drm_, &DRMManager::licenseHeld, this, [this](const QString& id) {
    if (id == contentId()) applyLicense();
  }) << connect(drm_, &DRMManager::authenticationComplete, this, [this] {
    if (wanted_ && hasDRM() && !isKeyed()) fetchLicense();
  }) << connect(drm_, &DRMManager::licenseError, this, [this](int id, const QString& text, const QString& content) {
    if (!fetching_ || content != contentId()) return;
    fetching_ = false;
    emit drmError(id, text);
  }) << connect(drm_, &DRMManager::licenseStatus, this, [this](const DRMLicenseStatus& status) {
    if (fetching_ && status.contentId == contentId() && !status.hasLicense) {
      fetching_ = false;
      emit drmError(DRMAnswerTable::AUTHENTICATION_FAILED, QStringLiteral("No licence for the content"));
    }
  });
  // Comes after the connections because opening a file can reach applyLicense within this very
  // call.
  if (DynamicStreamManifest::isManifestAddress(url_.toString())) readManifest();
  else openCurrent(url_);
}

void ProtectedMediaSource::readManifest() {
  const QString scheme = url_.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
    emit failed(QStringLiteral("A stream manifest must come over http(s)"), NotFound);
    return;
  }
  network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(url_);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(15000);
  manifestReply_ = network_->get(request);
  // Works on its own copy of the pointer, since abort() runs the finished handler, which clears
  // manifestReply_. An oversized manifest thus ends there as a NetworkFailure.
  connect(manifestReply_, &QNetworkReply::downloadProgress, manifestReply_, [reply = manifestReply_](qint64 got, qint64) {
    if (got > DynamicStreamManifest::kMaxBytes) reply->abort();
  });
  connect(manifestReply_, &QNetworkReply::finished, this, [this] {
    QNetworkReply* reply = manifestReply_;
    manifestReply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
      emit failed(reply->errorString(), status == 404 ? NotFound : NetworkFailure);
      return;
    }
    QString error;
    // One byte beyond the limit is read, so that a body that is too long is not cut to a length
    // that looks allowed.
    manifest_ = DynamicStreamManifest::parse(reply->read(DynamicStreamManifest::kMaxBytes + 1), url_, &error);
    if (!manifest_) {
      emit failed(QStringLiteral("The stream manifest is not usable: ") + error, Unusable);
      return;
    }
    index_ = 0;
    // Relies on a parsed manifest having at least one rendition.
    openCurrent(manifest_->renditions.at(0).url);
  });
}

void ProtectedMediaSource::openCurrent(const QUrl& address) {
  prepared_ = false;
  refused_ = false;
  fetching_ = false;
  if (device_) device_->deleteLater();
  content_.reset();
  QIODevice* encrypted = nullptr;
  if (address.isLocalFile()) {
    encrypted = new QFile(address.toLocalFile());
    if (!encrypted->open(QIODevice::ReadOnly)) {
      delete encrypted;
      emit failed(QStringLiteral("The file cannot be opened: ") + address.toLocalFile(), NotFound);
      return;
    }
  } else if (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")) {
    auto* download = new ProgressiveDownloadDevice(address);
    connect(download, &ProgressiveDownloadDevice::failedWith, this, [this, download](const QString& text) {
      // Once prepared() has been emitted, a broken download is no longer reported through
      // failed().
      if (device_ && !prepared_) emit failed(text, download->httpStatus() == 404 ? NotFound : NetworkFailure);
    });
    download->open(QIODevice::ReadOnly);
    encrypted = download;
  } else {
    // Another scheme: the backend plays it as it is.
    prepared_ = true;
    emit prepared();
    return;
  }
  device_ = new DecryptingDevice(encrypted, this);
  connect(device_, &DecryptingDevice::headerRead, this, &ProtectedMediaSource::onHeader);
  // The header may have been read before the connection above was made; its signal would then be
  // missed.
  if (device_->headerKnown()) onHeader(device_->isProtected());
}

void ProtectedMediaSource::onHeader(bool isProtected) {
  // The signal and the direct call from openCurrent can both arrive for one device; the second is
  // ignored.
  if (prepared_) return;
  prepared_ = true;
  if (isProtected) {
    device_->open(QIODevice::ReadOnly);
    // The rendition's own DRM data, else what the service made of the ".metadata".
    if (manifest_ && !manifest_->renditions.at(index_).drmMetadata.isEmpty()) {
      // Unusable DRM data is not final: content_ stays empty and fetchLicense turns to the
      // manager's known content instead.
      try {
        content_ = drm_->createContentData(manifest_->renditions.at(index_).drmMetadata);
      } catch (const DRMError&) {
      }
    }
  }
  else {
    // Not protected: the backend reads the address itself.
    device_->deleteLater();
    // deleteLater leaves the object alive for now, so the pointer is cleared at once; hasDRM and
    // device() must not see it any more.
    device_ = nullptr;
  }
  // Emitted before the licence is applied, so that listeners get prepared() ahead of keyed() or
  // drmError().
  emit prepared();
  if (isProtected) applyLicense();
}

bool ProtectedMediaSource::hasDRM() const { return device_ && device_->isProtected(); }

bool ProtectedMediaSource::isKeyed() const { return hasDRM() && device_->hasKey(); }

QString ProtectedMediaSource::contentId() const { return hasDRM() ? device_->header()->contentId : QString(); }

QUrl ProtectedMediaSource::playUrl() const {
  return manifest_ ? manifest_->renditions.at(index_).url : url_;
}

void ProtectedMediaSource::applyLicense() {
  if (!hasDRM() || isKeyed() || refused_) return;
  const std::optional<DRMLicense> licence = drm_->heldLicense(contentId());
  // The content id alone is not enough: a held licence with another key id is left unused.
  if (!licence || licence->keyId != device_->header()->keyId) return;
  // This device has no output protection to offer.
  if (const int refusal = DRMAnswerTable::outputProtectionError(licence->outputProtection)) {
    // Stays set until another rendition is opened. Otherwise each further licenseHeld would repeat
    // the error, and requestLicense would fetch the same licence again.
    refused_ = true;
    emit drmError(refusal, QStringLiteral("The licence demands output protection this device does not have"));
    return;
  }
  fetching_ = false;
  device_->setKey(licence->key);
  emit keyed();
}

void ProtectedMediaSource::requestLicense() {
  // Noted before the checks, so that a request made before the header is known still counts when
  // authenticationComplete arrives later.
  wanted_ = true;
  if (!hasDRM() || isKeyed() || refused_) return;
  // A licence already held spares the request. It may also be refused here, hence both tests on
  // the next line.
  applyLicense();
  if (!isKeyed() && !refused_) fetchLicense();
}

void ProtectedMediaSource::fetchLicense() {
  if (fetching_ || !hasDRM()) return;
  if (!content_) content_ = drm_->knownContent(contentId());
  // Content data for another key would bring a licence that applyLicense turns down.
  if (!content_ || content_->keyId() != device_->header()->keyId) {
    // Nothing says where its licence comes from yet (the ".metadata" is being read).
    if (isDynamicStream()) emit authenticationNeeded(DRMAnswerTable::AUTHENTICATION_FAILED);
    return;
  }
  if (!drm_->isAuthenticated(content_->serverURL(), content_->domain())) {
    // A stream is authenticated before it plays; a file may still find its licence.
    if (isDynamicStream()) emit authenticationNeeded(DRMAnswerTable::AUTHENTICATION_FAILED);
    return;
  }
  // Set before the call, because the error handlers in start ignore an answer that comes while it
  // is false.
  fetching_ = true;
  drm_->loadLicense(*content_, DRMManager::LoadSetting::AllowServer);
}

bool ProtectedMediaSource::switchRendition(int index) {
  if (!manifest_ || index < 0 || index >= manifest_->renditions.size() || index == index_) return false;
  // Changed before openCurrent, since onHeader looks up the rendition's DRM data by this index and
  // may run inside that call.
  index_ = index;
  openCurrent(manifest_->renditions.at(index).url);
  return true;
}
