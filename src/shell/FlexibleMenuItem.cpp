/*
 * Shows a record's title and icon and recognises taps on the entry. setContent and partAdded run
 * the same apply methods, so the result is the same whether the record or the skin part arrives
 * first. Size and source of the icon come from the styles selected by the record's style name.
 */
#include "shell/FlexibleMenuItem.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>

#include <cmath>

#include "framework/VectorIcon.h"
#include "shell/AIRAppUtils.h"

namespace {
// How far a press may travel and still count as a tap.
constexpr int kTapSlop = 12;
}  // namespace

FlexibleMenuItem::FlexibleMenuItem(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("menuTitle"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("iconHolder"), false, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("contentHolder"), true, &QWidget::staticMetaObject);
}

QString FlexibleMenuItem::menuName() const {
  if (!m_content.isValid()) return QString();
  return record().label();
}

void FlexibleMenuItem::setContent(const QVariant& content) {
  m_content = content;
  applyTitle();
  applyIcon();
  applyLoginVisibility();
  invalidateSize();
}

void FlexibleMenuItem::refresh() {
  if (record().loginRequired()) applyLoginVisibility();
}

void FlexibleMenuItem::applyLoginVisibility() {
  // An entry that needs no sign-in keeps whatever visibility it has.
  if (!record().loginRequired()) return;
  setVisibleAndIncluded(AIRAppUtils::isValidLoggedInUser());
}

void FlexibleMenuItem::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("menuTitle")) applyTitle();
  else if (name == QLatin1String("iconHolder")) applyIcon();
}

void FlexibleMenuItem::applyTitle() {
  if (auto* title = part<QLabel>(QStringLiteral("menuTitle"))) title->setText(record().title());
}

QWidget* FlexibleMenuItem::icon() const {
  auto* holder = part<QWidget>(QStringLiteral("iconHolder"));
  return holder ? holder->findChild<VectorIcon*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FlexibleMenuItem::applyIcon() {
  const MenuItemRecord r = record();
  auto* holder = part<QWidget>(QStringLiteral("iconHolder"));
  if (r.isText() || !m_content.isValid() || !holder) return;
  // The old icon is deleted at once so that icon() cannot find it beside the new one.
  for (QWidget* child : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
  if (!r.hasStyleName()) {
    holder->hide();
    return;
  }
  // The style name must be set before styles() is read, since it decides which icon values are
  // found.
  setStyleName(r.styleName());
  const StyleReader s = styles();
  const double height = s.number(QStringLiteral("iconHeight"), 0);
  const double ratio = s.numberNonZero(QStringLiteral("iconRatio"), 1);
  const int h = int(height);
  // The ratio is height over width: a height of 48 with a ratio of 1.5 gives a width of 32. The
  // non-zero reader keeps the division defined.
  const int w = int(std::floor(height / ratio));
  holder->setFixedSize(w, h);
  QString source;
  QString kind;
  if (s.has(QStringLiteral("vectorIcon"))) {
    source = s.icon(QStringLiteral("vectorIcon"));
    kind = QStringLiteral("vectorIcon");
  } else if (s.has(QStringLiteral("bitmapIcon"))) {
    source = s.icon(QStringLiteral("bitmapIcon"));
    kind = QStringLiteral("bitmapIcon");
  }
  if (source.isEmpty()) {
    // With no image the holder still takes up its space, provided both sides are above 0.
    holder->setVisible(w > 0 && h > 0);
    return;
  }
  auto* image = new VectorIcon(source, holder);
  image->setObjectName(kind);
  image->setGeometry(0, 0, w, h);
  image->show();
  holder->show();
}

void FlexibleMenuItem::onTap() { emit tapped(); }

void FlexibleMenuItem::mousePressEvent(QMouseEvent* event) {
  // Pressing another button in between clears the flag, so the tap is given up.
  m_pressed = event->button() == Qt::LeftButton;
  m_pressAt = event->position().toPoint();
  event->accept();
}

void FlexibleMenuItem::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = m_pressed;
  // Cleared before the checks, so a release ends the press even when it is no tap.
  m_pressed = false;
  if (!wasPressed || event->button() != Qt::LeftButton) return;
  if (!rect().contains(event->position().toPoint())) return;
  // The distance is the sum of both axes: 7 across and 5 down make 12 and still count, 8 and 5
  // make 13 and do not.
  if ((event->position().toPoint() - m_pressAt).manhattanLength() > kTapSlop) return;
  event->accept();
  onTap();
}
