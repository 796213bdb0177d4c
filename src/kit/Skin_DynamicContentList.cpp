/*
 * Lays out a list as a scroller with a message label over its middle, and offers a drop indicator
 * on demand. The build steps are separate methods and the scroller's height comes from
 * scrollerHeight(), so a subclass can reuse or change single pieces. updateDisplayList() centres
 * the label on the scroller's height, not on the skin's.
 */
#include "kit/Skin_DynamicContentList.h"

#include <QPainter>

#include <algorithm>

#include "framework/Scroller.h"
#include "framework/SkinRegistry.h"
#include "kit/DynamicContentList.h"
#include "kit/IconLabel.h"

RYV_REGISTER_SKIN(Skin_DynamicContentList)

namespace {
// The drop indicator: a group held at exactly 3 x 3 holding one rectangle.
class DropIndicatorGroup : public QWidget {
 public:
  DropIndicatorGroup() { setFixedSize(3, 3); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x3A6EA5)); }
};
}  // namespace

Skin_DynamicContentList::Skin_DynamicContentList(QWidget* parent) : ListSkin(parent) {}

const QMetaObject* Skin_DynamicContentList::hostType() const { return &DynamicContentList::staticMetaObject; }

void Skin_DynamicContentList::createChildren() {
  setMinimumWidth(112);
  buildScroller();
  buildIconLabel();
  buildDropIndicator();
}

void Skin_DynamicContentList::buildIconLabel() {
  m_iconLabel = new IconLabel(this);
  m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
  addPart(QStringLiteral("iconLabel"), m_iconLabel);
}

void Skin_DynamicContentList::buildDropIndicator() {
  // Registered as a factory, so no indicator is made here; each call returns a new widget without
  // a parent.
  addPartFactory(QStringLiteral("dropIndicator"), [] { return new DropIndicatorGroup; });
}

void Skin_DynamicContentList::commitCurrentState() {
  setAlpha(currentState() == QLatin1String("disabled") ? 0.5 : 1.0);
}

void Skin_DynamicContentList::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  const int listHeight = scrollerHeight(height);
  if (m_scroller) m_scroller->setGeometry(0, 0, width, listHeight);
  if (m_iconLabel) {
    // The label spans the list; its own skin centres the icon and text in it.
    const int h = std::min(listHeight, std::max(m_iconLabel->sizeHint().height(), kLabelHeight));
    // A size hint of 24 in a list 300 high gives h = 40 and y = 130; a list only 30 high cuts h to
    // 30 and puts y at 0.
    m_iconLabel->setGeometry(0, (listHeight - h) / 2, width, h);
    m_iconLabel->raise();
  }
}
