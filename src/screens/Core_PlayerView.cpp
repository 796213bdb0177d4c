#include "screens/Core_PlayerView.h"

#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlertButton.h"
#include "kit/CustomAlertEvent.h"
#include "kit/ProcessIndicator.h"
#include "player/OptimisedDRMMobilePlayer.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/IApplicationMenu.h"
#include "shell/MobileUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"

RYV_REGISTER_SCREEN(Core_PlayerView)

namespace {
CustomViewNavigatorApplication* application() { return CustomViewNavigatorApplication::instance(); }

void setMenuShown(QWidget* menu, bool on) {
  if (!menu) return;
  menu->setEnabled(on);
  if (auto* c = qobject_cast<Component*>(menu)) c->setVisibleAndIncluded(on);
  else menu->setVisible(on);
}
}  // namespace

Core_PlayerView::Core_PlayerView(QWidget* parent) : Core_View(parent) { setActionBarVisible(false); }

Core_PlayerView::~Core_PlayerView() {
  // Destroyed without any change of screen (the application closing): the
  // player still lets go of its media and surface.
  if (m_player) m_player->dispose();
}

void Core_PlayerView::createChildren() {
  Core_View::createChildren();
  CustomViewNavigatorApplication* app = application();
  if (app && app->mainApplicationMenu()) m_menu = app->mainApplicationMenu()->menuWidget();
  m_viewNavigator = navigator();
  if (!m_viewNavigator && app) m_viewNavigator = app->navigator();
  ViewController::enableViewNavigatorBackground(false);
  if (!MobileUtils::isMobile() && m_viewNavigator) {
    m_defaultViewNavigatorHeight = m_viewNavigator->height();
    const int menuHeight = m_menu ? m_menu->height() : 0;
    m_viewNavigator->setGeometry(0, 0, m_viewNavigator->width(), m_defaultViewNavigatorHeight + menuHeight);
  }
  setMenuShown(m_menu, false);
  if (m_viewNavigator)
    connect(m_viewNavigator, &ViewNavigator::viewChanged, this, &Core_PlayerView::onNavigatorViewChanged);
  if (ViewDataPtr d = data()) {
    m_videoData = d->value(ViewController::KEY_VIDEO_DATA).value<DigitalItemPtr>();
    m_startTime = d->value(ViewController::KEY_START_TIME, 0.0).toDouble();
  }
}

void Core_PlayerView::onViewActiveHandler() {
  Core_View::onViewActiveHandler();
  AIRAppUtils::activeKeepAwakeIdelMode();
  ProcessIndicator::setModalMode(false);
  if (MobileUtils::isMobile())
    if (CustomViewNavigatorApplication* app = application())
      app->setStageOrientation(CustomViewNavigatorApplication::Orientation::Landscape);
  CallLater::run([this] { initializePlayer(); }, this);
}

void Core_PlayerView::initializePlayer() {
  if (m_player || m_left) return;
  auto* player = new OptimisedDRMMobilePlayer;
  player->setObjectName(QStringLiteral("player"));
  const QWidget* stage = window();
  player->resize(stage ? stage->size() : size());
  connect(player, &DRMMediaPlayerView_AIR::goBack, this, &Core_PlayerView::onPlayerGoBackClick);
  m_player = player;
  player->startLoadingMedia(m_videoData, m_startTime);
  player->setParent(this);
  player->show();
}

void Core_PlayerView::updateDisplayList(int width, int height) {
  Core_View::updateDisplayList(width, height);
  if (m_player) m_player->setGeometry(0, 0, width, height);
}

void Core_PlayerView::onBackKeyPressedEvent(StageKeyEvent& event) {
  if (event.kind == StageKeyEvent::Kind::KeyDown) {
    if (!MobileUtils::shouldActOnBackKey(backKeyListener(), event)) return;
    if (CustomAlert::isShowing()) {
      event.preventDefault();
      CustomAlert::cancel();
      return;
    }
  }
  askToGoBack(event);
}

void Core_PlayerView::askToGoBack(StageKeyEvent& event) {
  event.preventDefault();
  const QPointer<Core_PlayerView> self(this);
  CustomAlert::show(GO_BACK_CONFIRMATION, CustomAlert::TITLE_CONFIRMATION,
                    {CustomAlertButton{CustomAlert::BUTTON_YES_LABEL, true, {}},
                     CustomAlertButton{CustomAlert::BUTTON_NO_LABEL, false, {}}},
                    [self](const CustomAlertEvent& answer) {
                      if (!self || answer.value() != QVariant(true)) return;
                      if (self->m_player && self->m_player->goBackButton()) self->m_player->clickGoBackButton();
                    });
}

void Core_PlayerView::disposePlayer() {
  OptimisedDRMMobilePlayer* player = m_player;
  m_player = nullptr;
  if (!player) return;
  player->dispose();
  disconnect(player, &DRMMediaPlayerView_AIR::goBack, this, &Core_PlayerView::onPlayerGoBackClick);
  player->releaseMediaSurface();
  player->hide();
  player->setParent(nullptr);
  player->deleteLater();
}

void Core_PlayerView::onPlayerGoBackClick() {
  if (m_left) return;
  m_left = true;
  disposePlayer();
  ViewController::enableViewNavigatorBackground(true);
  if (MobileUtils::isMobile())
    if (CustomViewNavigatorApplication* app = application())
      app->setStageOrientation(CustomViewNavigatorApplication::Orientation::Portrait);
  CallLater::run(
      [this] {
        ProcessIndicator::setModalMode(true);
        restoreNavigatorAndMenu();
        ViewController::popToPreviousView();
      },
      this);
}

void Core_PlayerView::restoreNavigatorAndMenu() {
  if (m_restored) return;
  m_restored = true;
  if (!MobileUtils::isMobile() && m_viewNavigator && m_defaultViewNavigatorHeight >= 0) {
    const int menuHeight = m_menu ? m_menu->height() : 0;
    m_viewNavigator->setGeometry(0, menuHeight, m_viewNavigator->width(), m_defaultViewNavigatorHeight);
  }
  setMenuShown(m_menu, true);
}

void Core_PlayerView::onNavigatorViewChanged(View* active) {
  if (active == this || m_restored) return;
  // Another screen came over this one (or replaced it) without "goBack".
  m_left = true;
  disposePlayer();
  AIRAppUtils::activeNormalIdleMode();
  ViewController::enableViewNavigatorBackground(true);
  ProcessIndicator::setModalMode(true);
  if (MobileUtils::isMobile())
    if (CustomViewNavigatorApplication* app = application())
      app->setStageOrientation(CustomViewNavigatorApplication::Orientation::Portrait);
  restoreNavigatorAndMenu();
}
