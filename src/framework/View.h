#pragma once

#include <QList>
#include <QPointer>

#include "framework/Component.h"
#include "framework/ViewData.h"

class ViewNavigator;

// A screen of a ViewNavigator. The navigator makes it (from the factory given
// to push), hands it its data object before it initialises, shows its action
// bar content while it is active, and destroys it when another screen covers
// or replaces it. A screen keeps what must outlive it in data().
//
// Action bar content: widgets the screen owns (they are reparented to the
// screen, hidden, and lent to the action bar while the screen is active):
// navigationContent (left), titleContent (middle, instead of the title text)
// and actionContent (right).
class View : public Component {
  Q_OBJECT
 public:
  explicit View(QWidget* parent = nullptr);
  ~View() override;

  // The data object (never null once the navigator made the screen).
  ViewDataPtr data() const { return m_data; }
  void setData(ViewDataPtr data);
  ViewNavigator* navigator() const { return m_navigator; }

  QString title() const { return m_title; }
  void setTitle(const QString& title);
  bool actionBarVisible() const { return m_actionBarVisible; }
  void setActionBarVisible(bool visible);

  QList<QWidget*> navigationContent() const;
  QList<QWidget*> titleContent() const;
  QList<QWidget*> actionContent() const;
  void setNavigationContent(const QList<QWidget*>& widgets);
  void setTitleContent(const QList<QWidget*>& widgets);
  void setActionContent(const QList<QWidget*>& widgets);
  void prependNavigationContent(QWidget* w);
  void appendNavigationContent(QWidget* w);
  void prependActionContent(QWidget* w);
  void appendActionContent(QWidget* w);

  // True between activation and deactivation.
  bool isActive() const { return m_active; }

 signals:
  // The navigator made this the active screen (also again after the navigator
  // itself was reactivated).
  void viewActivate();
  // The screen stops being the active one (it is about to be destroyed, or the
  // navigator was deactivated).
  void viewDeactivate();
  // Title, action bar visibility or content changed.
  void actionBarChanged();
  // The framework's back-key notification: a back key press that no key
  // listener handled, while this is the active screen of a navigator on the stage.
  void backKeyPressed();

 protected:
  virtual void onActivate() {}
  virtual void onDeactivate() {}

 private:
  friend class ViewNavigator;
  void setNavigator(ViewNavigator* n) { m_navigator = n; }
  void setActive(bool active);
  void adopt(const QList<QWidget*>& widgets);
  static QList<QWidget*> live(const QList<QPointer<QWidget>>& list);
  static QList<QPointer<QWidget>> guarded(const QList<QWidget*>& list);

  ViewDataPtr m_data;
  QPointer<ViewNavigator> m_navigator;
  QString m_title;
  bool m_actionBarVisible = true;
  bool m_active = false;
  QList<QPointer<QWidget>> m_navigation;
  QList<QPointer<QWidget>> m_titleContent;
  QList<QPointer<QWidget>> m_action;
};
