#pragma once

#include <QList>
#include <QPointer>

#include <functional>

#include "framework/SkinnableComponent.h"
#include "framework/ViewData.h"

class ActionBar;
class View;

// A stack of screens. Only the top screen exists: a screen that another one
// covers or replaces is deactivated and destroyed, and the screen of an entry
// the viewer returns to is built anew by the entry's factory, with the entry's
// same data object. Each change runs in this order: the old screen's
// viewDeactivate, the new screen made (data set, initialised), the old screen
// removed and deleted (deleteLater), the new screen's viewActivate, then
// viewChanged. A change asked for during a change runs right after it.
//
// Optional skin parts: actionBar (ActionBar) and contentGroup (where the
// screens are placed; the navigator itself without one). Default skin:
// ViewNavigatorSkin. Subclasses (the phone's navigator with its side menu)
// add what they need.
class ViewNavigator : public SkinnableComponent {
  Q_OBJECT
 public:
  using ViewFactory = std::function<View*()>;

  explicit ViewNavigator(QWidget* parent = nullptr);
  ~ViewNavigator() override;

  // Pushes a screen made by factory with the data (an empty one when null).
  void pushView(ViewFactory factory, ViewDataPtr data = nullptr);
  template <typename T>
  void pushView(ViewDataPtr data = nullptr) {
    pushView([] { return static_cast<View*>(new T); }, std::move(data));
  }
  // Pops the top screen; with one screen or none nothing happens (false).
  bool popView();
  // Pops back to the first screen.
  void popToFirstView();
  // Removes every screen (the navigator shows none).
  void popAll();
  // popAll + push in one change: the stack holds only the new screen.
  void replaceAll(ViewFactory factory, ViewDataPtr data = nullptr);
  template <typename T>
  void replaceAll(ViewDataPtr data = nullptr) {
    replaceAll([] { return static_cast<View*>(new T); }, std::move(data));
  }
  // The first screen: pushed when the stack is empty, else replaces it all.
  void setFirstView(ViewFactory factory, ViewDataPtr data = nullptr);

  View* activeView() const;
  int length() const { return m_stack.size(); }
  // Data object of the entry at index (0 is the first screen), or nullptr.
  ViewDataPtr dataAt(int index) const;

  ActionBar* actionBar() const;
  QWidget* contentGroup() const;
  // The active screen wants the action bar (and the bar exists).
  bool isActionBarShown() const;
  // A fixed height for the action bar (the application's actionBarHeight style).
  void setActionBarHeight(int height);

  // Deactivates the active screen (false) or activates it again (true).
  bool isActive() const { return m_navigatorActive; }
  void setActive(bool active);

 signals:
  void viewChanged(View* activeView);

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("ViewNavigatorSkin"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void updateDisplayList(int width, int height) override;

 private:
  struct Entry {
    ViewFactory factory;
    ViewDataPtr data;
  };
  void change(const std::function<void()>& editStack);
  void updateActionBar();
  void layoutActiveView();
  QWidget* viewHost();

  QList<Entry> m_stack;
  QPointer<View> m_active;
  QPointer<QWidget> m_contentGroup;
  QPointer<ActionBar> m_actionBar;
  int m_actionBarHeight = 0;
  bool m_navigatorActive = true;
  bool m_changing = false;
  QList<std::function<void()>> m_queued;
};
