#include "framework/ViewNavigator.h"

#include <QEvent>

#include "framework/ActionBar.h"
#include "framework/BackKeyAdapter.h"
#include "framework/Skin.h"
#include "framework/View.h"

ViewNavigator::ViewNavigator(QWidget* parent) : SkinnableComponent(parent) {
  setObjectName(QStringLiteral("navigator"));
  declareSkinPart(QStringLiteral("actionBar"), false, &ActionBar::staticMetaObject);
  declareSkinPart(QStringLiteral("contentGroup"), false, &QWidget::staticMetaObject);
  connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyUnhandled, this, [this] {
    if (isOnStage() && isVisible() && m_navigatorActive && m_active) emit m_active->backKeyPressed();
  });
}

ViewNavigator::~ViewNavigator() {
  if (m_actionBar) m_actionBar->clearContent();
}

ViewDataPtr ViewNavigator::dataAt(int index) const {
  return index >= 0 && index < m_stack.size() ? m_stack[index].data : nullptr;
}

View* ViewNavigator::activeView() const { return m_active.data(); }
ActionBar* ViewNavigator::actionBar() const { return m_actionBar; }
QWidget* ViewNavigator::contentGroup() const { return m_contentGroup; }

bool ViewNavigator::isActionBarShown() const { return m_actionBar && (!m_active || m_active->actionBarVisible()); }

void ViewNavigator::setActionBarHeight(int height) {
  m_actionBarHeight = height;
  if (m_actionBar) m_actionBar->setBarHeight(height);
  invalidateDisplayList();
  if (skin()) skin()->invalidateDisplayList();
}

void ViewNavigator::pushView(ViewFactory factory, ViewDataPtr data) {
  if (!factory) return;
  change([this, factory, data] { m_stack.append(Entry{factory, data ? data : ViewData::create()}); });
}

bool ViewNavigator::popView() {
  if (m_stack.size() <= 1) return false;
  change([this] { m_stack.removeLast(); });
  return true;
}

void ViewNavigator::popToFirstView() {
  if (m_stack.size() <= 1) return;
  change([this] { m_stack.resize(1); });
}

void ViewNavigator::popAll() {
  if (m_stack.isEmpty()) return;
  change([this] { m_stack.clear(); });
}

void ViewNavigator::replaceAll(ViewFactory factory, ViewDataPtr data) {
  if (!factory) return;
  change([this, factory, data] {
    m_stack.clear();
    m_stack.append(Entry{factory, data ? data : ViewData::create()});
  });
}

void ViewNavigator::setFirstView(ViewFactory factory, ViewDataPtr data) {
  if (m_stack.isEmpty()) pushView(std::move(factory), std::move(data));
  else replaceAll(std::move(factory), std::move(data));
}

QWidget* ViewNavigator::viewHost() { return m_contentGroup ? m_contentGroup.data() : this; }

void ViewNavigator::change(const std::function<void()>& editStack) {
  if (m_changing) {
    m_queued.append([this, editStack] { change(editStack); });
    return;
  }
  m_changing = true;
  View* old = m_active;
  if (old) old->setActive(false);
  editStack();
  View* next = nullptr;
  if (!m_stack.isEmpty()) {
    const Entry& top = m_stack.last();
    next = top.factory();
    if (next) {
      next->setNavigator(this);
      next->setData(top.data);
      next->setParent(viewHost());
      next->setGeometry(viewHost()->rect());
      next->initialize();
      connect(next, &View::actionBarChanged, this, [this, next] {
        if (next == m_active) updateActionBar();
      });
    }
  }
  m_active = next;
  if (old) {
    if (m_actionBar) m_actionBar->clearContent();
    old->hide();
    old->setParent(nullptr);  // off the stage
    old->deleteLater();
  }
  updateActionBar();
  if (next) {
    next->show();
    next->raise();
    layoutActiveView();
    if (m_navigatorActive) next->setActive(true);
  }
  m_changing = false;
  emit viewChanged(next);
  if (!m_queued.isEmpty()) {
    auto work = m_queued.takeFirst();
    work();
  }
}

void ViewNavigator::setActive(bool active) {
  if (active == m_navigatorActive) return;
  m_navigatorActive = active;
  if (m_active) m_active->setActive(active);
}

void ViewNavigator::updateActionBar() {
  if (m_actionBar) {
    if (m_active) {
      m_actionBar->setTitle(m_active->title());
      m_actionBar->setNavigationContent(m_active->navigationContent());
      m_actionBar->setTitleContent(m_active->titleContent());
      m_actionBar->setActionContent(m_active->actionContent());
    } else {
      m_actionBar->setTitle(QString());
      m_actionBar->clearContent();
    }
  }
  invalidateDisplayList();
  if (skin()) {
    skin()->invalidateDisplayList();
    skin()->validateNow();
  }
  layoutActiveView();
}

void ViewNavigator::layoutActiveView() {
  if (m_active) m_active->setGeometry(viewHost()->rect());
}

void ViewNavigator::partAdded(const QString& name, QObject* instance) {
  if (name == QLatin1String("contentGroup")) {
    m_contentGroup = qobject_cast<QWidget*>(instance);
    m_contentGroup->installEventFilter(this);
    if (m_active) m_active->setParent(m_contentGroup);
    if (m_active) m_active->show();
    layoutActiveView();
  } else if (name == QLatin1String("actionBar")) {
    m_actionBar = qobject_cast<ActionBar*>(instance);
    if (m_actionBarHeight > 0) m_actionBar->setBarHeight(m_actionBarHeight);
    updateActionBar();
  }
}

void ViewNavigator::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("contentGroup")) {
    if (m_active && m_active->parentWidget() == instance) {
      m_active->setParent(this);
      m_active->show();
    }
    m_contentGroup = nullptr;
  } else if (name == QLatin1String("actionBar")) {
    if (m_actionBar) m_actionBar->clearContent();
    m_actionBar = nullptr;
  }
}

bool ViewNavigator::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_contentGroup && e->type() == QEvent::Resize) layoutActiveView();
  return SkinnableComponent::eventFilter(watched, e);
}

void ViewNavigator::updateDisplayList(int width, int height) {
  SkinnableComponent::updateDisplayList(width, height);
  layoutActiveView();
}
