#pragma once

#include <QPointer>

#include "screens/Core_Access_CastBadge.h"
#include "screens/Core_ImageItemRenderer.h"

#include "framework/VectorIcon.h"

// A library tile with a play icon centred on its poster (under the hit area,
// so a tap on it is a tap on the tile) and the cast badge; the base of the
// rental and movie tiles.
//
// Styles: playIcon (the icon; none without it), playIconPercentWidth (the
// icon's width in percent of the poster's; half the poster when unset),
// playIconRatio (height / width, 1), playIconAlpha (1), and the badge's
// castBadgeIcon, castBadgeHeight, castBadgeRatio.
class Core_Access_RenderWithIcon_ItemRender : public Core_ImageItemRenderer {
  Q_OBJECT
 public:
  explicit Core_Access_RenderWithIcon_ItemRender(QWidget* parent = nullptr);

  VectorIcon* playIcon() const { return m_playIcon; }
  VectorIcon* castBadgeDisplayObject() const { return m_castBadge.displayObject(); }
  QRect posterRect() const { return QRect(QPoint(0, 0), iconSize()); }

  // The play icon's size on a poster posterWidth wide (percentWidth <= 0: unset).
  static QSize playIconSizeFor(int posterWidth, double percentWidth, double ratio);

 protected:
  void createChildren() override;
  void setModelData(const QVariant& item) override;
  void resizeEvent(QResizeEvent* event) override;

  // Makes the play icon once, when the style "playIcon" names one.
  void addPlayIcon();
  // Places the tile's parts over and around the poster; subclasses add theirs.
  virtual void layoutTile();

 private:
  QPointer<VectorIcon> m_playIcon;
  Core_Access_CastBadge m_castBadge;
};
