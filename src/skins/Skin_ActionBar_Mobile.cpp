/*
 * Turns the tablet bar's parts into a two-row phone layout. The separator styles are read while
 * the children are made, and the state name sets three flags for the groups and title. Each layout
 * pass turns those flags and the padding styles into geometry and stores the separator's y, which
 * paintEvent then uses. A state change sets visibility at once but leaves positions to the layout
 * pass it requests.
 */
#include "skins/Skin_ActionBar_Mobile.h"

#include <QLabel>
#include <QPainter>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_ActionBar_Mobile)

Skin_ActionBar_Mobile::Skin_ActionBar_Mobile(QWidget* parent) : Skin_ActionBar_Tablet(parent) {}

void Skin_ActionBar_Mobile::createChildren() {
  Skin_ActionBar_Tablet::createChildren();
  const StyleReader s = hostStyles();
  m_hasSeparatorLine = s.flag(QStringLiteral("hasSeparatorLine"), false);
  // Without the flag the height stays 0, so no line is drawn.
  if (m_hasSeparatorLine) {
    m_separatorLineHeight = s.integer(QStringLiteral("separatorLineHeight"), 0);
    m_separatorLineColor = s.rgb(QStringLiteral("separatorLineColor"), 0);
  }
}

void Skin_ActionBar_Mobile::commitCurrentState() {
  const QString state = currentState();
  // These are case-sensitive substring tests, so one state name can turn on several flags.
  m_titleContentShown = state.contains(QLatin1String("titleContent"));
  m_navigationShown = state.contains(QLatin1String("Navigation"));
  m_actionShown = state.contains(QLatin1String("Action"));
  m_navigationGroup->setVisible(m_navigationShown);
  m_actionGroup->setVisible(m_actionShown);
  invalidateSize();
  invalidateDisplayList();
}

void Skin_ActionBar_Mobile::updateDisplayList(int width, int height) {
  const StyleReader s = hostStyles();
  const int pL = s.integer(QStringLiteral("paddingLeft"), 0);
  const int pR = s.integer(QStringLiteral("paddingRight"), 0);
  const int pT = s.integer(QStringLiteral("paddingTop"), 0);
  const int pB = s.integer(QStringLiteral("paddingBottom"), 0);
  const int G = s.integer(QStringLiteral("contentGroupsHeight"), 0);
  // With contentGroupsHeight 50 and paddingTop 8, R is 42. Without that style, a height of 100 and
  // paddings of 8 and 8 give 84.
  const int R = G > 0 ? G - pT : std::max(0, height - pT - pB);
  m_separatorLineY = R;
  int titleX = pL;
  if (m_navigationShown) {
    const int wn = m_navigationGroup->sizeHint().width();
    m_navigationGroup->setGeometry(pL, pT, wn, R);
    titleX += wn;
  }
  if (m_actionShown) {
    const int wa = m_actionGroup->sizeHint().width();
    m_actionGroup->setGeometry(width - wa - pR, pT, wa, R);
  }
  const int T = width - pL - pR;
  if (T <= 0) {
    m_titleDisplay->hide();
    m_titleGroup->hide();
  } else if (m_titleContentShown) {
    m_titleDisplay->hide();
    m_titleGroup->show();
    m_titleGroup->setGeometry(titleX, pT, T, R);
  } else {
    m_titleGroup->hide();
    const int tpL = s.integer(QStringLiteral("titlePaddingLeft"), 0);
    const int tpR = s.integer(QStringLiteral("titlePaddingRight"), 0);
    const int S = m_hasSeparatorLine ? m_separatorLineHeight : 0;
    // The label is left-aligned, so centring comes from x alone: a 100 wide title in a 320 wide
    // bar starts at 110.
    if (T - tpL - tpR <= 0) titleX = 0;
    else if (s.text(QStringLiteral("titleAlign")) == QLatin1String("center"))
      titleX = qRound((width - m_titleDisplay->sizeHint().width()) / 2.0);
    else
      titleX += tpL;
    m_titleDisplay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With height 100, R 42, a 2 high separator and paddingBottom 8, the title starts at 44 and is
    // 48 high.
    m_titleDisplay->setGeometry(titleX, R + S, width, std::max(0, height - R - pB - S));
    m_titleDisplay->show();
  }
  if (border()) border()->hide();  // the phone bar's line is its separator
  update();
}

void Skin_ActionBar_Mobile::paintEvent(QPaintEvent*) {
  if (!m_hasSeparatorLine || m_separatorLineHeight <= 0) return;
  QPainter painter(this);
  painter.fillRect(QRectF(0, m_separatorLineY, width(), m_separatorLineHeight), QColor(QRgb(m_separatorLineColor)));
}
