/*
 * Builds the children shared by the icon label skins as the Form describes them. A grid with a
 * single cell holds the optional background and, over it, the content holder, whose box layout
 * carries the optional label. Named parts and factories are registered for the host.
 */
#include "kit/IconLabelSkinBase.h"

#include <QGridLayout>
#include <QLabel>

#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "kit/IconLabel.h"

IconLabelSkinBase::IconLabelSkinBase(const Form& form, QWidget* parent) : Skin(parent), m_form(form) {}

const QMetaObject* IconLabelSkinBase::hostType() const { return &IconLabel::staticMetaObject; }

IconLabel* IconLabelSkinBase::hostLabel() const { return host<IconLabel>(); }

void IconLabelSkinBase::createChildren() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  if (m_form.withBackground) {
    m_background = new FilledRect(this);
    m_background->setObjectName(QStringLiteral("background"));
    grid->addWidget(m_background, 0, 0);
  }
  m_holder = new QWidget(this);
  m_holder->setObjectName(QStringLiteral("contentHolder"));
  m_contentLayout = new QBoxLayout(m_form.direction, m_holder);
  m_contentLayout->setContentsMargins(m_form.padding);
  m_contentLayout->setSpacing(m_form.gap);
  m_contentLayout->setAlignment(Qt::AlignCenter);
  if (m_form.withLabel) {
    m_label = new QLabel(m_holder);
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    m_label->setAlignment(Qt::AlignCenter);
    m_contentLayout->addWidget(m_label, 0, Qt::AlignCenter);
    addPart(QStringLiteral("labelDisplay"), m_label);
  }
  // Shares the cell with the background: the rectangle has no alignment and fills the cell, while
  // the holder keeps its own size in the centre. Made later, it is drawn on top.
  grid->addWidget(m_holder, 0, 0, Qt::AlignCenter);
  addPart(QStringLiteral("contentHolder"), m_holder);
  addPartFactory(QStringLiteral("iconBitmap"), [] { return new VectorIcon; });
  addPartFactory(QStringLiteral("iconInstance"), [] { return new VectorIcon; });
}

// Needs the layout made in createChildren. With zeroIsUnset, four zeros keep the form's padding;
// without it, they replace that padding.
void IconLabelSkinBase::applyContentPadding(bool zeroIsUnset) {
  const IconLabel* label = hostLabel();
  if (!label) return;
  const StyleReader s = label->styles();
  if (!s.has(QStringLiteral("contentPadding"))) return;
  const Padding p = s.padding(QStringLiteral("contentPadding"));
  if (zeroIsUnset && p.isNull()) return;
  m_contentLayout->setContentsMargins(p.margins());
}

void IconLabelSkinBase::removeBackground() {
  if (!m_background) return;
  // Deleting the widget also takes it out of the grid.
  delete m_background;
  m_background = nullptr;
}
