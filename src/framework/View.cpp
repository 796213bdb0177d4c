#include "framework/View.h"

#include "framework/ViewNavigator.h"

View::View(QWidget* parent) : Component(parent), m_data(ViewData::create()) {}

View::~View() = default;

void View::setData(ViewDataPtr data) { m_data = data ? std::move(data) : ViewData::create(); }

void View::setTitle(const QString& title) {
  if (title == m_title) return;
  m_title = title;
  emit actionBarChanged();
}

void View::setActionBarVisible(bool visible) {
  if (visible == m_actionBarVisible) return;
  m_actionBarVisible = visible;
  emit actionBarChanged();
}

QList<QWidget*> View::live(const QList<QPointer<QWidget>>& list) {
  QList<QWidget*> out;
  for (const auto& p : list)
    if (p) out << p.data();
  return out;
}

QList<QPointer<QWidget>> View::guarded(const QList<QWidget*>& list) {
  QList<QPointer<QWidget>> out;
  for (QWidget* w : list)
    if (w) out << w;
  return out;
}

void View::adopt(const QList<QWidget*>& widgets) {
  for (QWidget* w : widgets) {
    if (!w) continue;
    // Content lent to the action bar stays there; the rest waits, hidden, in the screen.
    if (w->parentWidget() == this || w->property("ryvLent").toBool()) continue;
    w->hide();
    w->setParent(this);
  }
}

QList<QWidget*> View::navigationContent() const { return live(m_navigation); }
QList<QWidget*> View::titleContent() const { return live(m_titleContent); }
QList<QWidget*> View::actionContent() const { return live(m_action); }

void View::setNavigationContent(const QList<QWidget*>& widgets) {
  adopt(widgets);
  m_navigation = guarded(widgets);
  emit actionBarChanged();
}

void View::setTitleContent(const QList<QWidget*>& widgets) {
  adopt(widgets);
  m_titleContent = guarded(widgets);
  emit actionBarChanged();
}

void View::setActionContent(const QList<QWidget*>& widgets) {
  adopt(widgets);
  m_action = guarded(widgets);
  emit actionBarChanged();
}

void View::prependNavigationContent(QWidget* w) { setNavigationContent(QList<QWidget*>{w} + navigationContent()); }
void View::appendNavigationContent(QWidget* w) { setNavigationContent(navigationContent() << w); }
void View::prependActionContent(QWidget* w) { setActionContent(QList<QWidget*>{w} + actionContent()); }
void View::appendActionContent(QWidget* w) { setActionContent(actionContent() << w); }

void View::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  if (active) {
    onActivate();
    emit viewActivate();
  } else {
    onDeactivate();
    emit viewDeactivate();
  }
}
