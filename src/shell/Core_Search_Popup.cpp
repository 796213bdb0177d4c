/*
 * Wires the search popup's parts as the skin supplies them and turns input into a search, a
 * warning or a close. Cancel, a click outside and an accepted query all go through
 * MobileUtils::hideSearchPopup(), which leads to destroy(). From then on m_destroyed makes late
 * focus calls, clicks and key events do nothing.
 */
#include "shell/Core_Search_Popup.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include "framework/CallLater.h"
#include "framework/ViewData.h"
#include "kit/TextInput.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "kit/ProcessIndicator.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_Search_Popup::Core_Search_Popup(QWidget* parent) : SkinnableComponent(parent) {
  setObjectName(QStringLiteral("searchPopup"));
  // partAdded() casts the instances with static_cast, so the types declared here must match the
  // casts there.
  declareSkinPart(QStringLiteral("searchTextInput"), true, &TextInput::staticMetaObject);
  declareSkinPart(QStringLiteral("cancelButton"), true, &QAbstractButton::staticMetaObject);
  declareSkinPart(QStringLiteral("outsideHiArea"), true, &QWidget::staticMetaObject);
}

Core_Search_Popup::~Core_Search_Popup() = default;

QWidget* Core_Search_Popup::showOnApplication() {
  // Created without a parent. Its life ends with the deleteLater() in destroy().
  auto* popup = new Core_Search_Popup;
  popup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  AIRAppUtils::addPopup(popup, POPUP_DEPTH);
  popup->show();
  return popup;
}

TextInput* Core_Search_Popup::searchTextInput() const { return part<TextInput>(QStringLiteral("searchTextInput")); }
QAbstractButton* Core_Search_Popup::cancelButton() const {
  return part<QAbstractButton>(QStringLiteral("cancelButton"));
}
QWidget* Core_Search_Popup::outsideHiArea() const { return part<QWidget>(QStringLiteral("outsideHiArea")); }

void Core_Search_Popup::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("searchTextInput")) {
    auto* input = static_cast<TextInput*>(instance);
    input->setMaxChars(MAX_CHARS);
    input->setSoftKeyboardType(QStringLiteral("default"));
    input->setReturnKeyLabel(QStringLiteral("search"));
    m_inputConnections << connect(input, &TextInput::enter, this, &Core_Search_Popup::onEnter);
    // An input that is already created will not announce it again, so the focus step is queued
    // directly; otherwise it waits for the signal. Both ways end in onFirstUpdateComplete().
    if (input->isCreationComplete())
      CallLater::run([this] { onFirstUpdateComplete(); }, this);
    else
      m_firstUpdateConnection = connect(input, &Component::creationCompleted, this, [this] {
        CallLater::run([this] { onFirstUpdateComplete(); }, this);
      });
  } else if (name == QLatin1String("cancelButton")) {
    auto* button = static_cast<QAbstractButton*>(instance);
    button->setText(QStringLiteral("Cancel"));
    m_cancelConnection = connect(button, &QAbstractButton::clicked, this, [this] { close(); });
  } else if (name == QLatin1String("outsideHiArea")) {
    m_outside = static_cast<QWidget*>(instance);
    // A plain QWidget has no clicked signal, so the filter puts a click together from press and
    // release.
    m_outside->installEventFilter(this);
  }
}

void Core_Search_Popup::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("searchTextInput")) {
    for (const auto& c : m_inputConnections) disconnect(c);
    m_inputConnections.clear();
    disconnect(m_firstUpdateConnection);
  } else if (name == QLatin1String("cancelButton")) {
    disconnect(m_cancelConnection);
  } else if (name == QLatin1String("outsideHiArea") && m_outside) {
    m_outside->removeEventFilter(this);
    m_outside = nullptr;
  }
  // The base class comes last here and first in partAdded(), so the part is unhooked before the
  // base lets go of it.
  SkinnableComponent::partRemoved(name, instance);
}

void Core_Search_Popup::onFirstUpdateComplete() {
  // Makes the focus step happen once. If the input was already created, the connection is empty
  // and disconnecting it has no effect.
  disconnect(m_firstUpdateConnection);
  if (m_destroyed) return;
  if (TextInput* input = searchTextInput()) input->setFocus();
}

bool Core_Search_Popup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_outside && !m_destroyed) {
    if (event->type() == QEvent::MouseButtonPress) {
      m_outsidePressed = true;
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const bool wasPressed = m_outsidePressed;
      m_outsidePressed = false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A click counts only if it was pressed on the area and released within it. On an area 400
      // wide, a release at x = 410 leaves the popup open.
      if (wasPressed && m_outside->rect().contains(mouse->position().toPoint())) close();
      return true;
    }
  }
  return SkinnableComponent::eventFilter(watched, event);
}

void Core_Search_Popup::close() { MobileUtils::hideSearchPopup(); }

void Core_Search_Popup::onEnter() {
  if (m_destroyed) return;
  // Focus is dropped before the length check, so it is gone after a query that is too short as
  // well.
  MobileUtils::removeAppFocus();
  TextInput* input = searchTextInput();
  // Spaces at the ends do not count: " a " becomes one character and brings the warning, while "
  // ab " is searched as "ab". Without an input the query is empty and also too short.
  const QString query = input ? input->text().trimmed() : QString();
  if (query.size() >= MIN_CHARS) {
    // The query is a local copy, so it outlives the closing of the popup that held the text.
    MobileUtils::hideSearchPopup();
    ViewController::pushViewWithData(ViewsUtils::VIEW_SEARCH_CONTENT,
                                     ViewData::create({{QStringLiteral("searchInput"), query}}));
    return;
  }
  ProcessIndicator::error(QString::fromLatin1(SHORT_QUERY_MESSAGE));
}

void Core_Search_Popup::destroy() {
  if (m_destroyed) return;
  // Set before anything else, so a handler set off by the steps below returns early and a second
  // destroy() does nothing.
  m_destroyed = true;
  MobileUtils::removeAppFocus();
  setEnabled(false);
  for (const auto& c : m_inputConnections) disconnect(c);
  m_inputConnections.clear();
  disconnect(m_firstUpdateConnection);
  disconnect(m_cancelConnection);
  if (m_outside) m_outside->removeEventFilter(this);
  AIRAppUtils::removePopup(this);
  hide();
  // The call can come from the popup's own Cancel button or event filter, so deletion has to wait
  // until those have returned.
  deleteLater();
}
