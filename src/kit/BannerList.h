#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "kit/DynamicContentList.h"

#include "framework/SpriteElement.h"

// The home screen's row of banners: a DynamicContentList laid out as one
// horizontal row, paged and snapped so that a banner's centre comes to rest
// at the centre of the view, with one page dot per banner drawn under the
// banners (the centred banner's dot in selectionColor).
//
// Phone: every banner is the application's width (the style columnWidth is
// set to it), no gap, and the banners are appWidth x imageRatio high.
// Tablet: the gap is horizontalGap; when columnWidth plus the gap fits the
// application's width, the centred banner is set apart: each banner renderer
// among those last found in view gets the property isVisibleIndex (true for
// the centred one), after every swipe, with more than two banners.
//
// Skin parts: those of DynamicContentList plus indicator (SpriteElement,
// required). The widget keeps kDotsArea units under the banners for the dots.
class BannerList : public DynamicContentList {
  Q_OBJECT
 public:
  static constexpr int kDotCell = 16;
  static constexpr int kDotRadius = 4;
  static constexpr int kDotGap = 5;
  static constexpr double kUnselectedDotAlpha = 0.8;
  static constexpr int kDotsArea = kDotGap + kDotCell;

  explicit BannerList(QWidget* parent = nullptr);
  ~BannerList() override;

  void setDataProvider(const QVariantList& items) override;
  // Scrolls banner index into view and, one frame later, selects its dot.
  void ensureIndexIsVisible(int index) override;
  int getCenterVisibleItemIndex();
  void invalidateItemListRenderAtIndex(int index);

  bool highlighting() const { return m_highlighting; }
  SpriteElement* indicator() const { return m_indicator; }
  int selectedDot() const { return m_selectedDot; }
  QList<int> lastIndicesInView() const { return m_inView; }
  // The height of the banners (the widget adds the dots area).
  int bannerHeight() const { return m_bannerHeight; }

  // The rules as plain functions.
  // Phone: scroll position / view width, halves rounded up.
  static int phoneCenterIndex(double scrollPosition, double viewWidth);
  // Tablet: from the indices of the banners at least partly in view.
  static int tabletCenterIndex(const QList<int>& indicesInView);
  // The x of the row of n dots, centred across the application's width.
  static double dotsX(int appWidth, int count) { return (appWidth - kDotCell * count) / 2.0; }

 protected:
  void childrenCreated() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void onRemovedFromStage() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void listenForTouches(bool on);
  void onTouchInteractionEnd();
  void drawDots(int selected);
  void updateSnapPositions();

  QColor m_selectionColor;
  QColor m_unHighlightColor;
  bool m_highlighting = false;
  bool m_phone = false;
  int m_bannerHeight = -1;
  int m_selectedDot = -1;
  QList<int> m_inView;
  QPointer<SpriteElement> m_indicator;
  QMetaObject::Connection m_touchStart;
  QMetaObject::Connection m_touchEnd;
};
