/*
 * Reads the line's look and its anchor once in createChildren(), then works out its rectangle from
 * them at each layout pass in updateDisplayList().
 */
#include "kit/SingleLine.h"

#include <algorithm>

SingleLine::SingleLine(QWidget* parent) : Component(parent) {}

void SingleLine::createChildren() {
  m_line = new LineElement(Qt::Horizontal, this);
  const StyleReader s = styles();
  if (s.has(QStringLiteral("lineColor"))) m_line->setColor(s.color(QStringLiteral("lineColor")));
  if (s.has(QStringLiteral("lineAlpha"))) m_line->setStrokeAlpha(s.alpha(QStringLiteral("lineAlpha")));
  if (s.has(QStringLiteral("linePaddingTop"))) {
    m_place = Place::Top;
    m_offset = s.integer(QStringLiteral("linePaddingTop"));
  } else if (s.has(QStringLiteral("linePaddingBottom"))) {
    m_place = Place::Bottom;
    m_offset = s.integer(QStringLiteral("linePaddingBottom"));
  }
}

void SingleLine::updateDisplayList(int width, int height) {
  Component::updateDisplayList(width, height);
  if (!m_line) return;
  int y = 0;
  if (m_place == Place::Top) y = m_offset;
  else if (m_place == Place::Bottom) y = height - m_offset - m_line->weight();
  // A group too short for its bottom padding would give a negative y; the line is then held at the
  // top edge.
  m_line->setGeometry(0, std::max(0, y), width, m_line->weight());
}
