/*
 * Runs the component life cycle and gathers invalidations into passes. An invalidate call sets a
 * flag and enters the component once in a shared queue, which posts one event; that event leads to
 * validateAllNow(), which calls validateNow() on the queued components, parents first. A changed
 * measured size invalidates the parent component, so sizes travel up over further rounds.
 * sizeHint() and painting run a component's pending work early when they need it. Stage membership
 * follows from initialisation and the visibility of the window.
 */
#include "framework/Component.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPointer>

#include <algorithm>

#include "framework/StyleSheet.h"

namespace {
const QEvent::Type kValidateEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Holds the components waiting for the pass and posts one event for them.
class ValidationQueue : public QObject {
 public:
  static ValidationQueue& self() {
    static ValidationQueue* q = new ValidationQueue;  // lives for the run
    return *q;
  }
  QList<Component*> pending;
  bool posted = false;
  bool running = false;

  void post() {
    if (posted) return;
    posted = true;
    // Normal priority: ahead of the (low-priority) paint requests.
    QCoreApplication::postEvent(this, new QEvent(kValidateEvent), Qt::NormalEventPriority);
  }
  bool event(QEvent* e) override {
    if (e->type() != kValidateEvent) return QObject::event(e);
    posted = false;
    Component::validateAllNow();
    return true;
  }
};

int depthOf(const QWidget* w) {
  int d = 0;
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) ++d;
  return d;
}
}  // namespace

Component::Component(QWidget* parent) : QWidget(parent) {}

Component::~Component() {
  ValidationQueue::self().pending.removeAll(this);
  // Only the signal goes out here: a virtual call from this destructor would reach Component's own
  // onRemovedFromStage(), not an override.
  if (m_onStage) {
    m_onStage = false;
    emit removedFromStage();
  }
}

void Component::initialize() {
  if (m_initialized || m_initializing) return;
  m_initializing = true;
  preinitialize();
  emit preinitialized();
  createChildren();
  // Child components finish their own life cycle before childrenCreated(), so that hook can rely
  // on them; a child initialised earlier returns at once.
  for (QObject* o : children())
    if (auto* c = qobject_cast<Component*>(o)) c->initialize();
  childrenCreated();
  m_initialized = true;
  m_initializing = false;
  // All flags are raised so the first pass runs commit, measure and layout even if nothing was
  // invalidated. m_initialized must be set by now, or validateNow() would do nothing.
  m_invalidProperties = m_invalidSize = m_invalidDisplayList = true;
  validateNow();
  m_creationComplete = true;
  initializationComplete();
  emit creationCompleted();
  updateStage();
}

void Component::scheduleValidation() {
  auto& q = ValidationQueue::self();
  // Queued once, whatever the number of invalidations. During a running pass no event is needed,
  // since validateAllNow() looks at the queue again after each batch.
  if (!m_validationPosted) {
    m_validationPosted = true;
    q.pending.append(this);
  }
  if (!q.running) q.post();
}

void Component::invalidateProperties() {
  m_invalidProperties = true;
  scheduleValidation();
}

void Component::invalidateSize() {
  m_invalidSize = true;
  scheduleValidation();
}

void Component::invalidateDisplayList() {
  m_invalidDisplayList = true;
  scheduleValidation();
  update();
}

void Component::validateNow() {
  if (!m_initialized) return;  // the first pass runs at the end of initialize()
  // The steps feed one another, so a round goes from commit to measure to layout, and a step that
  // invalidates again gets another round. The limit of 10 keeps a component that never settles
  // from looping forever; it then stays queued.
  for (int round = 0; round < 10 && (m_invalidProperties || m_invalidSize || m_invalidDisplayList); ++round) {
    if (m_invalidProperties) {
      m_invalidProperties = false;
      commitProperties();
    }
    if (m_invalidSize) {
      m_invalidSize = false;
      const QSize before = m_measured;
      measure();
      if (m_measured != before) {
        updateGeometry();
        // A parent of ours sizes itself from its children: it measures again.
        if (auto* p = qobject_cast<Component*>(parentWidget())) {
          p->invalidateSize();
          p->invalidateDisplayList();
        }
      }
    }
    if (m_invalidDisplayList) {
      m_invalidDisplayList = false;
      updateDisplayList(width(), height());
    }
  }
  if (!m_invalidProperties && !m_invalidSize && !m_invalidDisplayList) {
    ValidationQueue::self().pending.removeAll(this);
    m_validationPosted = false;
  }
}

