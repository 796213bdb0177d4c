/*
 * Stacks label, content and an error row over an optional background. A state change passes
 * through commitCurrentState(), which sets alpha and visibility and creates the indicator when
 * needed, then asks for a display update. That update reads the styles afresh, so it picks both
 * the background colour and the indicator's picture. createChildren() must have run before either,
 * since both use its widgets unchecked.
 */
#include "skins/Skin_FormItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "framework/FormItem.h"
#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_FormItem)

namespace {
// The background rectangle with its solid fill bgFill.
class FilledBackground : public QWidget {
 public:
  using QWidget::QWidget;
  QColor fill;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), fill); }
};
}  // namespace

Skin_FormItem::Skin_FormItem(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_FormItem::hostType() const { return &FormItem::staticMetaObject; }

QStringList Skin_FormItem::states() const {
  return FormItem::skinStates();
}

void Skin_FormItem::createChildren() {
  // Kept out of the layout so that it can lie behind the other parts; updateDisplayList() sizes
  // it.
  m_background = new FilledBackground(this);
  m_background->setObjectName(QStringLiteral("background"));
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(8, 6, 8, 6);
  stack->setSpacing(4);
  auto* label = new QLabel(this);
  auto* content = new QWidget(this);
  // The constructor installs the layout on content, which the next line relies on.
  new QVBoxLayout(content);
  content->layout()->setContentsMargins(0, 0, 0, 0);
  m_row = new QHBoxLayout;
  m_row->setSpacing(6);
  m_error = new QLabel(this);
  m_error->setTextFormat(Qt::RichText);
  m_error->setWordWrap(true);
  m_error->hide();
  // Stretch 1 gives the text the width left over by the indicator.
  m_row->addWidget(m_error, 1);
  stack->addWidget(label);
  stack->addWidget(content);
  stack->addLayout(m_row);
  addPart(QStringLiteral("labelDisplay"), label);
  addPart(QStringLiteral("contentGroup"), content);
  addPart(QStringLiteral("errorTextDisplay"), m_error);
}

void Skin_FormItem::commitCurrentState() {
  const QString s = currentState();
  setAlpha(FormItem::inDisabledStates(s) ? 0.5 : 1.0);
  const bool error = FormItem::inErrorStates(s);
  const bool needsIndicator = error || FormItem::inRequiredStates(s);
  // Made once; later states only show or hide it, so its picture is kept in between.
  if (needsIndicator && !m_indicator) {
    m_indicator = new VectorIcon(this);
    m_indicator->setObjectName(QStringLiteral("indicatorDisplay"));
    m_indicator->setFixedSize(16, 16);
    // The error text is already in the row, so index 0 puts the indicator before it.
    m_row->insertWidget(0, m_indicator);
  }
  if (m_indicator) {
    m_indicator->setVisible(needsIndicator);
    if (error) m_indicator->setToolTip(QString());
  }
  m_error->setVisible(error);
  invalidateDisplayList();  // the picture follows the state
}

void Skin_FormItem::updateDisplayList(int width, int height) {
  SkinnableComponent* host = hostComponent();
  // Without a host the skin falls back on its own styles.
  const StyleReader s = host ? host->styles() : styles();
  // The cast holds because createChildren() puts a FilledBackground, and nothing else, in
  // m_background.
  auto* bg = static_cast<FilledBackground*>(m_background);
  if (!s.has(QStringLiteral("backgroundColor"))) {
    bg->hide();
  } else {
    QColor c = s.color(QStringLiteral("backgroundColor"));
    // Replaces the colour's own alpha: with backgroundAlpha 0.5 the fill is half transparent.
    c.setAlphaF(float(s.alpha(QStringLiteral("backgroundAlpha"), 1.0)));
    bg->fill = c;
    bg->show();
    // Keeps the fill beneath the label, content and error row.
    bg->lower();
    bg->update();
  }
  const QString state = currentState();
  QString picture;
  // Error states are tested first, so they win over the required ones. In other states picture
  // stays empty and the indicator keeps its image.
  if (FormItem::inErrorStates(state)) picture = s.icon(QStringLiteral("errorIndicatorSource"));
  else if (state == QLatin1String("required") || state == QLatin1String("requiredAndDisabled"))
    picture = s.icon(QStringLiteral("requiredIndicatorSource"));
  if (m_indicator && !picture.isEmpty()) m_indicator->setSource(picture);
  Skin::updateDisplayList(width, height);
  bg->setGeometry(0, 0, width, height);
}
