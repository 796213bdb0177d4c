#pragma once

#include "shell/CastButton.h"

#include <QPointer>
#include <QString>

#include <functional>

#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/IconLabel.h"
#include "shell/MobileUtils.h"

class QPushButton;

// The base of every screen. On phones it gives the action bar its buttons:
// the logo (home) or "Back" on the left, then "Search", the cast button (only
// when casting is enabled) and "Menu" on the right; on tablets only "Back"
// when a screen asks for it. It handles the back key and the Back button the
// same way on every screen, offers a whole-screen warning message, and keeps
// the screen's memory across visits in data()->dataCache().
//
// Order: construction; setupViewForMobile() at the framework's pre-initialise
// step (so that a screen's override takes effect); createChildren(); the
// activation registers the back handler (once per instance) and the
// deactivation unregisters it and drops the tap handlers.
class Core_View : public View {
  Q_OBJECT
 public:
  // The widest the warning label may be on a tablet.
  static constexpr int MAX_WARNING_LABEL_WIDTH_FOR_TABLET = 800;

  explicit Core_View(QWidget* parent = nullptr);
  ~Core_View() override;

  bool showMenuButton() const { return m_showMenuButton; }
  void setShowMenuButton(bool show);
  bool showBackButton() const { return m_showBackButton; }
  void setShowBackButton(bool show);
  // What a tap on the warning label runs; set it before showWarningScreen.
  void setWarningMessageClickFunction(std::function<void()> fn);

  QPushButton* logoButton() const { return m_logoButton; }
  QPushButton* menuButton() const { return m_menuButton; }
  QPushButton* searchButton() const { return m_searchButton; }
  CastButton* castButton() const { return m_castButton; }
  QPushButton* backButton() const { return m_backButton; }
  IconLabel* warningLabel() const { return m_warningLabel; }

  // The back handler as the back-key registry knows it.
  MobileUtils::BackKeyListener backKeyListener() const { return m_backKeyListener; }

  // Shows message over the whole screen in place of its content; a second
  // call keeps the first message.
  virtual void showWarningScreen(const QString& message);
  // Makes the data's dataCache when missing; existing contents are kept.
  virtual void initDataCache();

 protected:
  void preinitialize() override;
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Phones: the menu button, the cast button when casting is enabled, the search button.
  virtual void setupViewForMobile();
  virtual void addLogoButtonForMobile();
  virtual void addSearchButton();
  virtual void addCastDeviceButton();
  virtual void onSearchButtonClick();
  // The back key (a key-down through the registry), the framework's back
  // event, or a tap of the Back button (delivered as the framework's event).
  virtual void onBackKeyPressedEvent(StageKeyEvent& event);
  virtual void onMobileLogoButtonClick();
  virtual void showApplicationMainMenu();
  virtual void onViewCreationComplete();
  virtual void onViewActiveHandler();
  virtual void onViewDeActiveHandler();

  // Goes back: stops the key's default, clears the focus, then pops when the
  // screen has a Back button, else goes home.
  void goBack(StageKeyEvent& event);

  // An action bar button in the screens' look (hidden until the bar shows
  // it): a new one, or the one given.
  QPushButton* makeButton(const QString& id, const QString& label, QPushButton* made = nullptr);

 private:
  void layoutWarningLabel();

  std::function<void()> m_warningMessageClickFunction;
  QPointer<QPushButton> m_logoButton;
  QPointer<QPushButton> m_menuButton;
  bool m_showMenuButton = false;
  QPointer<QPushButton> m_searchButton;
  QPointer<CastButton> m_castButton;
  QPointer<QPushButton> m_backButton;
  bool m_showBackButton = false;
  QPointer<IconLabel> m_warningLabel;
  bool m_warningTapConnected = false;
  MobileUtils::BackKeyListener m_backKeyListener;
  QMetaObject::Connection m_creationConnection;
  QMetaObject::Connection m_activateConnection;
  QMetaObject::Connection m_deactivateConnection;
};
