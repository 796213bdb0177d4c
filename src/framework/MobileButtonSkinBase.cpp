/*
 * Dresses a host Button with a label and an icon, measures it, lays it out and paints it.
 * measure() and layoutContents() both go through layoutPadding(), iconSize(), labelPreferredSize()
 * and layoutGap(), so the size asked for and the placing agree. Values set on the skin win over
 * the host's styles. A new label, icon or set value runs contentChanged(), which invalidates the
 * size of skin and host; a new state or style goes to Skin first and then repaints.
 */
#include "framework/MobileButtonSkinBase.h"

#include <QLabel>
#include <QPainter>

#include "framework/Button.h"
#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

MobileButtonSkinBase::MobileButtonSkinBase(QWidget* parent) : Skin(parent) {}

const QMetaObject* MobileButtonSkinBase::hostType() const { return &Button::staticMetaObject; }

void MobileButtonSkinBase::createChildren() {
  Skin::createChildren();
  m_label = new QLabel(this);
  m_label->setObjectName(QStringLiteral("labelDisplay"));
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_label->setAlignment(Qt::AlignCenter);
  addPart(QStringLiteral("labelDisplay"), m_label);
  m_icon = new VectorIcon(this);
  m_icon->setObjectName(QStringLiteral("iconDisplay"));
  m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_icon->hide();
  addPart(QStringLiteral("iconDisplay"), m_icon);
  if (auto* button = host<Button>()) {
    m_label->setText(button->label());
    m_icon->setSource(button->icon());
    m_icon->setVisible(!button->icon().isEmpty());
    connect(button, &Button::labelChanged, this, &MobileButtonSkinBase::contentChanged);
    connect(button, &Button::iconChanged, this, &MobileButtonSkinBase::onHostIconChanged);
  }
  setMinimumSize(0, 0);
}

// Looks at the icon part, not the button, so the part must hold its new source before
// onHostIconChanged() runs.
bool MobileButtonSkinBase::hasIcon() const { return m_icon && !m_icon->source().isEmpty(); }

void MobileButtonSkinBase::onHostIconChanged() {
  if (m_icon) m_icon->setVisible(hasIcon());
  iconChanged();
  contentChanged();
}

void MobileButtonSkinBase::contentChanged() {
  invalidateSize();
  invalidateDisplayList();
  if (hostComponent()) {
    hostComponent()->invalidateSize();
    hostComponent()->updateGeometry();
  }
}

Padding MobileButtonSkinBase::layoutPadding() const {
  // Once set, all four sides come from the skin, even zeros; the flag is needed because zero is a
  // valid padding.
  if (m_paddingSet) return m_padding;
  const StyleReader s = hostStyles();
  return Padding{s.integer(QStringLiteral("paddingTop"), DEFAULT_PADDING),
                 s.integer(QStringLiteral("paddingRight"), DEFAULT_PADDING),
                 s.integer(QStringLiteral("paddingBottom"), DEFAULT_PADDING),
                 s.integer(QStringLiteral("paddingLeft"), DEFAULT_PADDING)};
}

void MobileButtonSkinBase::setLayoutPadding(const Padding& padding) {
  m_padding = padding;
  m_paddingSet = true;
  contentChanged();
}

int MobileButtonSkinBase::layoutGap() const {
  // -1 is the unset mark, so 0 is a real gap and a negative value goes back to the style.
  return m_gap >= 0 ? m_gap : hostStyles().integer(QStringLiteral("gap"), DEFAULT_GAP);
}

void MobileButtonSkinBase::setLayoutGap(int gap) {
  m_gap = gap;
  contentChanged();
}

QSize MobileButtonSkinBase::iconSize() const {
  if (!hasIcon()) return {0, 0};
  if (m_iconSize.isValid()) return m_iconSize;
  const StyleReader s = hostStyles();
  const QSize natural = m_icon->naturalSize();
  // Each side falls back by itself, without keeping proportions: iconWidth 32 alone on a 48 x 48
  // icon gives 32 x 48.
  return QSize(s.integerNonZero(QStringLiteral("iconWidth"), natural.width()),
               s.integerNonZero(QStringLiteral("iconHeight"), natural.height()));
}

void MobileButtonSkinBase::setIconSize(const QSize& size) {
  m_iconSize = size;
  contentChanged();
}

bool MobileButtonSkinBase::centred() const {
  return hostStyles().text(QStringLiteral("textAlign"), QStringLiteral("center")) != QLatin1String("left");
}

QSize MobileButtonSkinBase::labelPreferredSize() const {
  if (!m_label || m_label->text().isEmpty()) return {0, 0};
  m_label->ensurePolished();
  return m_label->sizeHint();
}

