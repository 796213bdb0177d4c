/*
 * Hides both scroll bars of a scroll area and lets touch drags on its viewport scroll it; null is
 * ignored.
 */
#include "skins/Skin_Scroller_InvisibleBar.h"

#include <QAbstractScrollArea>
#include <QScroller>

void Skin_Scroller_InvisibleBar::apply(QAbstractScrollArea* scroller) {
  if (!scroller) return;
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QScroller::grabGesture(scroller->viewport(), QScroller::TouchGesture);
}
