/*
 * Keeps one bubble message for the whole process behind static calls. initBubbleMessage fills a
 * function-local guarded pointer and the other calls read it. Since it is a QPointer, it turns
 * null when the bubble is destroyed, so showMessage and close do nothing until initBubbleMessage
 * makes a new one.
 */
#include "kit/GlobalMessage.h"

#include <QPointer>

#include "framework/ApplicationRoot.h"
#include "framework/LayerHost.h"
#include "kit/GlobalBubbleMessage.h"

namespace {
QPointer<GlobalBubbleMessage>& theBubble() {
  static QPointer<GlobalBubbleMessage> bubble;
  return bubble;
}
}  // namespace

void GlobalMessage::initBubbleMessage() {
  if (theBubble()) return;
  ApplicationRoot* root = ApplicationRoot::instance();
  if (!root) return;
  auto* bubble = new GlobalBubbleMessage;
  bubble->setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  root->layers()->addLayer(bubble, DEPTH, LayerHost::NoFlags);
  // A layer is shown when added: the bubble stays hidden until it has something to say.
  bubble->setVisibleAndIncluded(false);
  theBubble() = bubble;
}

void GlobalMessage::showMessage(const QString& text, QWidget* target, bool showArrow, const QString& arrowType) {
  if (GlobalBubbleMessage* bubble = theBubble()) bubble->showMessage(text, target, showArrow, arrowType);
}

void GlobalMessage::close() {
  if (GlobalBubbleMessage* bubble = theBubble()) bubble->close();
}

GlobalBubbleMessage* GlobalMessage::bubble() { return theBubble(); }