void MobileButtonSkinBase::measure() {
  Skin::measure();
  // Must come before labelPreferredSize(), whose size hint depends on the font.
  applyLabelFont();
  const Padding p = layoutPadding();
  const QSize label = labelPreferredSize();
  const QSize icon = iconSize();
  const int gap = icon.width() > 0 && label.width() > 0 ? layoutGap() : 0;
  // With the defaults, a 20 x 20 icon and a 60 x 16 label ask for 10 + 20 + 5 + 60 + 10 = 105 by
  // 10 + 20 + 10 = 40; with neither, 20 x 20 is raised to 21 x 21.
  const int w = p.left + icon.width() + gap + label.width() + p.right;
  const int h = p.top + std::max(icon.height(), label.height()) + p.bottom;
  setMeasuredSize(QSize(std::max(w, int(MINIMUM_SIZE)), std::max(h, int(MINIMUM_SIZE))));
}

void MobileButtonSkinBase::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_label) {
    const QColor color = hostStyles().color(QStringLiteral("color"));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, color.isValid() ? color : QColor(0x222222));
    m_label->setPalette(palette);
  }
  layoutContents(width, height);
}

void MobileButtonSkinBase::applyLabelFont() {
  if (!m_label) return;
  const StyleReader s = hostStyles();
  QFont font = m_label->font();
  const int size = s.integerNonZero(QStringLiteral("fontSize"), 0);
  if (size > 0) font.setPixelSize(size);
  // Set either way, so the label turns normal again when the style is no longer bold; a fontSize
  // of 0 keeps the font's present size.
  font.setBold(s.text(QStringLiteral("fontWeight")) == QLatin1String("bold"));
  m_label->setFont(font);
}

void MobileButtonSkinBase::layoutContents(int width, int height) {
  const Padding p = layoutPadding();
  const QSize icon = iconSize();
  QSize label = labelPreferredSize();
  const int gap = icon.width() > 0 && label.width() > 0 ? layoutGap() : 0;
  const int available = std::max(width - p.left - p.right, 0);
  const int availableHeight = std::max(height - p.top - p.bottom, 0);
  // Only the label gives way in a narrow button. With an icon 20 wide, a label 60 wide and the
  // defaults, width 80 leaves 60, so the label shrinks to 35; width 125 leaves 105, and half the
  // spare 20 puts the icon at x = 20 and the label at 45.
  label.setWidth(std::min(label.width(), std::max(available - icon.width() - gap, 0)));
  const int content = icon.width() + gap + label.width();
  int x = p.left + (centred() ? std::max((available - content) / 2, 0) : 0);
  if (m_icon) {
    m_icon->setGeometry(x, p.top + (availableHeight - icon.height()) / 2, icon.width(), icon.height());
    x += icon.width() + gap;
  }
  if (m_label) {
    m_label->setAlignment(centred() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    m_label->setGeometry(x, p.top + (availableHeight - label.height()) / 2, label.width(), label.height());
  }
}

void MobileButtonSkinBase::commitCurrentState() {
  Skin::commitCurrentState();
  update();
}

void MobileButtonSkinBase::hostStyleChanged(const QString& key) {
  Skin::hostStyleChanged(key);
  update();
}

// Prefix and suffix tests, so a name such as downAndSelected counts as both down and selected.
bool MobileButtonSkinBase::isDownState() const { return currentState().startsWith(QLatin1String("down")); }
bool MobileButtonSkinBase::isSelectedState() const { return currentState().endsWith(QLatin1String("AndSelected")); }
bool MobileButtonSkinBase::isDisabledState() const { return currentState().startsWith(QLatin1String("disabled")); }

void MobileButtonSkinBase::paintEvent(QPaintEvent* e) {
  Skin::paintEvent(e);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Fades only what this painter draws; label and icon are child widgets that paint themselves.
  if (isDisabledState()) painter.setOpacity(0.5);
  drawBackground(painter, width(), height());
}

void MobileButtonSkinBase::drawBackground(QPainter& painter, int width, int height) {
  const StyleReader s = hostStyles();
  QColor fill = isSelectedState() ? s.color(QStringLiteral("selectionColor"), QColor(0x4E84DE))
                                  : s.color(QStringLiteral("chromeColor"), QColor(0xE0E0E0));
  // Applied after the choice of colour, so a selected button darkens too; 125 divides the
  // brightness by 1.25.
  if (isDownState()) fill = fill.darker(125);
  painter.setPen(QPen(QColor(0x999999), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 4, 4);
}

RYV_REGISTER_SKIN(MobileButtonSkinBase)
