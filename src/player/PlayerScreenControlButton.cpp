/*
 * Puts a button over the video whose play icon can take clicks of its own. The callback waits in
 * m_callback until the skin delivers buttonIcon, then moves to m_iconClick, and from there on the
 * icon's events pass through eventFilter. Hover, press and enabled changes on the button itself
 * invalidate the skin state, which getCurrentSkinState then works out afresh.
 */
#include "player/PlayerScreenControlButton.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

#include "framework/VectorIcon.h"

PlayerScreenControlButton::PlayerScreenControlButton(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("buttonIcon"), true, &VectorIcon::staticMetaObject);
  // Always this skin, whatever the style sheet says.
  setStyle(QStringLiteral("skinClass"), QStringLiteral("Skin_Button_PlayerScreenControl"));
}

void PlayerScreenControlButton::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name != QLatin1String("buttonIcon")) return;
  m_icon = qobject_cast<VectorIcon*>(instance);
  if (!m_icon) return;
  m_icon->setCursor(Qt::PointingHandCursor);
  const QString picture = styles().icon(QStringLiteral("buttonIcon"));
  if (!picture.isEmpty()) m_icon->setSource(picture);
  // The icon starts hidden and out of the layout until showPlayIcon(true) is called.
  showPlayIcon(false);
  m_glowColor = styles().color(QStringLiteral("glowColor"), Qt::white);
  if (m_callback) {
    m_iconClick = std::move(m_callback);
    m_callback = nullptr;
    m_icon->installEventFilter(this);
  }
}

void PlayerScreenControlButton::showPlayIcon(bool on) {
  if (!m_icon) return;
  m_icon->setVisible(on);
  m_icon->setIncludeInLayout(on);
}

QGraphicsDropShadowEffect* PlayerScreenControlButton::currentGlow() const {
  return m_icon ? qobject_cast<QGraphicsDropShadowEffect*>(m_icon->graphicsEffect()) : nullptr;
}

bool PlayerScreenControlButton::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_icon && m_iconClick) {
    switch (e->type()) {
      case QEvent::Enter: {
        auto* glow = new QGraphicsDropShadowEffect;
        glow->setColor(m_glowColor);
        glow->setOffset(0, 0);
        glow->setBlurRadius(12);
        // The icon owns its effect: setting another deletes the old one, and the null set on leave
        // removes it. A pointer from currentGlow is therefore good only until the next enter or
        // leave.
        m_icon->setGraphicsEffect(glow);
        break;
      }
      case QEvent::Leave: m_icon->setGraphicsEffect(nullptr); break;
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Only a left-button release inside the icon counts, so dragging off it before letting go
        // cancels the click.
        if (me->button() == Qt::LeftButton && m_icon->rect().contains(me->position().toPoint())) m_iconClick();
        return true;
      }
      default: break;
    }
  }
  return SkinnableComponent::eventFilter(watched, e);
}

// The order of the tests decides: a disabled button reports disabled even while hovered, and a
// pressed one reports down rather than over.
QString PlayerScreenControlButton::getCurrentSkinState() const {
  if (!isEnabled()) return QStringLiteral("disabled");
  if (m_down) return QStringLiteral("down");
  return m_over ? QStringLiteral("over") : QStringLiteral("up");
}

void PlayerScreenControlButton::changeEvent(QEvent* e) {
  SkinnableComponent::changeEvent(e);
  // The skin state depends on isEnabled, so it must be worked out again here.
  if (e->type() == QEvent::EnabledChange) invalidateSkinState();
}

void PlayerScreenControlButton::enterEvent(QEnterEvent* e) {
  SkinnableComponent::enterEvent(e);
  m_over = true;
  invalidateSkinState();
}

void PlayerScreenControlButton::leaveEvent(QEvent* e) {
  SkinnableComponent::leaveEvent(e);
  m_over = false;
  invalidateSkinState();
}

void PlayerScreenControlButton::mousePressEvent(QMouseEvent* e) {
  SkinnableComponent::mousePressEvent(e);
  m_down = true;
  invalidateSkinState();
}

void PlayerScreenControlButton::mouseReleaseEvent(QMouseEvent* e) {
  SkinnableComponent::mouseReleaseEvent(e);
  m_down = false;
  invalidateSkinState();
}
