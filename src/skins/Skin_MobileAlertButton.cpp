/*
 * Turns the host's styles into the look of an alert button. Icon size, gap and paddings are handed
 * to the base once, in createChildren, while alignment, fill and line styles are read again at
 * each use. layoutContents adjusts the base's layout only when there is an icon, and
 * drawBackground strokes the sides that lineFlags and borderLines select. The two static geometry
 * methods depend on their arguments alone.
 */
#include "skins/Skin_MobileAlertButton.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_MobileAlertButton)

namespace {
// A style read only when it holds a number.
bool numberStyle(const StyleReader& s, const QString& key, double* out) {
  return StyleReader::toNumber(s.value(key), out);
}
}  // namespace

Skin_MobileAlertButton::Skin_MobileAlertButton(QWidget* parent) : MobileButtonSkinBase(parent) {}

bool Skin_MobileAlertButton::centred() const {
  // Any value other than exactly "left", "right" included, counts as centred.
  return hostStyles().text(QStringLiteral("labelTextAlign"), QStringLiteral("center")) != QLatin1String("left");
}

void Skin_MobileAlertButton::createChildren() {
  MobileButtonSkinBase::createChildren();
  const StyleReader s = hostStyles();
  double v = 0;
  if (numberStyle(s, QStringLiteral("iconLayoutGap"), &v)) setLayoutGap(int(std::lround(v)));
  double height = 0;
  double ratio = 0;
  // Both numbers are needed, otherwise the base's icon size stays. Height 24 with ratio 1.5 gives
  // 36 x 24.
  if (numberStyle(s, QStringLiteral("iconHeight"), &height) && numberStyle(s, QStringLiteral("iconRatio"), &ratio))
    setIconSize(QSize(int(std::lround(height * ratio)), int(std::lround(height))));
  // Starting from the current padding keeps the top, the bottom and any side whose style is not a
  // number.
  Padding padding = layoutPadding();
  if (numberStyle(s, QStringLiteral("labelTextPaddingLeft"), &v)) padding.left = int(std::lround(v));
  if (numberStyle(s, QStringLiteral("labelTextPaddingRight"), &v)) padding.right = int(std::lround(v));
  setLayoutPadding(padding);
}

void Skin_MobileAlertButton::measure() {
  // The base measures afresh every time, so the 60 is added once.
  MobileButtonSkinBase::measure();
  setMeasuredSize(measuredSize() + QSize(0, ADDED_HEIGHT));
}

QRect Skin_MobileAlertButton::labelRect(const QSize& button, const QMargins& p, const QSize& label, const QSize& icon,
                                        int gap, bool centred) {
  const int availableWidth = std::max(button.width() - p.left() - p.right(), 0);
  const int availableHeight = std::max(button.height() - p.top() - p.bottom(), 0);
  // With width 200, side paddings of 10, label 80, icon 20 and gap 5, the start is floor(75 / 2) =
  // 37 and x becomes 62. When the content is too wide the value is negative, and floor still
  // rounds it down: -3.5 gives -4.
  const int start =
      centred ? int(std::floor((availableWidth - label.width() - icon.width() - gap) / 2.0)) : p.left();
  const int x = start + icon.width() + gap;
  const int y = (availableHeight - label.height()) / 2;
  const int room = button.width() - p.left() - p.right();
  // In a room of 180 with a left padding of 10, a label of 80 gets width 90 and one of 200 is cut
  // to 180.
  const int width = label.width() > room ? room : label.width() + p.left();
  return QRect(x, y, std::max(width, 0), label.height());
}

void Skin_MobileAlertButton::layoutContents(int width, int height) {
  MobileButtonSkinBase::layoutContents(width, height);
  const QSize icon = iconSize();
  // Without a usable icon the base's layout stands as it is.
  if (icon.width() <= 0 || icon.height() <= 0 || !hasIcon()) return;
  // The icon keeps its place and takes its size; the label moves beside it.
  iconDisplay()->resize(icon);
  labelDisplay()->setGeometry(labelRect(QSize(width, height), layoutPadding().margins(), labelPreferredSize(), icon,
                                        layoutGap(), centred()));
}

QList<bool> Skin_MobileAlertButton::lineFlags() const {
  const StyleReader s = hostStyles();
  double color = 0;
  // Only the presence of a numeric colour matters here; drawBackground reads the colour itself.
  if (!numberStyle(s, QStringLiteral("borderColor"), &color)) return {};
  const QVariant value = s.value(QStringLiteral("drawLineTopRightBottomLeft"));
  QList<bool> flags;
  // Each entry adds one flag, so the list keeps its length for the check in borderLines. A value
  // that is not a list gives no flags and so no lines.
  for (const QVariant& v : value.toList()) {
    bool on = false;
    StyleReader::toFlag(v, &on);
    flags.append(on);
  }
  return flags;
}

QList<QLineF> Skin_MobileAlertButton::borderLines(const QSize& b, const QList<bool>& f) {
  if (f.size() != 4) return {};
  const qreal w = b.width();
  const qreal h = b.height();
  QList<QLineF> lines;
  if (f[0]) lines.append(QLineF(0, 0, w, 0));
  if (f[1]) lines.append(QLineF(w, 0, w, h));
  if (f[2]) lines.append(QLineF(w, h - 1, 0, h - 1));
  if (f[3]) lines.append(QLineF(0, 0, 0, h));
  return lines;
}

void Skin_MobileAlertButton::drawBackground(QPainter& painter, int width, int height) {
  const StyleReader s = hostStyles();
  double fill = 0;
  const bool down = isDownState();
  const QString key = down ? QStringLiteral("downBackgroundColor") : QStringLiteral("upBackgroundColor");
  if (!numberStyle(s, key, &fill)) fill = down ? 0x666666 : 0xFFFFFF;
  // Without antialiasing the fill and the straight lines keep hard edges.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(0, 0, width, height), QColor::fromRgb(QRgb(quint32(fill) & 0xFFFFFF)));
  const QList<QLineF> lines = borderLines(QSize(width, height), lineFlags());
  if (lines.isEmpty()) return;
  double thickness = 1;
  numberStyle(s, QStringLiteral("borderThickness"), &thickness);
  // The flat cap ends each line at its end points, so it does not run on past them by half its
  // thickness.
  painter.setPen(QPen(s.color(QStringLiteral("borderColor")), thickness, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(lines);
}
