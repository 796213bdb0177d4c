/*
 * Puts label and content side by side in a one-row grid. The parts are registered by name at
 * creation; a state change afterwards affects only the skin's alpha and asks for a display update.
 */
#include "skins/Skin_HorizontalFormItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/FormItem.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_HorizontalFormItem)

Skin_HorizontalFormItem::Skin_HorizontalFormItem(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_HorizontalFormItem::hostType() const { return &FormItem::staticMetaObject; }

QStringList Skin_HorizontalFormItem::states() const {
  return FormItem::skinStates();
}

void Skin_HorizontalFormItem::createChildren() {
  // The values 0 to 3 serve as grid column numbers, so their order is the order on screen. Columns
  // 1 and 3 receive no widget.
  enum Column { labelCol, sequenceCol, contentCol, helpCol };
  constexpr int row1 = 0;
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  // Items with labels up to 120 wide start their content at the same x.
  grid->setColumnMinimumWidth(labelCol, 120);
  // The content column takes the spare width.
  grid->setColumnStretch(contentCol, 1);
  Q_UNUSED(sequenceCol);
  Q_UNUSED(helpCol);
  auto* label = new QLabel(this);
  auto* content = new QWidget(this);
  new QVBoxLayout(content);
  content->layout()->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(label, row1, labelCol, Qt::AlignVCenter);
  grid->addWidget(content, row1, contentCol);
  addPart(QStringLiteral("labelDisplay"), label);
  addPart(QStringLiteral("contentGroup"), content);
}

void Skin_HorizontalFormItem::commitCurrentState() {
  // Sets alpha both ways, so leaving a disabled state restores 1.0.
  setAlpha(FormItem::inDisabledStates(currentState()) ? 0.5 : 1.0);
  invalidateDisplayList();
}
