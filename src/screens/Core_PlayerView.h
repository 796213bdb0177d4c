#pragma once

#include <QPointer>

#include "services/DigitalItemVO.h"
#include "shell/Core_View.h"

#include "player/OptimisedDRMMobilePlayer.h"

// The screen of "playerView": the whole display goes to one player. It hides
// the action bar and the main menu, makes the navigator transparent so that
// the video beneath the user interface shows (a tablet's navigator is
// stretched over the menu bar), keeps the device awake and turns a phone to
// landscape, and asks before the back key leaves playback. On the player's
// "goBack" it disposes the player, restores navigator, orientation and, one
// frame later, modal mode, navigator height and menu, then pops.
//
// The navigator destroys a screen whenever another is pushed over it or
// replaces it (a deep link's details): the player is then disposed, its
// surface removed and everything restored at once, as on "goBack". Coming
// back builds a new player from the same data.
class Core_PlayerView : public Core_View {
  Q_OBJECT
 public:
  inline static const QString GO_BACK_CONFIRMATION =
      QStringLiteral("Do you want to go go back to previous screen?");

  explicit Core_PlayerView(QWidget* parent = nullptr);
  ~Core_PlayerView() override;

  OptimisedDRMMobilePlayer* player() const { return m_player; }
  DigitalItemPtr videoData() const { return m_videoData; }
  double startTime() const { return m_startTime; }
  int defaultViewNavigatorHeight() const { return m_defaultViewNavigatorHeight; }

 protected:
  void setupViewForMobile() override {}
  void createChildren() override;
  void onViewActiveHandler() override;
  void onBackKeyPressedEvent(StageKeyEvent& event) override;
  void updateDisplayList(int width, int height) override;
  virtual void initializePlayer();
  virtual void onPlayerGoBackClick();

 private:
  void askToGoBack(StageKeyEvent& event);
  void disposePlayer();
  void restoreNavigatorAndMenu();
  void onNavigatorViewChanged(View* active);

  QPointer<OptimisedDRMMobilePlayer> m_player;
  DigitalItemPtr m_videoData;
  double m_startTime = 0;
  QPointer<QWidget> m_menu;
  QPointer<ViewNavigator> m_viewNavigator;
  int m_defaultViewNavigatorHeight = -1;
  bool m_left = false;
  bool m_restored = false;
};