void Component::validateAllNow() {
  auto& q = ValidationQueue::self();
  if (q.running) return;
  q.running = true;
  for (int round = 0; round < 20 && !q.pending.isEmpty(); ++round) {
    QList<QPointer<Component>> batch;
    QList<Component*> list = q.pending;
    // The batch leaves the queue and its marks are cleared first, so a component invalidated
    // during this round can enter again for the next. If a child's new size invalidates a parent
    // already done in round 1, the parent is measured again in round 2.
    q.pending.clear();
    for (Component* c : list) c->m_validationPosted = false;
    // Parents commit before their children.
    std::stable_sort(list.begin(), list.end(),
                     [](Component* a, Component* b) { return depthOf(a) < depthOf(b); });
    // Weak pointers, because validating one component may destroy another in the batch.
    for (Component* c : list) batch << c;
    for (const QPointer<Component>& c : batch)
      if (c) c->validateNow();
  }
  q.running = false;
  if (!q.pending.isEmpty()) q.post();
}

void Component::setStyleName(const QString& names) {
  // Folds whitespace, so " a   b " equals "a b" and counts as no change.
  const QString n = names.simplified();
  if (n == m_styleName) return;
  m_styleName = n;
  emit styleNameChanged();
  styleChanged(QStringLiteral("styleName"));
}

QStringList Component::styleNames() const { return m_styleName.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

QVariant Component::getStyle(const QString& key) const { return StyleSheet::instance().value(this, key); }

void Component::setStyle(const QString& key, const QVariant& value) {
  if (!value.isValid()) {
    if (!m_styles.remove(key)) return;
  } else {
    if (m_styles.value(key) == value && m_styles.contains(key)) return;
    m_styles.insert(key, value);
  }
  styleChanged(key);
}

QVariant Component::styleOverride(const QString& key, bool* found) const {
  const auto it = m_styles.constFind(key);
  if (found) *found = it != m_styles.cend();
  return it != m_styles.cend() ? it.value() : QVariant();
}

void Component::styleChanged(const QString& key) {
  invalidateSize();
  invalidateDisplayList();
}

void Component::setAlpha(double alpha) {
  alpha = qBound(0.0, alpha, 1.0);
  if (qFuzzyCompare(alpha, m_alpha)) return;
  m_alpha = alpha;
  if (alpha >= 1.0) {
    // Clearing the effect deletes it, as the widget owns it; the next alpha below 1 makes a new
    // one.
    setGraphicsEffect(nullptr);
  } else {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (!effect) {
      effect = new QGraphicsOpacityEffect(this);
      setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
  }
  update();
}

void Component::setIncludeInLayout(bool include) {
  if (include == m_includeInLayout) return;
  m_includeInLayout = include;
  if (auto* p = qobject_cast<Component*>(parentWidget())) {
    p->invalidateSize();
    p->invalidateDisplayList();
  }
  updateGeometry();
}

void Component::setVisibleAndIncluded(bool on) {
  setIncludeInLayout(on);
  setVisible(on);
}

bool Component::isLaidOut(const QWidget* w) {
  if (!w || w->isHidden()) return false;
  const auto* c = qobject_cast<const Component*>(w);
  return !c || c->includeInLayout();
}

void Component::setMeasuredSize(const QSize& size) { m_measured = size; }

QSize Component::sizeHint() const {
  // A layout may ask for the hint before the pass has run, so an outdated size is measured on the
  // spot.
  if (m_invalidSize && m_initialized) const_cast<Component*>(this)->validateNow();
  return m_measured.isValid() ? m_measured : QWidget::sizeHint();
}

bool Component::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Polish:
      initialize();
      break;
    case QEvent::ParentChange:
      // The nearest Component ancestor decides: if it is initialised, this one catches up now;
      // otherwise it waits for that ancestor's life cycle or its own Polish event.
      if (!m_initialized) {
        for (QWidget* p = parentWidget(); p; p = p->parentWidget())
          if (auto* c = qobject_cast<Component*>(p)) {
            if (c->isInitialized()) initialize();
            break;
          }
      }
      updateStage();
      break;
    case QEvent::Show:
      updateStage();
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

void Component::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  invalidateDisplayList();
}

void Component::paintEvent(QPaintEvent* e) {
  if (m_invalidProperties || m_invalidSize || m_invalidDisplayList) validateNow();
  QWidget::paintEvent(e);
}

void Component::updateStage() {
  const QWidget* top = window();
  const bool on = m_initialized && top && top->isVisible();
  setOnStage(on);
  // Moving an ancestor sends its descendants no ParentChange of their own, so they are told here.
  // One not yet initialised stays off the stage until its own initialize() ends.
  for (Component* c : findChildren<Component*>())
    c->setOnStage(on && c->isInitialized());
}

void Component::setOnStage(bool on) {
  if (on == m_onStage) return;
  m_onStage = on;
  if (on) {
    onAddedToStage();
    emit addedToStage();
  } else {
    onRemovedFromStage();
    emit removedFromStage();
  }
}
