#pragma once

#include <QByteArray>
#include <QString>

// The DRM data of one protected content, read from its metadata bytes (the
// ".metadata" file beside a video, or a rendition's entry in a stream
// manifest). The metadata is a small JSON object written by the packaging
// tool:
//   {"drm": "ryv-drm", "version": 1, "contentId": "...", "keyId": "<32 hex>",
//    "domain": "...", "licenseServer": "https://..."}
class DRMContentData {
 public:
  static constexpr const char* kSystem = "ryv-drm";
  static constexpr int kVersion = 1;
  static constexpr qsizetype kMaxMetadataBytes = 16 * 1024;

  DRMContentData() = default;

  // Throws DRMError: 3316 for a newer version, 3344 for another DRM system,
  // 3307 for anything else that is not metadata of ours (see DRMAnswerTable).
  static DRMContentData fromMetadata(const QByteArray& bytes);
  // The metadata bytes that describe this content.
  QByteArray toMetadata() const;

  QString contentId() const { return contentId_; }
  QByteArray keyId() const { return keyId_; }  // 16 bytes
  QString domain() const { return domain_; }
  QString serverURL() const { return serverURL_; }

  void setContentId(const QString& id) { contentId_ = id; }
  void setKeyId(const QByteArray& id) { keyId_ = id; }
  void setDomain(const QString& domain) { domain_ = domain; }
  void setServerURL(const QString& url) { serverURL_ = url; }

  bool isValid() const { return !contentId_.isEmpty() && keyId_.size() == 16; }

 private:
  QString contentId_;
  QByteArray keyId_;
  QString domain_;
  QString serverURL_;
};
