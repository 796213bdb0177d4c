/*
 * Shows a record as one line of text: setData() leads to dataChanged(), which finds the field name
 * in the styles and lets labelOf() extract the text. Selection only affects painting.
 */
#include "framework/LabelItemRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "framework/ListBase.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_CLASS(LabelItemRenderer)

LabelItemRenderer::LabelItemRenderer(QWidget* parent) : ItemRenderer(parent), m_label(new QLabel(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 6, 10, 6);
  row->addWidget(m_label);
  // Lets presses on the text reach the renderer, which detects the taps.
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString LabelItemRenderer::text() const { return m_label->text(); }

QString LabelItemRenderer::labelOf(const QVariant& data, const QString& labelField) {
  const QString field = labelField.isEmpty() ? QStringLiteral("label") : labelField;
  if (data.typeId() == QMetaType::QVariantMap) {
    const QVariantMap m = data.toMap();
    // A field that is present but empty still wins: with field "name", {name: "", text: "A"} gives
    // an empty line, while {text: "A"} gives "A".
    if (m.contains(field)) return m.value(field).toString();
    return m.value(QStringLiteral("text")).toString();
  }
  if (QObject* o = data.value<QObject*>()) {
    const QVariant v = o->property(field.toLatin1().constData());
    return v.isValid() ? v.toString() : o->property("text").toString();
  }
  return data.toString();
}

void LabelItemRenderer::dataChanged() {
  // The field to show is the list's style (or the renderer's own).
  QString field = styles().text(QStringLiteral("labelField"));
  // The renderer's own style comes first; the list is asked only when that is empty.
  if (field.isEmpty() && owner()) field = owner()->styles().text(QStringLiteral("labelField"));
  m_label->setText(labelOf(data(), field));
}

void LabelItemRenderer::selectedChanged() {}

void LabelItemRenderer::paintEvent(QPaintEvent* e) {
  if (selected()) {
    QPainter p(this);
    p.fillRect(rect(), styles().color(QStringLiteral("selectionColor"), QColor(0x3A6EA5)));
  }
  ItemRenderer::paintEvent(e);
}
