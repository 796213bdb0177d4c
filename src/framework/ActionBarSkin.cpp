/*
 * Builds the row that shows an action bar and arranges it from the host's skin state and styles.
 * createChildren makes three content groups and a title label and registers them as parts.
 * commitCurrentState then decides from the state's name which of them are hidden, and measure and
 * updateDisplayList read those hidden flags, so the visibility has to be set before a layout pass
 * can be right. The background is painted here, behind the children.
 */
#include "framework/ActionBarSkin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "framework/ActionBar.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(ActionBarSkin)

ActionBarSkin::ActionBarSkin(QWidget* parent) : Skin(parent) {}

const QMetaObject* ActionBarSkin::hostType() const { return &ActionBar::staticMetaObject; }

static QWidget* makeGroup(QWidget* parent, const QString& name, int gap) {
  auto* g = new QWidget(parent);
  g->setObjectName(name);
  auto* box = new QHBoxLayout(g);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(gap);
  return g;
}

void ActionBarSkin::createChildren() {
  Skin::createChildren();
  // Gap, font size and text colour are read once, while the children are built; paddings,
  // alignment and background are read again on every layout or paint.
  const StyleReader s = hostStyles();
  const int gap = s.integer(QStringLiteral("gap"), 0);
  m_navigationGroup = makeGroup(this, QStringLiteral("navigationGroup"), gap);
  m_titleGroup = makeGroup(this, QStringLiteral("titleGroup"), gap);
  m_actionGroup = makeGroup(this, QStringLiteral("actionGroup"), gap);
  m_titleDisplay = new QLabel(this);
  m_titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
  QFont f = m_titleDisplay->font();
  f.setPixelSize(s.integerNonZero(QStringLiteral("fontSize"), 20));
  m_titleDisplay->setFont(f);
  QPalette pal = m_titleDisplay->palette();
  pal.setColor(QPalette::WindowText, s.color(QStringLiteral("color"), QColor(0xFFFFFF)));
  m_titleDisplay->setPalette(pal);
  // The parts are looked up by object name, so the names must be set on the children before this
  // loop runs.
  for (const char* n : {"navigationGroup", "titleGroup", "actionGroup", "titleDisplay"})
    addPart(QString::fromLatin1(n), findChild<QWidget*>(QString::fromLatin1(n)));
}

void ActionBarSkin::commitCurrentState() {
  // The state name is matched by its pieces: "titleContentWithNavigation" shows the title group
  // and the navigation group and hides the label and the action group.
  const bool content = currentState().startsWith(QLatin1String("titleContent"));
  m_titleGroup->setVisible(content);
  m_titleDisplay->setVisible(!content);
  m_navigationGroup->setVisible(currentState().contains(QLatin1String("Navigation")));
  m_actionGroup->setVisible(currentState().contains(QLatin1String("Action")));
}

void ActionBarSkin::measure() {
  int h = m_titleDisplay->sizeHint().height();
  // isHidden() reports the widget's own hide flag, whereas isVisible() would also be false while a
  // parent is not yet shown, and the groups would then be skipped.
  for (QWidget* g : {m_navigationGroup, m_titleGroup, m_actionGroup})
    if (!g->isHidden()) h = qMax(h, g->sizeHint().height());
  // 56 is the least height: a 24 high label beside a 40 high group gives 56, beside a 70 high
  // group 70.
  setMeasuredSize(QSize(m_navigationGroup->sizeHint().width() + m_actionGroup->sizeHint().width() + 100,
                        qMax(h, 56)));
}

void ActionBarSkin::updateDisplayList(int w, int h) {
  const StyleReader s = hostStyles();
  const int pL = s.integer(QStringLiteral("paddingLeft"), 0);
  const int pR = s.integer(QStringLiteral("paddingRight"), 0);
  int left = pL;
  int right = w - pR;
  if (!m_navigationGroup->isHidden()) {
    const int nw = m_navigationGroup->sizeHint().width();
    m_navigationGroup->setGeometry(left, 0, nw, h);
    left += nw;
  }
  if (!m_actionGroup->isHidden()) {
    const int aw = m_actionGroup->sizeHint().width();
    m_actionGroup->setGeometry(right - aw, 0, aw, h);
    right -= aw;
  }
  // The title gets what the side groups leave; the clamp keeps the width from going negative on a
  // narrow bar.
  const int tw = qMax(0, right - left);
  m_titleGroup->setGeometry(left, 0, tw, h);
  if (s.text(QStringLiteral("titleAlign")) == QLatin1String("center")) {
    m_titleDisplay->setAlignment(Qt::AlignCenter);
    // Reserving the wider side's space on both sides keeps the text centred on the bar, not on the
    // gap. With w 400, left 60 and right 360, side is 60 and the label spans 60 to 340, centred at
    // 200.
    const int side = qMax(left, w - right);
    m_titleDisplay->setGeometry(side, 0, qMax(0, w - 2 * side), h);
  } else {
    m_titleDisplay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleDisplay->setGeometry(left + 8, 0, qMax(0, tw - 16), h);
  }
}

void ActionBarSkin::paintEvent(QPaintEvent*) {
  const StyleReader s = hostStyles();
  QColor c = s.color(QStringLiteral("backgroundColor"), QColor(0x222222));
  c.setAlphaF(s.alpha(QStringLiteral("backgroundAlpha"), 1.0));
  QPainter p(this);
  p.fillRect(rect(), c);
}
