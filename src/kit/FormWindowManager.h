#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The forms of the user interface as the native text inputs weigh them: the
// application's top-level windows and popups (dialogs, menus, other windows).
// Popups placed on the application root by depth are ordinary children of the
// application, not forms. Each form's focus manager is its window (its own
// focus chain); the forms of the application's own window share it. A form's
// owner is the widget it was opened from (its parent widget), if any.
//
// Notifications: activatedForm when a form becomes the active window,
// deactivatedForm when it stops being so, removeFocusManager when a form is
// hidden or destroyed (it loses its focus chain).
class FormWindowManager : public QObject {
  Q_OBJECT

 public:
  static FormWindowManager& instance();

  // The active popup, else the active window; none when the application is
  // not active.
  QWidget* activeForm() const;
  // The shown forms, in the order they were last shown or raised (later is
  // drawn above).
  QList<QWidget*> forms() const;
  // The index of a form in forms(), -1 when it is not one.
  int indexOf(const QWidget* form) const;
  int modalWindowCount() const;

  static QWidget* focusManagerOf(const QWidget* form);
  static QWidget* ownerOf(const QWidget* form);

 signals:
  void activatedForm(QWidget* form);
  void deactivatedForm(QWidget* form);
  void removeFocusManager(QWidget* form);
  // A form moved or was resized.
  void formGeometryChanged(QWidget* form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormWindowManager();
  static bool isForm(const QObject* object);
  void noteShown(QWidget* form);
  void forget(QWidget* form);

  QList<QPointer<QWidget>> m_order;
  QPointer<QWidget> m_active;
};
