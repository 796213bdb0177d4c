#include "framework/LayerHost.h"

#include "framework/BackKeyAdapter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

LayerHost::LayerHost(QWidget* host) : QObject(host), m_host(host) {
  host->installEventFilter(this);
  qApp->installEventFilter(this);
  // The key hook must see every press before the guard may swallow one.
  BackKeyAdapter::instance().reinstall();
  connect(qApp, &QApplication::focusChanged, this, &LayerHost::onFocusChanged);
}

LayerHost::~LayerHost() {
  if (qApp) qApp->removeEventFilter(this);
}

int LayerHost::indexOf(const QWidget* w) const {
  for (int i = 0; i < m_layers.size(); ++i)
    if (m_layers[i].widget == w) return i;
  return -1;
}

bool LayerHost::contains(const QWidget* w) const { return w && indexOf(w) >= 0; }

int LayerHost::depthOf(const QWidget* w) const {
  const int i = indexOf(w);
  return i >= 0 ? m_layers[i].depth : 0;
}

bool LayerHost::isModal(const QWidget* w) const {
  const int i = indexOf(w);
  return i >= 0 && m_layers[i].flags.testFlag(Modal);
}

void LayerHost::addLayer(QWidget* w, int depth, Flags flags) {
  if (!w) return;
  const int existing = indexOf(w);
  if (existing >= 0) {
    m_layers.removeAt(existing);
  } else {
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this] {
      m_layers.erase(std::remove_if(m_layers.begin(), m_layers.end(), [](const Layer& l) { return !l.widget; }),
                     m_layers.end());
      // The dying widget's own clean-up still moves the focus: give it back
      // once that is over.
      QMetaObject::invokeMethod(this, [this] { returnFocusAfterModal(); }, Qt::QueuedConnection);
      emit layersChanged();
    });
  }
  m_layers.append(Layer{w, depth, flags});
  if (w->parentWidget() != m_host) w->setParent(m_host);
  w->setAttribute(Qt::WA_TransparentForMouseEvents, flags.testFlag(ClickThrough));
  placeLayer(m_layers.last());
  w->show();
  w->raise();
  restack();
  guardFocus();
  emit layersChanged();
}

bool LayerHost::removeLayer(QWidget* w) {
  const int i = indexOf(w);
  if (i < 0) return false;
  m_layers.removeAt(i);
  w->removeEventFilter(this);
  w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  disconnect(w, &QObject::destroyed, this, nullptr);
  w->hide();
  w->setParent(nullptr);
  returnFocusAfterModal();
  emit layersChanged();
  return true;
}

void LayerHost::setDepth(QWidget* w, int depth) {
  const int i = indexOf(w);
  if (i < 0 || m_layers[i].depth == depth) return;
  m_layers[i].depth = depth;
  restack();
  guardFocus();
  emit layersChanged();
}

void LayerHost::setModal(QWidget* w, bool modal) {
  const int i = indexOf(w);
  if (i < 0) return;
  m_layers[i].flags.setFlag(Modal, modal);
  guardFocus();
  returnFocusAfterModal();
  emit layersChanged();
}

void LayerHost::setClickThrough(QWidget* w, bool on) {
  const int i = indexOf(w);
  if (i < 0) return;
  m_layers[i].flags.setFlag(ClickThrough, on);
  w->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

QList<QWidget*> LayerHost::layers() const {
  QList<QPair<int, int>> order;  // (depth, insertion index)
  for (int i = 0; i < m_layers.size(); ++i)
    if (m_layers[i].widget) order.append({m_layers[i].depth, i});
  std::stable_sort(order.begin(), order.end(), [](auto a, auto b) { return a.first < b.first; });
  QList<QWidget*> out;
  for (const auto& o : order) out << m_layers[o.second].widget;
  return out;
}

QWidget* LayerHost::topModalLayer() const {
  const QList<QWidget*> all = layers();
  for (int i = all.size() - 1; i >= 0; --i)
    if (!all[i]->isHidden() && isModal(all[i])) return all[i];
  return nullptr;
}

bool LayerHost::isBlocked(const QWidget* w) const {
  QWidget* modal = topModalLayer();
  if (!modal || !w) return false;
  if (w != m_host && !m_host->isAncestorOf(w)) return false;  // another window
  if (w == modal || modal->isAncestorOf(w)) return false;
  // Layers above the modal one stay reachable.
  const QList<QWidget*> all = layers();
  for (int i = all.indexOf(modal) + 1; i < all.size(); ++i)
    if (w == all[i] || all[i]->isAncestorOf(w)) return false;
  return true;
}

void LayerHost::placeLayer(const Layer& l) {
  QWidget* w = l.widget;
  if (!w) return;
  if (l.flags.testFlag(FullSize)) {
    w->setGeometry(m_host->rect());
  } else if (l.flags.testFlag(Centred)) {
    QSize s = w->size();
    if (w->testAttribute(Qt::WA_Resized) == false && w->sizeHint().isValid()) s = w->sizeHint();
    w->setGeometry(QRect(QPoint((m_host->width() - s.width()) / 2, (m_host->height() - s.height()) / 2), s));
  }
}

void LayerHost::restack() {
  if (m_restacking) return;
  m_restacking = true;
  QList<QWidget*> kids;
  for (QObject* o : m_host->children())
    if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) kids << static_cast<QWidget*>(o);
  QList<QWidget*> sorted = kids;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [this](QWidget* a, QWidget* b) { return depthOf(a) < depthOf(b); });
  if (sorted != kids)
    for (QWidget* w : sorted) w->raise();
  m_restacking = false;
}

