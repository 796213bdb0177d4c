#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRect>

#include "framework/MobileButtonSkinBase.h"

// The alert's buttons: a flat, full-colour button with optional lines on
// chosen sides, 60 higher than its content (30 above, 30 below).
//
// Styles of the button (numbers are read only when they are numbers):
// iconLayoutGap (the icon-label gap), iconHeight and iconRatio (icon size,
// width = round(iconHeight x iconRatio)), upBackgroundColor (0xFFFFFF),
// downBackgroundColor (0x666666, while "down"), borderColor with
// drawLineTopRightBottomLeft (four flags: a line on the top, right, bottom,
// left side; no lines unless both are given and the list has exactly four
// entries) and borderThickness (1), labelTextAlign ("left" turns the
// centring off), labelTextPaddingLeft and labelTextPaddingRight.
class Skin_MobileAlertButton : public MobileButtonSkinBase {
  Q_OBJECT
 public:
  static constexpr int ADDED_HEIGHT = 60;

  struct Line {
    QLineF line;
    bool operator==(const Line&) const = default;
  };

  explicit Skin_MobileAlertButton(QWidget* parent = nullptr);

  // The label's place: x = ((available width - label - icon - gap) / 2 when
  // centred, else the left padding) + icon + gap, y = (available height -
  // label height) / 2; its width cut to w - left - right padding when wider,
  // else grown by the left padding.
  static QRect labelRect(const QSize& button, const QMargins& padding, const QSize& label, const QSize& icon,
                         int gap, bool centred);
  // The lines for the four flags top, right, bottom, left (none unless exactly four).
  static QList<QLineF> borderLines(const QSize& button, const QList<bool>& topRightBottomLeft);
  QList<bool> lineFlags() const;

  bool centred() const override;

 protected:
  void createChildren() override;
  void measure() override;
  void layoutContents(int width, int height) override;
  void drawBackground(QPainter& painter, int width, int height) override;
};
