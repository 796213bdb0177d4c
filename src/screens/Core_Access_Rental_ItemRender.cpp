/*
 * Extends the icon tile with a line of remaining rental time under the poster and decides what a
 * tap may do. The label's height enters both the tile's measured size and the layout, so the two
 * must use the same gap and height. A playable tap leaves the tile as a PLAY_VIDEO action on the
 * owning list.
 */
#include "screens/Core_Access_Rental_ItemRender.h"

#include <QLabel>

#include "framework/SkinRegistry.h"
#include "kit/DynamicContentList.h"
#include "kit/ProcessIndicator.h"
#include "screens/AccessEvent.h"
#include "services/AIRErrorUtils.h"

RYV_REGISTER_CLASS(Core_Access_Rental_ItemRender)

namespace {
const QString kExpired = QStringLiteral("Expired");
}

Core_Access_Rental_ItemRender::Core_Access_Rental_ItemRender(QWidget* parent)
    : Core_Access_RenderWithIcon_ItemRender(parent) {}

void Core_Access_Rental_ItemRender::createChildren() {
  // The label has to exist before the base createChildren runs, because that ends in layoutTile,
  // which places and shows the label.
  m_label = new QLabel(this);
  m_label->setObjectName(QStringLiteral("labelDisplay"));
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
  const StyleReader s = styles();
  QPalette palette = m_label->palette();
  palette.setColor(QPalette::WindowText, s.color(QStringLiteral("color"), QColor(0xFFFFFF)));
  m_label->setPalette(palette);
  QFont font = m_label->font();
  // An unset or zero size keeps the label's default font size.
  if (const int size = s.integerNonZero(QStringLiteral("fontSize"), 0)) font.setPixelSize(size);
  m_label->setFont(font);
  // The item may have been set before the label existed, in which case setModelData could not
  // write the text.
  if (DigitalItemPtr item = contentData()) m_label->setText(item->rentalRemainingTime());
  Core_Access_RenderWithIcon_ItemRender::createChildren();
}

void Core_Access_Rental_ItemRender::setModelData(const QVariant& item) {
  Core_Access_RenderWithIcon_ItemRender::setModelData(item);
  if (m_label) m_label->setText(contentData() ? contentData()->rentalRemainingTime() : QString());
}

int Core_Access_Rental_ItemRender::labelHeight() const {
  return m_label ? m_label->sizeHint().height() : 0;
}

void Core_Access_Rental_ItemRender::setSizeOfRender() {
  Core_Access_RenderWithIcon_ItemRender::setSizeOfRender();
  // The tile reaches down to the label's bottom.
  const QSize poster = iconSize();
  // A 120 x 180 poster with a gap of 8 and a label 20 high makes a tile of 120 x 208.
  const QSize size(poster.width(),
                   poster.height() + styles().integer(QStringLiteral("rentalLabelGap")) + labelHeight());
  setMeasuredSize(size);
  resize(size);
}

void Core_Access_Rental_ItemRender::layoutTile() {
  Core_Access_RenderWithIcon_ItemRender::layoutTile();
  if (!m_label) return;
  const QRect poster = posterRect();
  m_label->setGeometry(0, poster.height() + styles().integer(QStringLiteral("rentalLabelGap")),
                       poster.width(), labelHeight());
  m_label->show();
}

void Core_Access_Rental_ItemRender::onRenderItemClickEvent() {
  const DigitalItemPtr item = contentData();
  if (!item || item->rentalRemainingTime().isEmpty()) return;
  // The comparison is exact, so any other non-empty text counts as time left and goes on to
  // playback.
  if (item->rentalRemainingTime() == kExpired) {
    ProcessIndicator::error(AIRErrorUtils::EXPIRED_RENTAL);
    return;
  }
  if (DynamicContentList* list = parentItemList())
    list->dispatchItemAction(AccessEvent::PLAY_VIDEO, AccessEvent(AccessEvent::PLAY_VIDEO, item).toPayload());
}
