/*
 * Builds the two lines in one pass and leaves their placement to a box layout, so a resize needs
 * no code here.
 */
#include "kit/ShadowLine.h"

#include <QBoxLayout>

ShadowLine::ShadowLine(QWidget* parent) : Component(parent) {}

void ShadowLine::createChildren() {
  const StyleReader s = styles();
  const bool sideBySide = s.flag(QStringLiteral("isHorizontalLine"));
  QBoxLayout* box = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  // The lines run across the direction they are laid out in: a row holds vertical lines, a column
  // horizontal ones.
  const Qt::Orientation o = sideBySide ? Qt::Vertical : Qt::Horizontal;
  m_first = new LineElement(o, this);
  m_second = new LineElement(o, this);
  m_first->setObjectName(QStringLiteral("firstLine"));
  m_second->setObjectName(QStringLiteral("secondLine"));
  // Joins prefix and suffix into the style name, as in firstLineColor; an unset style leaves the
  // line's own default.
  auto apply = [&s](LineElement* line, const QString& prefix) {
    if (s.has(prefix + QStringLiteral("Color"))) line->setColor(s.color(prefix + QStringLiteral("Color")));
    if (s.has(prefix + QStringLiteral("Alpha"))) line->setStrokeAlpha(s.alpha(prefix + QStringLiteral("Alpha")));
  };
  apply(m_first, QStringLiteral("firstLine"));
  apply(m_second, QStringLiteral("secondLine"));
  box->addWidget(m_first);
  box->addWidget(m_second);
  // The stretch takes the spare room, so the two lines stay together at the start of the layout.
  box->addStretch(1);
}
