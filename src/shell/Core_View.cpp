/*
 * Gives a screen its action bar buttons, sends back input along one path and can replace the
 * content with a warning. Each button is made at most once while its pointer is set, and placed in
 * the bar by prepending or appending. The back listener is made at construction, registered on
 * activation and removed on deactivation or destruction. The warning label is positioned by hand,
 * so its geometry is worked out again after its text is set and at each display update.
 */
#include "shell/Core_View.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/CastButton.h"
#include "shell/CastDeviceUtils.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/StyleReader.h"
#include "framework/VectorIcon.h"
#include "kit/CustomAlert.h"
#include "kit/IconLabel.h"
#include "shell/MobileViewNavigator.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_View::Core_View(QWidget* parent) : View(parent) {
  m_backKeyListener = MobileUtils::makeBackKeyListener([this](StageKeyEvent& e) { onBackKeyPressedEvent(e); });
  // Each notification is handled once per instance; the handlers stop listening.
  m_creationConnection = connect(this, &Component::creationCompleted, this, [this] {
    disconnect(m_creationConnection);
    // The handler is virtual and called from a signal, not directly from the constructor, so a
    // derived screen's override can run. The two handlers below work the same way.
    onViewCreationComplete();
  });
  m_activateConnection = connect(this, &View::viewActivate, this, [this] {
    disconnect(m_activateConnection);
    onViewActiveHandler();
  });
  m_deactivateConnection = connect(this, &View::viewDeactivate, this, [this] {
    disconnect(m_deactivateConnection);
    onViewDeActiveHandler();
  });
}

Core_View::~Core_View() {
  // A screen destroyed while still registered must never be called again.
  MobileUtils::removeBackKeyListenerFromStage(m_backKeyListener);
}

void Core_View::preinitialize() {
  View::preinitialize();
  setupViewForMobile();
}

void Core_View::setupViewForMobile() {
  if (!MobileUtils::isMobile()) return;
  // The order of these calls sets the order in the bar. Menu is appended, then the cast button and
  // Search are each put in front, which gives Search, cast, Menu.
  setShowMenuButton(true);
  if (CastDeviceUtils::canConnectToCastDevice()) addCastDeviceButton();
  addSearchButton();
}

void Core_View::createChildren() {
  View::createChildren();
  // Comes after the pre-initialise step, so a Back button requested by then keeps the logo out.
  addLogoButtonForMobile();
  if (data()) {
    // A function passed in the view data replaces one set earlier; without one, the earlier
    // function stays.
    if (auto fn = data()->function(QStringLiteral("warningMessageClickFunction"))) m_warningMessageClickFunction = fn;
  }
}

QPushButton* Core_View::makeButton(const QString& id, const QString& label, QPushButton* made) {
  // The label is used only for a new button. A button passed in keeps its own text and becomes a
  // child of this screen.
  QPushButton* button = made ? made : new QPushButton(label, this);
  if (made) made->setParent(this);
  button->setObjectName(id);
  button->setFocusPolicy(Qt::NoFocus);
  // The look comes from the style sheet; the logo button shows only its icon.
  const StyleReader s = styles();
  const int height = s.integerNonZero(QStringLiteral("actionButtonHeight"), 48);
  button->setFixedHeight(height);
  // The two colours fill %1 and %2 in one call, and the font size then fills %3.
  button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 6px;"
                                       " padding: 0 12px; font-size: %3px; }")
                            .arg(s.color(QStringLiteral("actionButtonColor"), QColor(Qt::white)).name(),
                                 s.color(QStringLiteral("actionButtonBackgroundColor"), QColor(0x333333)).name())
                            .arg(s.integerNonZero(QStringLiteral("actionButtonFontSize"), 18)));
  if (id == QLatin1String("logoButton")) {
    const QString icon = s.icon(QStringLiteral("logoIcon"));
    // Without a style of its own the logo is twice as wide as it is high, so a height of 48 gives
    // 96.
    const int width = s.integerNonZero(QStringLiteral("logoIconWidth"), height * 2);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    if (!icon.isEmpty()) {
      button->setIcon(QIcon(VectorIcon::render(icon, QSize(width, height))));
      button->setIconSize(QSize(width, height));
    }
    // Replaces the fixed height set above with a fixed width and height that match the icon.
    button->setFixedSize(width, height);
  }
  button->hide();
  return button;
}

