#pragma once

#include <QColor>
#include <QImage>

#include "framework/LightweightMobileSkinBase.h"

// An icon-only button whose icon is painted in one colour per state: the
// icon (an SVG) is the alpha mask of a rectangle of the button's size filled
// with upColor (in every state but "down") or downColor (while "down"), each
// 0xFFFFFF when unset. Size: iconHeight high (40) and iconHeight x iconRatio
// wide, not rounded (40 when iconRatio is unset); also its minimum size.
class Skin_IconButton : public LightweightMobileSkinBase {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_SIZE = 40;

  explicit Skin_IconButton(QWidget* parent = nullptr);

  // The icon's shape in the colour, at this size.
  static QImage tinted(const QString& icon, const QSize& size, const QColor& color);
  // The colour of the current state.
  QColor stateColor() const;
  QString iconSource() const { return m_icon; }

 protected:
  void createChildren() override;
  void drawBackground(QPainter& painter, int width, int height) override;
  void hostStyleChanged(const QString& key) override;

 private:
  QString m_icon;
};
