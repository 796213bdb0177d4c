#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

#include "platform/DRMContentData.h"
#include "platform/DynamicStreamManifest.h"

class DecryptingDevice;
class DRMManager;
class QNetworkAccessManager;
class QNetworkReply;

// What the media layer plays for one address, worked out before the backend
// sees it:
//  - a dynamic stream (the address ends ".f4m"): the manifest is read, and
//    its current rendition (a progressive file, usually protected) is opened;
//  - a local file or an http(s) link: opened and its first bytes read.
// A protected file is known from its header (hasDRM); its clear bytes come
// through a decrypting device once the DRM service holds a usable licence.
// The source asks for that licence itself when playback is wanted and the
// viewer is authenticated; a licence that demands output protection this
// device has none of is refused with 3338, 3339 or 3342. Anything else plays
// from its address as it is.
//
// Automatic switching of a dynamic stream keeps the current rendition (no
// bandwidth is measured); switchRendition() reopens another one.
class ProtectedMediaSource : public QObject {
  Q_OBJECT
 public:
  // Why a source cannot be read.
  enum Failure { NotFound, NetworkFailure, Unusable };

  explicit ProtectedMediaSource(const QUrl& url, QObject* parent = nullptr);
  ~ProtectedMediaSource() override;

  void start();
  QUrl url() const { return url_; }
  bool isDynamicStream() const { return manifest_.has_value(); }
  const std::optional<DynamicStreamManifest>& manifest() const { return manifest_; }
  int renditionIndex() const { return index_; }
  bool switchRendition(int index);

  bool isPrepared() const { return prepared_; }
  bool hasDRM() const;
  // For protected content, the device to play once keyed; else none.
  DecryptingDevice* device() const { return device_; }
  bool isKeyed() const;
  // The address the backend plays for content that is not protected.
  QUrl playUrl() const;
  QString contentId() const;

  // Playback is wanted: get the licence when there is none yet.
  void requestLicense();

 signals:
  // The manifest and first bytes are known (protected or not).
  void prepared();
  // The source cannot be read (a Failure), with a text for the detail.
  void failed(const QString& text, int failure);
  // The device holds its key: the backend may read it.
  void keyed();
  // A DRM error of this content (its licence request, or output protection).
  void drmError(int errorID, const QString& text);
  // Playback was wanted without any authentication held (dynamic streams).
  void authenticationNeeded(int errorID);

 private:
  void readManifest();
  void openCurrent(const QUrl& address);
  void onHeader(bool isProtected);
  void applyLicense();
  void fetchLicense();

  QUrl url_;
  DRMManager* drm_;
  QNetworkAccessManager* network_ = nullptr;
  QPointer<QNetworkReply> manifestReply_;
  std::optional<DynamicStreamManifest> manifest_;
  int index_ = 0;
  QPointer<DecryptingDevice> device_;
  std::optional<DRMContentData> content_;
  bool prepared_ = false;
  bool wanted_ = false;
  bool fetching_ = false;
  bool refused_ = false;
  QList<QMetaObject::Connection> drmConnections_;
};
