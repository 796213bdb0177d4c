#pragma once

#include <QPointer>

#include "screens/Core_HomeView.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The home screen's layout: one vertical group (contentWrapper, scrolling
// when taller than the screen) holding the banners, then the movie, TV and
// kids shelves, each under its heading; the movie and TV headings carry a
// "See More" label, and a tap on the label or its group opens the whole
// section. The group's gap is the style viewGap, its paddings viewPadding
// (top, right, bottom, left); headingPadding pads the heading rows.
class View_HomeView : public Core_HomeView {
  Q_OBJECT
 public:
  static inline const QString SEE_MORE_LABEL = QStringLiteral("See More");

  explicit View_HomeView(QWidget* parent = nullptr);

  QWidget* contentWrapper() const { return m_contentWrapper; }
  QScrollArea* contentScroller() const { return m_scroller; }
  QLabel* seeMoreMoviesLabel() const { return m_seeMoreMoviesLabel; }
  QWidget* seeMoreMoviesGroup() const { return m_seeMoreMoviesGroup; }
  QLabel* seeMoreTVShowLabel() const { return m_seeMoreTVShowLabel; }
  QWidget* seeMoreTVShowGroup() const { return m_seeMoreTVShowGroup; }

  // The see-more controls.
  virtual void onSeeMoreMovies();
  virtual void onSeeMoreTVShow();

 protected:
  void createLayoutParts() override;
  void onViewDeActiveHandler() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DynamicContentList* addShelf(QVBoxLayout* column, const QString& name, const QString& heading, bool seeMore);

  QPointer<QScrollArea> m_scroller;
  QPointer<QWidget> m_contentWrapper;
  QPointer<QLabel> m_seeMoreMoviesLabel;
  QPointer<QWidget> m_seeMoreMoviesGroup;
  QPointer<QLabel> m_seeMoreTVShowLabel;
  QPointer<QWidget> m_seeMoreTVShowGroup;
  bool m_seeMoreListening = false;
};
