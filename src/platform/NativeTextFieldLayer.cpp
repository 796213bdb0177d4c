/*
 * Keeps one overlay widget per stage above its siblings and shapes it to the visible editors. The
 * lookup goes by object name among the stage's direct children, so the widget tree itself is the
 * registry. Fields enter and leave through addField and removeField, and updateMask turns their
 * editors' geometry into the mask and the shown or hidden state. An event filter on the stage and
 * its child widgets turns size and stacking changes into setGeometry and raise calls.
 */
#include "platform/NativeTextFieldLayer.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>

#include "platform/NativeTextField.h"

namespace {
const char* const kLayerName = "nativeTextFieldLayer";
}

NativeTextFieldLayer* NativeTextFieldLayer::forStage(QWidget* stage) {
  if (!stage) return nullptr;
  if (NativeTextFieldLayer* existing = existingForStage(stage)) return existing;
  return new NativeTextFieldLayer(stage);
}

NativeTextFieldLayer* NativeTextFieldLayer::existingForStage(const QWidget* stage) {
  if (!stage) return nullptr;
  return stage->findChild<NativeTextFieldLayer*>(QLatin1String(kLayerName), Qt::FindDirectChildrenOnly);
}

NativeTextFieldLayer::NativeTextFieldLayer(QWidget* stage) : QWidget(stage) {
  setObjectName(QLatin1String(kLayerName));
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(stage->rect());
  stage->installEventFilter(this);
  // Children that are already there cause no further ChildAdded event, so their stacking changes
  // would go unnoticed unless they are watched from here.
  for (QObject* child : stage->children()) {
    if (child != this) watchSibling(child);
  }
  hide();
  raiseAboveSiblings();
}

NativeTextFieldLayer::~NativeTextFieldLayer() {
  // The stage goes away with its layer: the fields are detached, not destroyed.
  const auto fields = m_fields;
  // Emptied before the callbacks, so that a removeField call made from detachedByLayer cannot
  // disturb the loop, which runs over the copy.
  m_fields.clear();
  for (const QPointer<NativeTextField>& field : fields) {
    if (field) field->detachedByLayer();
  }
}

void NativeTextFieldLayer::addField(NativeTextField* field) {
  if (!m_fields.contains(field)) m_fields.append(field);
  raiseAboveSiblings();
}

void NativeTextFieldLayer::removeField(NativeTextField* field) {
  m_fields.removeAll(field);
  m_fields.removeAll(nullptr);
  updateMask();
}

void NativeTextFieldLayer::updateMask() {
  QRegion region;
  for (const QPointer<NativeTextField>& field : m_fields) {
    // isVisibleTo(this) ignores whether the layer itself is hidden. With isVisible() an editor in
    // a hidden layer would never count, and the layer could not come back.
    if (field && field->editor() && field->editor()->isVisibleTo(this)) {
      region += field->editor()->geometry();
    }
  }
  // An empty region given to setMask removes the mask, and the layer would then take input over
  // the whole stage; hiding avoids that.
  if (region.isEmpty()) {
    hide();
    return;
  }
  setMask(region);
  show();
  raiseAboveSiblings();
}

void NativeTextFieldLayer::raiseAboveSiblings() {
  if (m_raising) return;
  m_raising = true;
  raise();
  m_raising = false;
}

bool NativeTextFieldLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (event->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
    } else if (event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child != this) {
        watchSibling(child);
        raiseAboveSiblings();
      }
    }
  } else if (event->type() == QEvent::ZOrderChange && watched->parent() == parentWidget()) {
    raiseAboveSiblings();
  }
  return QWidget::eventFilter(watched, event);
}

void NativeTextFieldLayer::watchSibling(QObject* child) {
  if (child && child->isWidgetType()) child->installEventFilter(this);
}
