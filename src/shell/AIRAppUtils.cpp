#include "shell/AIRAppUtils.h"

#include <QUuid>

#include "platform/EncryptedStore.h"
#include "services/AirDataService.h"
#include "services/AirServiceResourceUtils.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"

void AIRAppUtils::saveToLocalStore(const QString& key, const QString& value) {
  if (key.isEmpty() || value.isEmpty()) return;
  EncryptedStore::application().setItem(key, value.toUtf8());
}

QString AIRAppUtils::getLocalStoreItem(const QString& key) {
  const QByteArray bytes = EncryptedStore::application().getItem(key);
  return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

QString AIRAppUtils::uniqueDeviceId() {
  const QString stored = getLocalStoreItem("deviceid");
  if (!stored.isEmpty()) return stored;
  const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  saveToLocalStore("deviceid", fresh);
  return fresh;
}

void AIRAppUtils::retrieveLoggedInUserDetails() {
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(getLocalStoreItem("username"));
  model->setPassword(getLocalStoreItem("password"));
  if (!model->username().isNull() && !model->password().isNull()) model->setDeviceId(uniqueDeviceId());
}

void AIRAppUtils::saveUserAuthentication(const QString& username, const QString& password) {
  if (username.isEmpty() || password.isEmpty()) return;
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(username);
  model->setPassword(password);
  model->setDeviceId(uniqueDeviceId());
  saveToLocalStore("username", username);
  saveToLocalStore("password", password);
}

bool AIRAppUtils::isValidLoggedInUser() {
  const ModelLocator* model = ModelLocator::getInstance();
  return !model->username().isNull() && !model->password().isNull();
}

void AIRAppUtils::clearUserLoginData() {
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(QString());
  model->setPassword(QString());
  model->setSessionID(QString());
  model->setSessionObtainedDate(QDateTime());
  clearApplicationLocalStore();
  clearDataServiceCookie();
}

void AIRAppUtils::clearApplicationLocalStore() {
  EncryptedStore& store = EncryptedStore::application();
  for (const char* key : {"username", "password", "userid", "isRegisteredDevice"}) store.removeItem(key);
}

void AIRAppUtils::clearDataServiceCookie() {
  if (!NetworkUtils::isOnline()) return;
  BaseDataService::newInstance<AirDataService>()->callAjaxService(AirServiceResourceUtils::LOG_OUT, {}, {}, {}, true);
}

bool AIRAppUtils::bindLocalStoredUserToModel() {
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(getLocalStoreItem("username"));
  model->setPassword(getLocalStoreItem("password"));
  model->setDomainID(ConfigData::domainName.isNull() ? QStringLiteral("") : ConfigData::domainName);
  return !model->username().isEmpty() && !model->password().isEmpty();
}

double AIRAppUtils::updateOfflineVoucherTime() {
  bool ok = false;
  const double stored = getLocalStoreItem("updateOfflineVoucherTime").toDouble(&ok);
  if (ok && stored > 0) return stored;
  EncryptedStore::application().setItem("updateOfflineVoucherTime", "0");
  return 0;
}
