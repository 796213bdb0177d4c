#pragma once

#include <QPointer>
#include <QVariant>

#include <functional>

#include "services/ServiceRequestEngine.h"
#include "shell/Core_View.h"

class QPushButton;

// The base of the account screens (sign-in, device registration, the
// signed-in viewer's page). On a tablet, unless the layout brought its own
// help button, a "Help" button stands first in the action bar and opens the
// help pages with the menu's help entry highlighted.
class Core_MyAccount_View : public Core_View {
  Q_OBJECT
 public:
  inline static const QString HELP_LABEL = QStringLiteral("Help");

  explicit Core_MyAccount_View(QWidget* parent = nullptr);

  QPushButton* helpButton() const { return m_helpButton; }

  // The request headers of a data object's `extraRequestHeaders` (a map of
  // header name to value); entries without a name or value are left out.
  static ServiceRequestEngine::Headers requestHeaders(const QVariant& headerMap);

 protected:
  void createChildren() override;
  void onViewDeActiveHandler() override;
  virtual void onHelpButtonClick();
  // A layout's own help button (before the children are made).
  void setHelpButton(QPushButton* button) { m_helpButton = button; }
  // The end of a successful sign-in or device registration: the credentials
  // are stored (model and encrypted store), the menu follows the new state,
  // the download manager starts; then the caller's callback runs when there
  // is one, else My Movies replaces the stack.
  static void completeSignIn(const QString& username, const QString& password,
                             const std::function<void()>& successCallback);

 private:
  QPointer<QPushButton> m_helpButton;
};
