/*
 * Builds an episode row on top of the base renderer. createChildren lays out the title, a holder
 * for the buttons and the separator, applies the row's styles, then hands the pieces to the base
 * class. It also stores the row height that sizeHint reports, so the two methods are tied together
 * through m_rowHeight.
 */
#include "screens/Render_EpisodeItemRenderer.h"

#include <QBoxLayout>
#include <QLabel>

#include "framework/SkinRegistry.h"
#include "kit/ShadowLine.h"
#include "shell/MobileUtils.h"

RYV_REGISTER_CLASS(Render_EpisodeItemRenderer)

Render_EpisodeItemRenderer::Render_EpisodeItemRenderer(QWidget* parent) : Core_EpisodeItemRenderer(parent) {}

// The height is 64 until createChildren has read the style. The width is at least 1, so a list
// that still measures 0 gives 1 x 64 rather than an empty size.
QSize Render_EpisodeItemRenderer::sizeHint() const {
  const ListBase* list = owner();
  const int width = MobileUtils::isMobile() && list ? list->width() : Core_EpisodeItemRenderer::sizeHint().width();
  return QSize(qMax(1, width), m_rowHeight);
}

void Render_EpisodeItemRenderer::createChildren() {
  Core_EpisodeItemRenderer::createChildren();
  const StyleReader s = styles();
  m_rowHeight = s.integerNonZero(QStringLiteral("rowHeight"), 64);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* container = new QWidget(this);
  m_hozLayout = new QHBoxLayout(container);
  m_hozLayout->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(container);
  title->setWordWrap(true);
  title->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette palette = title->palette();
  palette.setColor(QPalette::WindowText, s.color(QStringLiteral("titleColor"), QColor(0xE6E6E6)));
  title->setPalette(palette);
  QFont font = title->font();
  font.setPixelSize(s.integerNonZero(QStringLiteral("titleFontSize"), 16));
  title->setFont(font);
  m_hozLayout->addWidget(title, 1);

  auto* buttonContainer = new QWidget(container);
  m_buttonHozLayout = new QHBoxLayout(buttonContainer);
  m_buttonHozLayout->setContentsMargins(0, 0, 0, 0);
  m_hozLayout->addWidget(buttonContainer, 0, Qt::AlignVCenter);
  column->addWidget(container, 1);

  auto* line = new ShadowLine(this);
  line->setObjectName(QStringLiteral("separator"));
  column->addWidget(line);

  if (s.has(QStringLiteral("renderPadding")))
    m_hozLayout->setContentsMargins(s.padding(QStringLiteral("renderPadding")).margins());
  // One style value sets both gaps: 8 goes between the row's items and between the buttons. Unset,
  // both layouts keep their default spacing, which a value of 0 would not.
  if (s.has(QStringLiteral("buttonControlPadding"))) {
    const int gap = s.integer(QStringLiteral("buttonControlPadding"));
    m_hozLayout->setSpacing(gap);
    m_buttonHozLayout->setSpacing(gap);
  }
  setTitlePart(title);
  setRowParts(container, buttonContainer);
}
