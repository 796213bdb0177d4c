/*
 * Follows the application's windows through one event filter on the application object. Show and
 * Hide events keep m_order, activation events keep m_active, and the signals go out after the
 * matching field has been updated. The queries read m_order afresh and skip windows that are gone
 * or not visible.
 */
#include "kit/FormWindowManager.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

FormWindowManager& FormWindowManager::instance() {
  // Made at the first call and never deleted. The constructor uses qApp, so the application object
  // must exist by then.
  static FormWindowManager* manager = new FormWindowManager;
  return *manager;
}

FormWindowManager::FormWindowManager() {
  qApp->installEventFilter(this);
  // Windows already on screen sent their Show event before the filter was installed, so they are
  // collected here.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (isForm(w) && w->isVisible()) m_order.append(w);
  }
}

QWidget* FormWindowManager::activeForm() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::activeWindow();
}

QList<QWidget*> FormWindowManager::forms() const {
  QList<QWidget*> out;
  for (const QPointer<QWidget>& w : m_order) {
    if (w && w->isVisible()) out.append(w);
  }
  return out;
}

int FormWindowManager::indexOf(const QWidget* form) const {
  return forms().indexOf(const_cast<QWidget*>(form));
}

int FormWindowManager::modalWindowCount() const {
  int count = 0;
  for (QWidget* w : forms()) {
    if (w->isModal()) ++count;
  }
  return count;
}

QWidget* FormWindowManager::focusManagerOf(const QWidget* form) { return form ? form->window() : nullptr; }

QWidget* FormWindowManager::ownerOf(const QWidget* form) { return form ? form->parentWidget() : nullptr; }

bool FormWindowManager::isForm(const QObject* object) {
  if (!object || !object->isWidgetType()) return false;
  const auto* w = static_cast<const QWidget*>(object);
  if (!w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  return type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

bool FormWindowManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (isForm(watched)) noteShown(static_cast<QWidget*>(watched));
      break;
    case QEvent::Hide:
      if (isForm(watched)) {
        auto* form = static_cast<QWidget*>(watched);
        // Forgotten before the signal, so a listener that calls forms() no longer finds this form.
        forget(form);
        emit removeFocusManager(form);
      }
      break;
    case QEvent::WindowActivate:
      if (isForm(watched)) {
        // The form losing the activation is always reported first, whatever
        // order the window system delivers the two in.
        auto* form = static_cast<QWidget*>(watched);
        if (m_active && m_active != form) {
          QWidget* previous = m_active;
          // Cleared before the signal, so the previous form's own WindowDeactivate, if it comes
          // later, fails the m_active test below and is not reported twice.
          m_active = nullptr;
          emit deactivatedForm(previous);
        }
        m_active = form;
        emit activatedForm(form);
      }
      break;
    case QEvent::WindowDeactivate:
      if (isForm(watched) && m_active == watched) {
        m_active = nullptr;
        emit deactivatedForm(static_cast<QWidget*>(watched));
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
      // Only forms noted as shown are reported; a window moved or resized before its first Show
      // stays silent.
      if (isForm(watched) && m_order.contains(static_cast<QWidget*>(watched))) {
        emit formGeometryChanged(static_cast<QWidget*>(watched));
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void FormWindowManager::noteShown(QWidget* form) {
  // Removing before appending moves a form shown again to the end without a duplicate: A, B
  // becomes B, A when A is shown.
  m_order.removeAll(form);
  m_order.removeAll(nullptr);
  m_order.append(form);
}

void FormWindowManager::forget(QWidget* form) {
  m_order.removeAll(form);
  m_order.removeAll(nullptr);
}
