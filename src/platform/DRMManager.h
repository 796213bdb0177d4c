#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "platform/DRMContentData.h"
#include "platform/DRMLicense.h"
#include "platform/DRMLicenseStatus.h"
#include "platform/DRMServerAllowList.h"

class DRMLicenseStore;
class QNetworkAccessManager;
class QNetworkReply;

// The application's one DRM service. Every answer is a signal, so it reaches
// every listener connected at that moment, whoever asked; listeners come and
// go (also from inside an answer). What it answers when is DRMAnswerTable.
//
// It talks to licence servers itself: POST <server>authenticate (domain,
// username, password) gives a token; POST <server>license (token, contentId,
// keyId) gives the key, an offline period in seconds and an output-protection
// demand, or {"error": id}. The password goes only to a server on the
// allow-list that start-up hands over, checked before anything is sent, and
// never into a log; keys and licences stay in memory and in the licence store.
class DRMManager : public QObject {
  Q_OBJECT
 public:
  enum class LoadSetting {
    LocalOnly,     // the device's store only
    AllowServer,   // the store first, else the licence server
    ForceRefresh,  // always the licence server
  };
  static constexpr qsizetype kMaxAnswerBytes = 16 * 1024;
  static constexpr int kRequestTimeoutMs = 15000;

  static DRMManager& instance();
  // A separate service on its own licence folder (tests, tools).
  explicit DRMManager(const QString& licenceFolder = QString(), QObject* parent = nullptr);
  ~DRMManager() override;

  void setAllowedLicenseServers(const QStringList& addresses);
  const DRMServerAllowList& allowList() const { return allowList_; }

  // The viewer that licences are loaded and bound for: the DRM user name
  // (domain/user/device).
  void setViewer(const QString& username);
  QString viewer() const { return viewer_; }

  // Throws DRMError (3316, 3344, 3307). The service remembers the content
  // data it made, for the media side's own licence requests.
  DRMContentData createContentData(const QByteArray& metadata);
  std::optional<DRMContentData> knownContent(const QString& contentId) const;

  // Fails at once with DRMError 3305 for a server off the allow-list or
  // without credentials; otherwise answers later with authenticationComplete
  // or authenticationError. The viewer becomes username.
  void authenticate(const QString& serverURL, const QString& domain, const QString& username,
                    const QString& password);
  bool isAuthenticated(const QString& serverURL, const QString& domain) const;

  void loadLicense(const DRMContentData& content, LoadSetting setting);
  // The licence this session holds for the content (loaded from the store or
  // the server); what the decrypting source plays with.
  std::optional<DRMLicense> heldLicense(const QString& contentId) const;

  // Drops every stored and held licence and every authentication.
  void resetLicenses();
  DRMLicenseStore& store();

 signals:
  void authenticationComplete(const QString& serverURL, const QString& domain);
  void authenticationError(int errorID, const QString& text);
  void licenseStatus(const DRMLicenseStatus& status);
  void licenseError(int errorID, const QString& text, const QString& contentId);
  // A licence for the content is now held (playback may go on).
  void licenseHeld(const QString& contentId);

 private:
  struct Token {
    QString token;
    QString username;
  };
  using Answer = std::function<void(int errorID, const QJsonObject& answer)>;
  static QString tokenKey(const QString& serverURL, const QString& domain);
  void post(const QUrl& url, const QByteArray& form, Answer answer);
  void hold(const DRMLicense& license);

  DRMServerAllowList allowList_;
  QString viewer_;
  QString licenceFolder_;
  std::unique_ptr<DRMLicenseStore> store_;
  QNetworkAccessManager* network_ = nullptr;
  QHash<QString, Token> tokens_;
  QHash<QString, DRMLicense> held_;
  QHash<QString, DRMContentData> known_;
  quint64 generation_ = 0;
};
