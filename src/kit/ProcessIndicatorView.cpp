/*
 * Shows a busy message once both the message and the skin's loader are there, in whichever order
 * they arrive. show() stores the message and marks it pending; apply() then does the work, or
 * leaves it pending until childrenCreated() tries again. apply() also carries the modal mode to
 * the background, the mouse handling and the layer host, so a mode change on a showing overlay
 * simply runs it again.
 */
#include "kit/ProcessIndicatorView.h"

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "kit/ILoader.h"

ProcessIndicatorView::ProcessIndicatorView(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("background"), true, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("loader"), true, &QWidget::staticMetaObject);
}

void ProcessIndicatorView::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("background")) {
    m_background = static_cast<QWidget*>(instance);
  } else if (name == QLatin1String("loader")) {
    m_loader = dynamic_cast<ILoader*>(instance);
    // This guarded pointer to the same part goes null when the widget is destroyed, which the
    // plain m_loader cannot do; apply() and hide() test both before they call the loader.
    m_loaderObject = instance;
    if (!m_loader) qWarning("ProcessIndicatorView: the loader part is not an ILoader");
  }
}

void ProcessIndicatorView::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("background")) m_background = nullptr;
  else if (name == QLatin1String("loader")) m_loader = nullptr, m_loaderObject = nullptr;
  SkinnableComponent::partRemoved(name, instance);
}

void ProcessIndicatorView::childrenCreated() {
  SkinnableComponent::childrenCreated();
  if (m_pendingShow) apply();
}

bool ProcessIndicatorView::isBackgroundShown() const { return m_background && !m_background->isHidden(); }

void ProcessIndicatorView::show(const QString& message) {
  m_message = message;
  m_pendingShow = true;
  apply();
}

void ProcessIndicatorView::apply() {
  if (!m_loader || !m_loaderObject || !m_message) return;
  m_pendingShow = false;
  m_loader->show(*m_message, true);
  setVisibleAndIncluded(true);
  if (m_background) {
    if (auto* c = qobject_cast<Component*>(m_background.data())) c->setVisibleAndIncluded(m_modal);
    else m_background->setVisible(m_modal);
  }
  // A modal overlay takes the input of everything beneath it; a non-modal one
  // lets touches through to the screens and the player.
  setAttribute(Qt::WA_TransparentForMouseEvents, !m_modal);
  if (ApplicationRoot* root = ApplicationRoot::instance())
    if (root->layers()->contains(this)) root->layers()->setModal(this, m_modal);
}

void ProcessIndicatorView::applyModal(bool modal) {
  m_modal = modal;
  // A show that is still pending needs nothing here, because apply() reads the stored mode when it
  // finally runs.
  if (!m_pendingShow && m_message && !isHidden()) apply();
}

void ProcessIndicatorView::hide() {
  // Hiding before the skin is attached cancels the waiting show, so childrenCreated() does not
  // bring the overlay up afterwards.
  m_pendingShow = false;
  if (m_loader && m_loaderObject) m_loader->hide();
  setVisibleAndIncluded(false);
}
