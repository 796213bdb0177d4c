#include "screens/Core_MyAccount_View.h"

#include <QPushButton>

#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_MyAccount_View::Core_MyAccount_View(QWidget* parent) : Core_View(parent) {}

void Core_MyAccount_View::createChildren() {
  Core_View::createChildren();
  if (!MobileUtils::isMobile() && !m_helpButton) {
    m_helpButton = makeButton(QStringLiteral("helpButton"), HELP_LABEL);
    prependActionContent(m_helpButton);
  }
  if (m_helpButton) connect(m_helpButton, &QPushButton::clicked, this, [this] { onHelpButtonClick(); });
}

void Core_MyAccount_View::onHelpButtonClick() {
  ViewController::pushViewWithData(ViewsUtils::VIEW_HELP, nullptr, ViewsUtils::INDEX_HELP);
}

void Core_MyAccount_View::onViewDeActiveHandler() {
  if (m_helpButton) disconnect(m_helpButton, &QPushButton::clicked, this, nullptr);
  Core_View::onViewDeActiveHandler();
}

ServiceRequestEngine::Headers Core_MyAccount_View::requestHeaders(const QVariant& headerMap) {
  ServiceRequestEngine::Headers headers;
  const QVariantMap map = headerMap.toMap();
  for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
    const QByteArray name = it.key().toUtf8();
    const QByteArray value = it.value().toString().toUtf8();
    if (!name.isEmpty() && !value.isEmpty()) headers << ServiceRequestEngine::Header{name, value};
  }
  return headers;
}

void Core_MyAccount_View::completeSignIn(const QString& username, const QString& password,
                                         const std::function<void()>& successCallback) {
  AIRAppUtils::saveUserAuthentication(username, password);
  MobileUtils::refreshApplicationMenu();
  MobileUtils::initializeDownloadManager();
  if (successCallback) {
    const std::function<void()> callback = successCallback;  // the screen may go inside it
    callback();
  } else {
    ViewController::pushViewWithData(ViewsUtils::VIEW_ACCESS_MY_MOVIE, nullptr, ViewsUtils::INDEX_MY_MOVIE);
  }
}
