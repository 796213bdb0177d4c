#include "ModelLocator.h"

#include <stdexcept>

ModelLocator* ModelLocator::getInstance() {
  if (!instance_) {
    creating_ = true;
    instance_ = new ModelLocator();
    creating_ = false;
  }
  return instance_;
}

ModelLocator::ModelLocator() {
  // The model exists from the class's first use, so any construction but
  // getInstance()'s own meets an existing instance.
  if (!creating_) {
    getInstance();
    throw std::logic_error(SECOND_INSTANCE_ERROR);
  }
}

void ModelLocator::setSessionID(const QString& value) {
  if (sessionID_ == value && sessionID_.isNull() == value.isNull()) return;
  sessionID_ = value;
  emit sessionIDChanged();
  emit propertyChange(QStringLiteral("sessionID"));
}

void ModelLocator::setSessionObtainedDate(const QDateTime& value) {
  if (sessionObtainedDate_ == value) return;
  sessionObtainedDate_ = value;
  emit sessionObtainedDateChanged();
  emit propertyChange(QStringLiteral("sessionObtainedDate"));
}

void ModelLocator::setDomainID(const QString& value) {
  if (domainID_ == value && domainID_.isNull() == value.isNull()) return;
  domainID_ = value;
  emit domainIDChanged();
  emit propertyChange(QStringLiteral("domainID"));
}

void ModelLocator::setUserID(int value) {
  if (userID_ == value) return;
  userID_ = value;
  emit userIDChanged();
  emit propertyChange(QStringLiteral("userID"));
}

void ModelLocator::setUsername(const QString& value) {
  if (username_ == value && username_.isNull() == value.isNull()) return;
  username_ = value;
  emit usernameChanged();
  emit propertyChange(QStringLiteral("username"));
}

void ModelLocator::setPassword(const QString& value) {
  if (password_ == value && password_.isNull() == value.isNull()) return;
  password_ = value;
  emit passwordChanged();
  emit propertyChange(QStringLiteral("password"));
}

void ModelLocator::setDeviceId(const QString& value) {
  if (deviceId_ == value && deviceId_.isNull() == value.isNull()) return;
  deviceId_ = value;
  emit deviceIdChanged();
  emit propertyChange(QStringLiteral("deviceId"));
}

void ModelLocator::setBrowserArgs(const QVariantList& value) {
  if (browserArgs_ == value) return;
  browserArgs_ = value;
  emit browserArgsChanged();
  emit propertyChange(QStringLiteral("browserArgs"));
}

void ModelLocator::setIsRegisteredDevice(bool value) {
  if (isRegisteredDevice_ == value) return;
  isRegisteredDevice_ = value;
  emit isRegisteredDeviceChanged();
  emit propertyChange(QStringLiteral("isRegisteredDevice"));
}

void ModelLocator::setRequestedVideoDefinition(const QString& value) {
  if (requestedVideoDefinition_ == value && requestedVideoDefinition_.isNull() == value.isNull()) return;
  requestedVideoDefinition_ = value;
  emit requestedVideoDefinitionChanged();
  emit propertyChange(QStringLiteral("requestedVideoDefinition"));
}

void ModelLocator::setGenreArray(const QVariantList& value) {
  if (genreArray_ == value) return;
  genreArray_ = value;
  emit genreArrayChanged();
  emit propertyChange(QStringLiteral("genreArray"));
}

void ModelLocator::setSelectedLocalFileSource(const QString& value) {
  if (selectedLocalFileSource_ == value && selectedLocalFileSource_.isNull() == value.isNull()) return;
  selectedLocalFileSource_ = value;
  emit selectedLocalFileSourceChanged();
  emit propertyChange(QStringLiteral("selectedLocalFileSource"));
}
