/*
 * Shows the value of a host Range as a linear bar. Each value commit invalidates the layout and
 * repaints, and both updateDisplayList and paintEvent take the filled part from progressRect, so a
 * progress widget and a painted fill cover the same area. The outline is a child widget because
 * children are drawn over whatever their parent paints.
 */
#include "skins/Skin_LightWeightProgressBar.h"

#include <QPainter>

#include "framework/Range.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_LightWeightProgressBar)

namespace {
// A colour style: a single value (or a list of one) replaces def; a list of
// several is kept in list.
void readColors(const QVariant& v, QColor* def, QVariantList* list) {
  if (!v.isValid()) return;
  // Wrapping a single value in a list lets both forms share one path. An empty list falls through
  // to the end and is stored empty, so the default colour stays in use.
  QVariantList values = v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{v};
  if (values.size() == 1) {
    double n = 0;
    // A value that is not a number leaves the default alone. The mask drops anything above 24
    // bits: 0xFF336699 becomes 0x336699.
    if (StyleReader::toNumber(values.first(), &n)) *def = QColor::fromRgb(quint32(n) & 0xFFFFFF);
    return;
  }
  *list = values;
}

// The outline, drawn above the track and progress elements.
class BorderOverlay : public QWidget {
 public:
  BorderOverlay(QWidget* parent, QColor color, int weight) : QWidget(parent), m_color(color), m_weight(weight) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(m_color, m_weight);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int w = width();
    const int h = height();
    p.drawPolyline(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(0, 0)}));
  }

 private:
  QColor m_color;
  int m_weight;
};
}  // namespace

Skin_LightWeightProgressBar::Skin_LightWeightProgressBar(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_LightWeightProgressBar::hostType() const { return &Range::staticMetaObject; }

void Skin_LightWeightProgressBar::createChildren() {
  m_range = host<Range>();
  if (!m_range) return;
  // The connection is kept so that onRemovedFromStage can cut exactly this link. Invalidating
  // moves the progress widget; update() repaints the fill used when there is none.
  m_valueCommit = connect(m_range, &Range::valueCommit, this, [this] {
    invalidateDisplayList();
    update();
  });
  const StyleReader s = m_range->styles();
  auto make = [this](const QString& cls) -> QWidget* {
    if (cls.isEmpty()) return nullptr;
    QWidget* w = SkinRegistry::instance().create<QWidget>(cls);
    // A class that yields no widget leaves the pointer null, so the skin goes on as if the style
    // had not been set.
    if (w) {
      w->setParent(this);
      w->show();
    }
    return w;
  };
  m_track = make(s.className(QStringLiteral("trackSkinClass")));
  m_progress = make(s.className(QStringLiteral("progressSkinClass")));
  m_borderWeight = s.integer(QStringLiteral("borderWeight"), 0);
  m_borderColor = QColor::fromRgb(s.rgb(QStringLiteral("borderColor"), 0));
  m_borderVisible = s.flag(QStringLiteral("borderVisible"), false);
  // progressRect insets by the weight even when no outline is drawn, so a hidden border must count
  // as 0.
  if (!m_borderVisible) m_borderWeight = 0;
  if (m_borderVisible && m_borderWeight > 0) m_border = new BorderOverlay(this, m_borderColor, m_borderWeight);
  readColors(s.value(QStringLiteral("backgroundColors")), &m_backgroundColor, &m_backgroundColors);
  readColors(s.value(QStringLiteral("progressColors")), &m_progressColor, &m_progressColors);
}

QRect Skin_LightWeightProgressBar::progressRect(int w, int h) const {
  // A maximum of 0 is replaced by 1 to avoid dividing by zero.
  const double max = m_range && m_range->maximum() != 0 ? m_range->maximum() : 1;
  // Value 30 of 120 at w = 200 gives p = 50; with a border of 2 and h = 10 the result is (2, 2,
  // 48, 8). A p smaller than the border gives width 0, not a negative one.
  const int p = m_range ? int(m_range->value() / max * w) : 0;
  const int b = m_borderWeight;
  return QRect(b, b, std::max(0, p - b), std::max(0, h - b));
}

void Skin_LightWeightProgressBar::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_track) m_track->setGeometry(0, 0, width, height);
  if (m_progress) {
    m_progress->setGeometry(progressRect(width, height));
    m_progress->raise();
  }
  if (m_border) {
    m_border->setGeometry(0, 0, width, height);
    // Raised last, since the progress widget was itself just raised to the top.
    m_border->raise();
  }
}

void Skin_LightWeightProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  if (!m_track) {
    if (m_backgroundColors.isEmpty()) p.fillRect(QRect(0, 0, w, h), m_backgroundColor);
    if (!m_progress && m_range && m_range->value() > 0 && m_progressColors.isEmpty())
      p.fillRect(progressRect(w, h), m_progressColor);
  }
}

void Skin_LightWeightProgressBar::onRemovedFromStage() {
  Skin::onRemovedFromStage();
  disconnect(m_valueCommit);
}
