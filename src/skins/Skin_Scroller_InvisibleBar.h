#pragma once

class QAbstractScrollArea;

// The scroller look without scroll bars: neither bar exists on screen, the
// content still scrolls by touch and wheel and nothing marks its position.
// Our scrollers are Qt scroll areas; this applies the look to one.
class Skin_Scroller_InvisibleBar {
 public:
  static void apply(QAbstractScrollArea* scroller);
};
