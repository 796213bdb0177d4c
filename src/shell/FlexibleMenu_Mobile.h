#pragma once

#include <QPointer>

#include "shell/FlexibleMenu.h"
#include "shell/FlexibleMenuSlide.h"

class FlexibleMenuSlide;
class FlexibleMenuSwipe;

// The phone side menu: a vertical list (gap 0) of a header (a plain
// FlexibleMenuItem) per record with subMenuItems, each followed by one
// FlexibleMenuItem_Mobile per sub-record, all full width; a header marked
// loginRequired passes the mark on to its sub-records. It lies under the
// navigator at the application's right edge.
//
// showMenu() slides the navigator and a transparent mask over it to
// x = minus the menu's width in SLIDE_MS ("menuOpen" when the slide starts);
// fully open, the navigator carries a drop shadow, the mask takes taps and a
// swipe to the right closes the menu. hideMenu() slides them back (reversing
// an opening slide that still plays); at the end the menu hides, the observer
// hears "menuClose" and only then a pending view change runs. isMoving() is
// true while a slide exists; the application skips its layout passes then.
class FlexibleMenu_Mobile : public FlexibleMenu {
  Q_OBJECT
 public:
  static constexpr int SLIDE_MS = 300;
  // The navigator's shadow while the menu is fully open.
  static constexpr int SHADOW_COLOR = 0x000000;
  static constexpr double SHADOW_DISTANCE = 5;
  static constexpr double SHADOW_ALPHA = 0.4;
  static constexpr double SHADOW_BLUR = 10;
  static constexpr double SHADOW_ANGLE = 0;

  explicit FlexibleMenu_Mobile(QWidget* parent = nullptr);
  ~FlexibleMenu_Mobile() override;

  void setAppViewNavigator(QWidget* navigator) override { m_navigator = navigator; }
  QWidget* navigator() const { return m_navigator; }
  void showMenu() override;
  void hideMenu() override;
  bool isMoving() const override;

  bool switchViewAfterHideMenu() const { return m_switchViewAfterHideMenu; }
  QWidget* menuOverlayMask() const { return m_menuOverlayMask; }
  FlexibleMenuSlide* slide() const { return m_slide; }
  bool isOpen() const { return m_open; }
  bool isListeningForSwipes() const;

 protected:
  void buildEntries() override;
  void perfomChangeView() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onHeaderTapped(FlexibleMenuItem* header);
  void onOpened();
  void endClosing();
  void onSwipe(int offsetX);
  void makeMask();
  void setShadow(bool on);
  int menuWidth() const;

  QPointer<QWidget> m_navigator;
  bool m_switchViewAfterHideMenu = false;
  QPointer<QWidget> m_menuOverlayMask;
  QPointer<FlexibleMenuSlide> m_slide;
  FlexibleMenuSwipe* m_swipe = nullptr;
  bool m_opening = false;
  bool m_open = false;
  QPoint m_maskPressAt;
  bool m_maskPressed = false;
};