void LayerHost::scheduleRestack() {
  if (m_restackPosted) return;
  m_restackPosted = true;
  QMetaObject::invokeMethod(this, [this] {
    m_restackPosted = false;
    restack();
  }, Qt::QueuedConnection);
}

void LayerHost::guardFocus() {
  QWidget* modal = topModalLayer();
  if (!modal) return;
  QWidget* f = QApplication::focusWidget();
  if (f && !isBlocked(f)) return;
  // Remember what had the focus before the first modal layer took it (not a
  // modal layer covered by a newer one, nor a control the focus passed
  // through meanwhile), to give it back when the last one goes.
  if (f && !m_focusBeforeModal && !insideModalLayer(f)) m_focusBeforeModal = f;
  if (m_lastFocusInModal && modal->isAncestorOf(m_lastFocusInModal) && m_lastFocusInModal->isEnabled()) {
    m_lastFocusInModal->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!focusNextInModal(modal, true)) modal->setFocus(Qt::OtherFocusReason);
}

bool LayerHost::insideModalLayer(const QWidget* w) const {
  for (const Layer& l : m_layers)
    if (l.widget && l.flags.testFlag(Modal) && (l.widget == w || l.widget->isAncestorOf(w))) return true;
  return false;
}

void LayerHost::returnFocusAfterModal() {
  if (!m_focusBeforeModal || topModalLayer()) return;
  QWidget* w = m_focusBeforeModal;
  m_focusBeforeModal = nullptr;
  if (w->window() == m_host->window() && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
    w->setFocus(Qt::OtherFocusReason);
}

void LayerHost::onFocusChanged(QWidget* old, QWidget* now) {
  QWidget* modal = topModalLayer();
  if (!modal) return;
  if (now && (now == modal || modal->isAncestorOf(now))) {
    m_lastFocusInModal = now;
    return;
  }
  if (now && isBlocked(now)) guardFocus();
}

bool LayerHost::focusNextInModal(QWidget* modal, bool forward) {
  QList<QWidget*> chain;
  for (QWidget* w = modal->nextInFocusChain(); w && w != modal; w = w->nextInFocusChain()) {
    if (!modal->isAncestorOf(w)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(modal)) chain << w;
    if (chain.size() > 10000) break;
  }
  if (chain.isEmpty()) return false;
  QWidget* current = QApplication::focusWidget();
  int i = chain.indexOf(current);
  if (i < 0) i = forward ? -1 : 0;
  const int next = (i + (forward ? 1 : -1) + chain.size()) % chain.size();
  chain[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

namespace {

// The application-wide filter is handed objects of every library. The web
// engine's own QObjects (its profile adapter, printer worker, the quick item
// that draws a page) come from a library built without C++ type
// information: their vtables carry no type, so the checked build's dynamic
// type check cannot tell they are QObjects and stops at the first member
// call on them. That one call, asking whether the object is a widget, is
// left out of the check; what the filter does with a widget (the widgets of
// every library carry their type) stays checked.
__attribute__((no_sanitize("vptr"))) bool isWidget(const QObject* o) { return o->isWidgetType(); }

}  // namespace

bool LayerHost::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_host) {
    switch (e->type()) {
      case QEvent::Resize:
        for (const Layer& l : std::as_const(m_layers)) placeLayer(l);
        break;
      case QEvent::ChildAdded:
      case QEvent::ChildPolished:
        if (!m_restacking) scheduleRestack();
        break;
      default:
        break;
    }
    return false;
  }
  QWidget* const widget = isWidget(watched) ? static_cast<QWidget*>(watched) : nullptr;
  if (widget && contains(widget)) {
    if (e->type() == QEvent::Show) {
      guardFocus();
      emit layersChanged();
    } else if (e->type() == QEvent::Hide) {
      emit layersChanged();
    } else if (e->type() == QEvent::HideToParent) {
      // Sent once the hiding is over, after the toolkit moved the focus on.
      returnFocusAfterModal();
    }
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      if (widget && isBlocked(widget)) return true;
      break;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      if (widget && isBlocked(widget)) return true;
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Keys sent to a widget beneath go no further (the key hook has seen them already).
      if (widget && isBlocked(widget)) return true;
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
          !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget* modal = topModalLayer();
        if (!modal || !widget) break;
        QWidget* target = widget;
        if (target != m_host && !m_host->isAncestorOf(target)) break;
        if (isBlocked(target) || modal == target || modal->isAncestorOf(target)) {
          const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
          focusNextInModal(modal, forward);
          return true;
        }
      }
      break;
    }
    default:
      break;
  }
  return false;
}
