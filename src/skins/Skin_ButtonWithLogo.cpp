/*
 * Extends the icon button with a logo through three overrides that share m_logoSize and m_gap.
 * Both must be set before the base createChildren runs, because that call already uses them in
 * applySize.
 */
#include "skins/Skin_ButtonWithLogo.h"

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_ButtonWithLogo)

Skin_ButtonWithLogo::Skin_ButtonWithLogo(QWidget* parent) : Skin_VectorIconButton(parent) {}

void Skin_ButtonWithLogo::createChildren() {
  const StyleReader s = hostStyles();
  const double height = s.number(QStringLiteral("logoHeight"), 0);
  // A logoRatio of 2.5 and a logoHeight of 20 give a 50 x 20 logo.
  m_logoSize = QSize(int(std::lround(s.number(QStringLiteral("logoRatio"), 0) * height)), int(std::lround(height)));
  m_gap = s.integer(QStringLiteral("gap"), 0);
  const QString logo = s.icon(QStringLiteral("logo"));
  if (!logo.isEmpty()) {
    m_logo = new VectorIcon(logo, this);
    m_logo->setObjectName(QStringLiteral("logoDisplay"));
    // Mouse events over the logo pass through to the widget beneath it.
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  Skin_VectorIconButton::createChildren();  // sizes the button through applySize
}

void Skin_ButtonWithLogo::applySize() {
  const QSize icon = iconButtonSize();
  setContentSize(QSize(icon.width() + m_logoSize.width() + m_gap, icon.height() + m_logoSize.height()));
}

void Skin_ButtonWithLogo::layoutContents(int width, int height) {
  Skin_VectorIconButton::layoutContents(width, height);
  // The shift is relative, so it relies on the base layout having placed the icon first. A 30 high
  // logo beside a 20 high icon moves it down by 5.
  if (VectorIcon* icon = vectorIcon())
    icon->move(icon->x(), icon->y() + int(std::lround((m_logoSize.height() - iconSize().height()) / 2.0)));
  if (m_logo)
    m_logo->setGeometry(QRect(QPoint(padding().left + iconSize().width() + m_gap, padding().top), m_logoSize));
}
