#include "kit/Skin_IconLabel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/IconLabel.h"

RYV_REGISTER_SKIN(Skin_IconLabel)

Skin_IconLabel::Skin_IconLabel(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_IconLabel::hostType() const { return &IconLabel::staticMetaObject; }

void Skin_IconLabel::createChildren() {
  setMinimumSize(80, 22);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* holder = new QWidget(this);
  holder->setObjectName(QStringLiteral("contentHolder"));
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  auto* label = new QLabel(holder);
  label->setObjectName(QStringLiteral("labelDisplay"));
  row->addWidget(label);
  outer->addWidget(holder, 0, Qt::AlignCenter);
  addPart(QStringLiteral("contentHolder"), holder);
  addPart(QStringLiteral("labelDisplay"), label);
  addPartFactory(QStringLiteral("iconBitmap"), [] { return new VectorIcon; });
  addPartFactory(QStringLiteral("iconInstance"), [] { return new VectorIcon; });
}
