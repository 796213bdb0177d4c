/*
 * Adds an optional icon and a freezable text field to the base text input skin. createChildren
 * reads the icon and corner styles from the input, and commitCurrentState freezes or unfreezes the
 * field as the state changes. updateDisplayList works in two passes: it first places the field and
 * prompt as if there were no icon, then narrows and shifts the field to make room for one.
 */
#include "skins/Skin_MobileStageTextInput.h"

#include <QLabel>

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/StyleReader.h"
#include "framework/VectorIcon.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/TextInput.h"

RYV_REGISTER_SKIN(Skin_MobileStageTextInput)

Skin_MobileStageTextInput::Skin_MobileStageTextInput(QWidget* parent) : ExtendedStageTextSkinBase(parent) {}

void Skin_MobileStageTextInput::createChildren() {
  ExtendedStageTextSkinBase::createChildren();
  TextInput* input = textInput();
  // Without an input there are no styles to read, so no icon is made and the defaults stay.
  if (!input) return;
  StyleReader styles(input);
  const QString icon = styles.icon(QStringLiteral("icon"));
  if (!icon.isEmpty()) {
    m_iconInstance = new VectorIcon(icon, this);
    m_iconInstance->setObjectName(QStringLiteral("iconInstance"));
    m_iconHeight = styles.number(QStringLiteral("iconHeight"), 0);
    // The width follows from the height: 24 with a ratio of 1.5 gives 36. If either style is
    // missing the width is 0.
    m_iconWidth = styles.number(QStringLiteral("iconRatio"), 0) * m_iconHeight;
  }
  const QString placement = styles.text(QStringLiteral("iconPlacement"));
  if (!placement.isEmpty()) m_iconPlacement = placement;
  double radius = 0;
  // A negative or non-numeric radius leaves the base's corner size in place. The cast drops the
  // fraction, so 7.9 becomes 7.
  if (StyleReader::toNumber(styles.value(QStringLiteral("layoutCornerRadius")), &radius) && radius >= 0) {
    m_layoutCornerEllipseSize = static_cast<unsigned>(radius);
  }
}

void Skin_MobileStageTextInput::commitCurrentState() {
  ExtendedStageTextSkinBase::commitCurrentState();
  if (!m_textDisplay) return;
  // The base has already handled the state by now. Every state other than exactly "disabled"
  // unfreezes the field.
  if (currentState() == QLatin1String("disabled")) m_textDisplay->freezeStageText();
  else m_textDisplay->unFreezeStageText();
}

void Skin_MobileStageTextInput::updateDisplayList(int width, int height) {
  ExtendedStageTextSkinBase::updateDisplayList(width, height);
  const double left = padding("paddingLeft");
  const double right = padding("paddingRight");
  const double top = padding("paddingTop");
  const double bottom = padding("paddingBottom");
  // Clamped so that paddings larger than the skin give 0, not a negative size.
  const double innerWidth = std::max(0.0, width - left - right);
  const double innerHeight = std::max(0.0, height - top - bottom);
  if (m_textDisplay) {
    // Styles are committed before the preferred height is read, because that height is used for
    // the placement below.
    m_textDisplay->commitStyles();
    const double preferred = m_textDisplay->preferredHeight();
    m_textDisplay->setActualSize(innerWidth, innerHeight);
    m_textDisplay->move(left, std::round((innerHeight - preferred) / 2) + top);
  }
  if (m_promptDisplay) {
    const double preferred = m_promptDisplay->sizeHint().height();
    // With height 60, paddings of 10 above and below and a prompt 20 high, the inner height is 40
    // and y is 10 + 10 = 20.
    m_promptDisplay->setGeometry(static_cast<int>(left),
                                 static_cast<int>(std::round((innerHeight - preferred) / 2) + top),
                                 static_cast<int>(innerWidth), static_cast<int>(preferred));
  }
  if (m_iconInstance && m_textDisplay) {
    const double gap = StyleReader(this).number(QStringLiteral("iconGap"), 0);
    const double iconY = (height - m_iconHeight) / 2;
    // The x of 0 is provisional: the placement branch below sets it and keeps this y.
    m_iconInstance->setGeometry(0, static_cast<int>(std::round(iconY)), static_cast<int>(std::round(m_iconWidth)),
                                static_cast<int>(std::round(m_iconHeight)));
    const double fieldHeight = m_textDisplay->height();
    m_textDisplay->setActualSize(width - left - right - m_iconWidth - gap, fieldHeight);
    double fieldY = m_textDisplay->y();
    if (fieldHeight <= m_iconHeight) fieldY += std::round((m_iconHeight - fieldHeight) / 2);
    if (m_iconPlacement == QLatin1String("right")) {
      m_textDisplay->move(left, fieldY);
      m_iconInstance->move(static_cast<int>(std::round(width - right - m_iconWidth - gap)), m_iconInstance->y());
    } else {
      m_iconInstance->move(static_cast<int>(std::round(left)), m_iconInstance->y());
      // With width 300, side paddings of 10, an icon 24 wide and a gap of 6, the icon stands at 10
      // and the field at 40 with width 250, ending at 290.
      m_textDisplay->move(left + gap + m_iconWidth, fieldY);
    }
  }
}
