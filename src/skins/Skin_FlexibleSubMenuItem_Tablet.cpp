/*
 * Frames the base menu item with two thin lines and shows selection with a rectangle that exists
 * only while the item is selected. commitCurrentState() creates and deletes it, and resizeEvent()
 * keeps it at the item's size.
 */
#include "skins/Skin_FlexibleSubMenuItem_Tablet.h"

#include <QFrame>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "shell/FlexibleMenuItem_Mobile.h"

RYV_REGISTER_SKIN(Skin_FlexibleSubMenuItem_Tablet)

namespace {
// The parent owns the returned line; the caller still has to put it in a layout.
QFrame* line(QWidget* parent, const QString& color) {
  auto* frame = new QFrame(parent);
  frame->setFixedHeight(1);
  frame->setStyleSheet(QStringLiteral("QFrame { background: %1; border: none; }").arg(color));
  return frame;
}
}  // namespace

Skin_FlexibleSubMenuItem_Tablet::Skin_FlexibleSubMenuItem_Tablet(QWidget* parent) : Skin_MenuItemBase(parent) {
  setMinimumSize(80, 22);
}

const QMetaObject* Skin_FlexibleSubMenuItem_Tablet::hostType() const {
  return &FlexibleMenuItem_Mobile::staticMetaObject;
}

void Skin_FlexibleSubMenuItem_Tablet::createChildren() {
  Skin_MenuItemBase::createChildren();
  setTitleColor(Qt::white);
  // Index 0 puts this line above the content; the next one is appended below it.
  outerLayout()->insertWidget(0, line(this, QStringLiteral("#3a3a3a")));
  outerLayout()->addWidget(line(this, QStringLiteral("#0a0a0a")));
}

void Skin_FlexibleSubMenuItem_Tablet::commitCurrentState() {
  Skin_MenuItemBase::commitCurrentState();
  // The pointer test makes repeated commits of the same state do nothing.
  if (isSelectedState() && !m_highlight) {
    m_highlight = new FilledRect(QColor(QRgb(HIGHLIGHT_FILL)), 1.0, this);
    m_highlight->setObjectName(QStringLiteral("highlight"));
    // The highlight is in no layout, so its size is set by hand here and on resize.
    m_highlight->setGeometry(rect());
    m_highlight->lower();
    // A child added to a visible parent stays hidden until shown.
    m_highlight->show();
  } else if (!isSelectedState() && m_highlight) {
    delete m_highlight;
    // resizeEvent() and the next selection both test this pointer, so it must not outlive the
    // rectangle.
    m_highlight = nullptr;
  }
}

void Skin_FlexibleSubMenuItem_Tablet::resizeEvent(QResizeEvent* event) {
  Skin_MenuItemBase::resizeEvent(event);
  if (m_highlight) m_highlight->setGeometry(rect());
}