void Core_View::addLogoButtonForMobile() {
  if (!actionBarVisible() || !MobileUtils::isMobile() || m_showBackButton || m_logoButton) return;
  m_logoButton = makeButton(QStringLiteral("logoButton"), QString());
  connect(m_logoButton, &QPushButton::clicked, this, [this] { onMobileLogoButtonClick(); });
  prependNavigationContent(m_logoButton);
}

void Core_View::setShowMenuButton(bool show) {
  m_showMenuButton = show;
  // The button is made on the first request to show it; other calls only record the flag.
  if (!show || m_menuButton) return;
  m_menuButton = makeButton(QStringLiteral("menuButton"), QStringLiteral("Menu"));
  connect(m_menuButton, &QPushButton::clicked, this, [this] { showApplicationMainMenu(); });
  appendActionContent(m_menuButton);
}

void Core_View::addSearchButton() {
  if (m_searchButton) return;
  m_searchButton = makeButton(QStringLiteral("searchButton"), QStringLiteral("Search"));
  connect(m_searchButton, &QPushButton::clicked, this, [this] { onSearchButtonClick(); });
  prependActionContent(m_searchButton);
}

void Core_View::addCastDeviceButton() {
  if (m_castButton) return;
  auto* button = new CastButton(this);
  // Passing the button's own name and text back in keeps both, while makeButton() adds the common
  // look and hides it.
  makeButton(button->objectName(), button->text(), button);
  m_castButton = button;
  CastDeviceUtils::setCastButton(button);
  prependActionContent(m_castButton);
}

void Core_View::setShowBackButton(bool show) {
  m_showBackButton = show;
  if (!show || m_backButton) return;
  m_backButton = makeButton(QStringLiteral("backButton"), QStringLiteral("Back"));
  connect(m_backButton, &QPushButton::clicked, this, [this] {
    StageKeyEvent tap;
    // This kind is not KeyDown, so a tap skips the alert branch in onBackKeyPressedEvent() and
    // goes on to goBack(). Overrides of that method see taps and keys alike.
    tap.kind = StageKeyEvent::Kind::FrameworkBack;
    onBackKeyPressedEvent(tap);
  });
  prependNavigationContent(m_backButton);
}

void Core_View::setWarningMessageClickFunction(std::function<void()> fn) {
  m_warningMessageClickFunction = std::move(fn);
}

void Core_View::onSearchButtonClick() { MobileUtils::showSearchPopup(); }

void Core_View::onMobileLogoButtonClick() {
  ViewController::pushViewWithData(ViewsUtils::VIEW_HOME, nullptr, ViewsUtils::INDEX_HOME);
}

void Core_View::showApplicationMainMenu() {
  // With any other kind of navigator the cast gives null and nothing happens.
  if (auto* phoneNavigator = qobject_cast<MobileViewNavigator*>(navigator())) phoneNavigator->showMenu();
}

void Core_View::onBackKeyPressedEvent(StageKeyEvent& event) {
  // Asked first, so an event this screen should not act on keeps its default action.
  if (!MobileUtils::shouldActOnBackKey(m_backKeyListener, event)) return;
  if (event.kind == StageKeyEvent::Kind::KeyDown && CustomAlert::isShowing()) {
    // The alert closes as if cancelled; the screen stays.
    event.preventDefault();
    CustomAlert::cancel();
    return;
  }
  goBack(event);
}

void Core_View::goBack(StageKeyEvent& event) {
  event.preventDefault();
  MobileUtils::removeAppFocus();
  // The existence of the button decides, not the m_showBackButton flag.
  if (m_backButton)
    ViewController::popToPreviousView();
  else
    ViewController::pushViewWithData(ViewsUtils::VIEW_HOME, nullptr, ViewsUtils::INDEX_HOME);
}

