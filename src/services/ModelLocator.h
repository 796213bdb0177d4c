#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

// The one model of the running application: the backend session, the
// signed-in user's credentials, the device id, the definition of the last
// link request and the genre list. Made on first use of getInstance() and
// kept for the life of the process. Every field is observable: a change
// emits the field's own signal and propertyChange(name); setting the value a
// field already holds announces nothing. Observers register with
// QObject::connect, leave with disconnect, and QObject::isSignalConnected
// tells whether any listens.
class ModelLocator : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString sessionID READ sessionID WRITE setSessionID NOTIFY sessionIDChanged)
  Q_PROPERTY(QDateTime sessionObtainedDate READ sessionObtainedDate WRITE setSessionObtainedDate NOTIFY
                 sessionObtainedDateChanged)
  Q_PROPERTY(QString domainID READ domainID WRITE setDomainID NOTIFY domainIDChanged)
  Q_PROPERTY(int userID READ userID WRITE setUserID NOTIFY userIDChanged)
  Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
  Q_PROPERTY(QString deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChanged)
  Q_PROPERTY(QVariantList browserArgs READ browserArgs WRITE setBrowserArgs NOTIFY browserArgsChanged)
  Q_PROPERTY(bool isRegisteredDevice READ isRegisteredDevice WRITE setIsRegisteredDevice NOTIFY
                 isRegisteredDeviceChanged)
  Q_PROPERTY(QString requestedVideoDefinition READ requestedVideoDefinition WRITE setRequestedVideoDefinition
                 NOTIFY requestedVideoDefinitionChanged)
  Q_PROPERTY(QVariantList genreArray READ genreArray WRITE setGenreArray NOTIFY genreArrayChanged)
  Q_PROPERTY(QString selectedLocalFileSource READ selectedLocalFileSource WRITE setSelectedLocalFileSource
                 NOTIFY selectedLocalFileSourceChanged)

 public:
  static constexpr const char* SECOND_INSTANCE_ERROR =
      "ModelLocator can only be accessed through ModelLocaltor.instance";

  // The one model, made on first use.
  static ModelLocator* getInstance();

  // Only getInstance() may construct the model: any other construction
  // throws std::logic_error with SECOND_INSTANCE_ERROR.
  ModelLocator();

  // the backend session id; null when there is none
  QString sessionID() const { return sessionID_; }
  void setSessionID(const QString& value);
  // when the sign-in's reply brought the session
  QDateTime sessionObtainedDate() const { return sessionObtainedDate_; }
  void setSessionObtainedDate(const QDateTime& value);
  QString domainID() const { return domainID_; }
  void setDomainID(const QString& value);
  int userID() const { return userID_; }
  void setUserID(int value);
  // the signed-in user's name
  QString username() const { return username_; }
  void setUsername(const QString& value);
  // the signed-in user's password
  QString password() const { return password_; }
  void setPassword(const QString& value);
  // the installation's device id, kept at sign-out
  QString deviceId() const { return deviceId_; }
  void setDeviceId(const QString& value);
  QVariantList browserArgs() const { return browserArgs_; }
  void setBrowserArgs(const QVariantList& value);
  bool isRegisteredDevice() const { return isRegisteredDevice_; }
  void setIsRegisteredDevice(bool value);
  // definition of the last link request; readers take "sd480" while it is null
  QString requestedVideoDefinition() const { return requestedVideoDefinition_; }
  void setRequestedVideoDefinition(const QString& value);
  // genre records (QVariantMap with `text` and `value`)
  QVariantList genreArray() const { return genreArray_; }
  void setGenreArray(const QVariantList& value);
  QString selectedLocalFileSource() const { return selectedLocalFileSource_; }
  void setSelectedLocalFileSource(const QString& value);

  // True while any observer listens to a signal of this record.
  bool hasObservers() const;

 signals:
  // Announced after any field changed, with the field's name.
  void propertyChange(const QString& property);
  void sessionIDChanged();
  void sessionObtainedDateChanged();
  void domainIDChanged();
  void userIDChanged();
  void usernameChanged();
  void passwordChanged();
  void deviceIdChanged();
  void browserArgsChanged();
  void isRegisteredDeviceChanged();
  void requestedVideoDefinitionChanged();
  void genreArrayChanged();
  void selectedLocalFileSourceChanged();

 private:
  inline static ModelLocator* instance_ = nullptr;
  inline static bool creating_ = false;

  QString sessionID_;
  QDateTime sessionObtainedDate_;
  QString domainID_;
  int userID_ = 0;
  QString username_;
  QString password_;
  QString deviceId_;
  QVariantList browserArgs_;
  bool isRegisteredDevice_ = false;
  QString requestedVideoDefinition_;
  QVariantList genreArray_;
  QString selectedLocalFileSource_;
};
