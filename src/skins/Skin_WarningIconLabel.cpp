#include "skins/Skin_WarningIconLabel.h"

#include <QGridLayout>
#include <QLabel>

#include "framework/SkinRegistry.h"
#include "kit/IconLabel.h"

RYV_REGISTER_SKIN(Skin_WarningIconLabel)

Skin_WarningIconLabel::Skin_WarningIconLabel(QWidget* parent)
    : IconLabelSkinBase(Form{QBoxLayout::TopToBottom, true, false, QMargins(0, 0, 0, 0), 10}, parent) {}

void Skin_WarningIconLabel::childrenCreated() {
  IconLabelSkinBase::childrenCreated();
  labelDisplay()->setWordWrap(true);
  // The text wraps at the label's own width, not at a word-wrapped label's
  // narrow preferred width: the content spans the label, the icon centred.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->setAlignment(contentHolder(), Qt::AlignVCenter);
  verLayout()->setAlignment(Qt::AlignVCenter);
  verLayout()->setAlignment(labelDisplay(), Qt::Alignment());
  labelDisplay()->setStyleSheet(QStringLiteral("color: #cccccc;"));
  const IconLabel* label = hostLabel();
  if (!label) return;
  const int gap = label->styles().integerNonZero(QStringLiteral("gap"), 0);
  if (gap != 0) verLayout()->setSpacing(gap);
}
