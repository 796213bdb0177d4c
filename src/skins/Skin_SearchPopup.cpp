/*
 * Builds the search popup as three stacked layers: backdrop, background and a band with the input
 * and the cancel button. createChildren also reads the host's styles, which set the backdrop's
 * look and two heights; updateDisplayList uses those heights on each layout pass.
 */
#include "skins/Skin_SearchPopup.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "framework/SkinRegistry.h"
#include "shell/Core_Search_Popup.h"
#include "kit/FilledRect.h"
#include "kit/TextInput.h"

RYV_REGISTER_SKIN(Skin_SearchPopup)

Skin_SearchPopup::Skin_SearchPopup(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_SearchPopup::hostType() const { return &Core_Search_Popup::staticMetaObject; }

void Skin_SearchPopup::createChildren() {
  Skin::createChildren();
  // Siblings stack in the order they are created, so the backdrop has to come first and the
  // content group last.
  m_modal = new FilledRect(QColor(QRgb(DEFAULT_MODAL_COLOR)), DEFAULT_MODAL_ALPHA, this);
  m_modal->setObjectName(QStringLiteral("modal"));
  m_background = new FilledRect(QColor(0x101010), 0.95, this);
  m_background->setObjectName(QStringLiteral("background"));
  m_contentGroup = new QWidget(this);
  m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
  auto* band = new QHBoxLayout(m_contentGroup);
  band->setContentsMargins(20, 12, 20, 12);
  band->setSpacing(12);
  m_input = new TextInput(m_contentGroup);
  m_input->setObjectName(QStringLiteral("searchTextInput"));
  m_input->setPrompt(QStringLiteral("Search"));
  m_input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  m_input->setMinimumHeight(40);
  m_cancel = new QPushButton(m_contentGroup);
  m_cancel->setObjectName(QStringLiteral("cancelButton"));
  // Pressing the button does not take the keyboard focus away from the input.
  m_cancel->setFocusPolicy(Qt::NoFocus);
  m_cancel->setMinimumHeight(40);
  m_cancel->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #333333; border: none;"
                                         " border-radius: 6px; padding: 0 16px; font-size: 16px; }"));
  band->addWidget(m_input, 1);
  band->addWidget(m_cancel, 0);
  addPart(QStringLiteral("outsideHiArea"), m_modal);
  addPart(QStringLiteral("searchTextInput"), m_input);
  addPart(QStringLiteral("cancelButton"), m_cancel);

  const StyleReader s = hostStyles();
  // Zero counts as unset for both styles: a modalAlpha of 0 leaves the default 0.6.
  if (s.numberNonZero(QStringLiteral("modalColor"), 0) != 0) m_modal->setFillColor(s.color(QStringLiteral("modalColor")));
  if (s.numberNonZero(QStringLiteral("modalAlpha"), 0) != 0) m_modal->setFillAlpha(s.alpha(QStringLiteral("modalAlpha")));
  const double v = s.number(QStringLiteral("contentWrapperHeight"), 0);
  if (v > 0) {
    m_bandHeight = int(v);
    // Tripled before the fraction is cut: 50.5 gives a band of 50 and a background of 151, not
    // 150.
    m_backgroundHeight = int(3 * v);
  }
}

void Skin_SearchPopup::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (!m_modal) return;
  m_modal->setGeometry(0, 0, width, height);
  // Neither layer may reach below the popup: at a height of 150 the default background of 210 is
  // cut to 150, while the band keeps its 70.
  m_background->setGeometry(0, 0, width, std::min(height, m_backgroundHeight));
  m_contentGroup->setGeometry(0, 0, width, std::min(height, m_bandHeight));
}