void Core_View::onViewCreationComplete() {}

void Core_View::onViewActiveHandler() { MobileUtils::addBackKeyListenerToStage(m_backKeyListener, 1); }

void Core_View::onViewDeActiveHandler() {
  MobileUtils::removeBackKeyListenerFromStage(m_backKeyListener);
  // Passing nullptr as the slot drops every clicked connection from the button to this screen,
  // including the lambdas, which use this as their context.
  for (QPushButton* b : {m_menuButton.data(), m_backButton.data(), m_searchButton.data(), m_logoButton.data()})
    if (b) disconnect(b, &QPushButton::clicked, this, nullptr);
  m_warningTapConnected = false;
  // The event filter may still be on the label; with the function gone it passes taps on to the
  // base class.
  m_warningMessageClickFunction = nullptr;
}

void Core_View::initDataCache() {
  // A screen opened without data gets an empty set first, because the next line needs an object to
  // hold the cache.
  if (!data()) setData(ViewData::create());
  data()->ensureDataCache();
}

void Core_View::showWarningScreen(const QString& message) {
  if (m_warningLabel) return;  // the first message stays
  // Every element of the screen goes; the action bar's content stays with the screen.
  const QList<QWidget*> barContent = navigationContent() + titleContent() + actionContent();
  // Deleting a layout does not delete the widgets it arranged, so the loop below removes them. It
  // also keeps the layout from competing with the label's manual placement.
  delete layout();
  // Direct children are enough, since deeper widgets go with their parents. The label is created
  // after the loop and so is not swept away.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (barContent.contains(child)) continue;
    // deleteLater() waits for the event loop, so hiding takes the old content off the screen at
    // once.
    child->hide();
    child->deleteLater();
  }
  m_warningLabel = new IconLabel(this);
  m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
  m_warningLabel->setStyleName(QStringLiteral("warningIconLabel"));
  const int appWidth = DeviceProfile::instance().applicationWidth();
  // On a phone 360 wide the label may take 320, leaving 20 on each side once centred.
  m_warningLabel->setMaximumWidth(MobileUtils::isMobile() ? appWidth - 40 : MAX_WARNING_LABEL_WIDTH_FOR_TABLET);
  if (m_warningMessageClickFunction) {
    m_warningTapConnected = true;
    m_warningLabel->installEventFilter(this);
  }
  m_warningLabel->setVisible(true);
  layoutWarningLabel();
  QPointer<IconLabel> label = m_warningLabel;
  // The text is set in a later call, by which time the label may be gone, hence the QPointer. The
  // layout runs again because the height depends on the text.
  CallLater::run(
      [this, label, message] {
        if (!label) return;
        label->show(message, false);
        layoutWarningLabel();
      },
      m_warningLabel);
}

void Core_View::layoutWarningLabel() {
  if (!m_warningLabel) return;
  const int appWidth = DeviceProfile::instance().applicationWidth();
  // On a tablet 1024 wide the label gets 800 and starts at x = (1024 - 800) / 2 = 112. If the
  // application width is not positive, the screen's own width is used.
  const int w = qMin(appWidth > 0 ? appWidth : width(), m_warningLabel->maximumWidth());
  // heightForWidth() gives -1 for a widget whose height does not depend on its width; the size
  // hint then wins.
  const int h = qMax(m_warningLabel->sizeHint().height(), m_warningLabel->heightForWidth(w));
  m_warningLabel->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void Core_View::updateDisplayList(int width, int height) {
  View::updateDisplayList(width, height);
  // Keeps the label centred when the screen changes size.
  layoutWarningLabel();
}

bool Core_View::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_warningLabel && event->type() == QEvent::MouseButtonRelease && m_warningTapConnected &&
      m_warningMessageClickFunction) {
    // The function may lead to this screen being deactivated, which clears the member. The copy
    // keeps the running function alive until it returns.
    auto fn = m_warningMessageClickFunction;
    fn();
    return true;
  }
  return View::eventFilter(watched, event);
}
