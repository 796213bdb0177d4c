/*
 * Builds a row of a painted circle with a number on it and a name label. The constructor makes no
 * widgets: number and label wait in members until createChildren reads the styles and fills the
 * row, and from then on setLabel also writes to the name label on screen.
 */
#include "kit/StepLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
// The circle: an ellipse of the group's size, with the number centred on it
// one unit below the middle.
class StepCircle : public QWidget {
 public:
  StepCircle(int size, QColor fill, QWidget* parent) : QWidget(parent), m_fill(fill) {
    setFixedSize(size, size);
    number = new QLabel(this);
    number->setObjectName(QStringLiteral("stepNumberLabel"));
    number->setAlignment(Qt::AlignCenter);
    // Placed by hand, without a layout: the circle's size is fixed, so this geometry never has to
    // follow a resize.
    number->setGeometry(0, 1, size, size);
  }
  QLabel* number;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    p.drawEllipse(rect());
  }

 private:
  QColor m_fill;
};
}  // namespace

StepLabel::StepLabel(QWidget* parent) : Component(parent) {}

void StepLabel::setLabel(const QString& label) {
  m_label = label;
  // Before createChildren the pointer is null; the stored text is then what the name label is made
  // with.
  if (m_nameLabel) m_nameLabel->setText(label);
}

void StepLabel::createChildren() {
  const StyleReader s = styles();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(s.integer(QStringLiteral("gap"), 0));
  const int size = s.integerNonZero(QStringLiteral("backgroundSize"), 24);
  auto* circle = new StepCircle(size, s.color(QStringLiteral("backgroundColor"), QColor(0x808080)), this);
  m_circle = circle;
  m_numberLabel = circle->number;
  // An unset number shows nothing rather than "NaN".
  if (!std::isnan(m_number)) m_numberLabel->setText(QString::number(m_number));
  m_nameLabel = new QLabel(m_label, this);
  m_nameLabel->setObjectName(QStringLiteral("stepNameLabel"));
  row->addWidget(circle, 0, Qt::AlignVCenter);
  // The stretch of 1 gives the spare width to the name.
  row->addWidget(m_nameLabel, 1, Qt::AlignVCenter);
}
