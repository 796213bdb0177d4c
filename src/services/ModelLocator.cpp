#include "ModelLocator.h"

#include <QMetaMethod>

#include "ObservableField.h"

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

bool ModelLocator::hasObservers() const {
  const QMetaObject* meta = metaObject();
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
    if (meta->method(i).methodType() == QMetaMethod::Signal && isSignalConnected(meta->method(i)))
      return true;
  return false;
}

void ModelLocator::setSessionID(const QString& value) {
  setObservableField(this, sessionID_, value, &ModelLocator::sessionIDChanged, "sessionID");
}

void ModelLocator::setSessionObtainedDate(const QDateTime& value) {
  setObservableField(this, sessionObtainedDate_, value, &ModelLocator::sessionObtainedDateChanged,
                     "sessionObtainedDate");
}

void ModelLocator::setDomainID(const QString& value) {
  setObservableField(this, domainID_, value, &ModelLocator::domainIDChanged, "domainID");
}

void ModelLocator::setUserID(int value) {
  setObservableField(this, userID_, value, &ModelLocator::userIDChanged, "userID");
}

void ModelLocator::setUsername(const QString& value) {
  setObservableField(this, username_, value, &ModelLocator::usernameChanged, "username");
}

void ModelLocator::setPassword(const QString& value) {
  setObservableField(this, password_, value, &ModelLocator::passwordChanged, "password");
}

void ModelLocator::setDeviceId(const QString& value) {
  setObservableField(this, deviceId_, value, &ModelLocator::deviceIdChanged, "deviceId");
}

void ModelLocator::setBrowserArgs(const QVariantList& value) {
  setObservableField(this, browserArgs_, value, &ModelLocator::browserArgsChanged, "browserArgs");
}

void ModelLocator::setIsRegisteredDevice(bool value) {
  setObservableField(this, isRegisteredDevice_, value, &ModelLocator::isRegisteredDeviceChanged,
                     "isRegisteredDevice");
}

void ModelLocator::setRequestedVideoDefinition(const QString& value) {
  setObservableField(this, requestedVideoDefinition_, value, &ModelLocator::requestedVideoDefinitionChanged,
                     "requestedVideoDefinition");
}

void ModelLocator::setGenreArray(const QVariantList& value) {
  setObservableField(this, genreArray_, value, &ModelLocator::genreArrayChanged, "genreArray");
}

void ModelLocator::setSelectedLocalFileSource(const QString& value) {
  setObservableField(this, selectedLocalFileSource_, value, &ModelLocator::selectedLocalFileSourceChanged,
                     "selectedLocalFileSource");
}
