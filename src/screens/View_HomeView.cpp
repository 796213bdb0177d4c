/*
 * Lays out the home page and handles taps on its section headings. createLayoutParts builds a
 * scrolling column of banners and three shelves, calling addShelf for each shelf, and passes the
 * lists to the base class. addShelf also remembers the movie and TV headings, on which
 * createLayoutParts installs this object as event filter. eventFilter turns a left-button release
 * there into a call that pushes the matching list view, as long as m_seeMoreListening is set;
 * onViewDeActiveHandler clears it.
 */
#include "screens/View_HomeView.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScroller>

#include <cmath>

#include "framework/Padding.h"
#include "kit/DisplayUtils.h"
#include "services/DataService.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

RYV_REGISTER_SCREEN(View_HomeView)

View_HomeView::View_HomeView(QWidget* parent) : Core_HomeView(parent) {}

void View_HomeView::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_scroller = new QScrollArea(this);
  m_scroller->setObjectName(QStringLiteral("contentScroller"));
  m_scroller->setFrameShape(QFrame::NoFrame);
  m_scroller->setWidgetResizable(true);
  m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroller->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  m_scroller->viewport()->setAutoFillBackground(false);
  QScroller::grabGesture(m_scroller->viewport(), QScroller::LeftMouseButtonGesture);
  outer->addWidget(m_scroller);

  m_contentWrapper = new QWidget;
  m_contentWrapper->setObjectName(QStringLiteral("contentWrapper"));
  // In place first, so that the lists made inside find the screen's styles.
  m_scroller->setWidget(m_contentWrapper);
  // Comes after setWidget, which turns this property on.
  m_contentWrapper->setAutoFillBackground(false);  // the navigator's background shows through
  auto* column = new QVBoxLayout(m_contentWrapper);
  const Padding padding = s.padding(QStringLiteral("viewPadding"));
  column->setContentsMargins(padding.margins());
  column->setSpacing(s.integer(QStringLiteral("viewGap"), 0));

  Parts parts;
  parts.bannerList = new BannerList(m_contentWrapper);
  parts.bannerList->setObjectName(QStringLiteral("bannerList"));
  parts.bannerList->setStyleName(QStringLiteral("homeBanners"));
  // Runs after the style name is set and before bannerHeight() and the banner's styles are read
  // below.
  parts.bannerList->initialize();
  // Phones: the list fixes its own height; tablets: the banner's height from the column and imageRatio.
  if (parts.bannerList->bannerHeight() < 0) {
    const StyleReader b(parts.bannerList);
    // Rounded up so that a fraction of a pixel is not cut off: a columnWidth of 500 and an
    // imageRatio of 0.333 give 166.5, so 167, and kDotsArea comes on top.
    const int banner = int(std::ceil(b.number(QStringLiteral("columnWidth")) * b.number(QStringLiteral("imageRatio"))));
    parts.bannerList->setFixedHeight(banner + BannerList::kDotsArea);
  }
  column->addWidget(parts.bannerList);

  // The names count: addShelf builds object names from them and picks the see-more pointers by
  // comparing with "movieList".
  parts.movieList = addShelf(column, QStringLiteral("movieList"), QStringLiteral("Movies"), true);
  parts.tvShowList = addShelf(column, QStringLiteral("tvShowList"), QStringLiteral("TV Shows"), true);
  parts.ryvKidzList = addShelf(column, QStringLiteral("ryvKidzList"), QStringLiteral("Kids"), false);
  column->addStretch(1);
  setParts(parts);

  // The kids shelf has no see-more label, so its heading isn't filtered. The casts bring labels
  // and groups to one pointer type for the list.
  for (QWidget* w : {static_cast<QWidget*>(m_seeMoreMoviesLabel.data()), m_seeMoreMoviesGroup.data(),
                     static_cast<QWidget*>(m_seeMoreTVShowLabel.data()), m_seeMoreTVShowGroup.data()})
    if (w) w->installEventFilter(this);
  m_seeMoreListening = true;
}

DynamicContentList* View_HomeView::addShelf(QVBoxLayout* column, const QString& name, const QString& heading,
                                            bool seeMore) {
  const StyleReader s = styles();
  auto* group = new QWidget(m_contentWrapper);
  group->setObjectName(name + QStringLiteral("Heading"));
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(s.padding(QStringLiteral("headingPadding")).margins());
  auto* title = new QLabel(heading, group);
  title->setObjectName(name + QStringLiteral("Title"));
  // With neither style set this gives "color: #ffffff; font-size: 20px; font-weight: bold;".
  title->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: bold;")
                           .arg(s.color(QStringLiteral("headingColor"), QColor(Qt::white)).name())
                           .arg(s.integerNonZero(QStringLiteral("headingFontSize"), 20)));
  row->addWidget(title);
  row->addStretch(1);
  if (seeMore) {
    auto* more = new QLabel(SEE_MORE_LABEL, group);
    more->setObjectName(name + QStringLiteral("SeeMore"));
    more->setCursor(Qt::PointingHandCursor);
    more->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;")
                            .arg(s.color(QStringLiteral("seeMoreColor"), QColor(0x9A9A9A)).name())
                            .arg(s.integerNonZero(QStringLiteral("seeMoreFontSize"), 16)));
    row->addWidget(more);
    // Whatever is not "movieList" is stored as the TV section, so a further shelf with seeMore
    // true would replace the TV pointers and needs a branch of its own.
    if (name == QLatin1String("movieList")) {
      m_seeMoreMoviesLabel = more;
      m_seeMoreMoviesGroup = group;
    } else {
      m_seeMoreTVShowLabel = more;
      m_seeMoreTVShowGroup = group;
    }
  }
  column->addWidget(group);

  auto* shelf = new DynamicContentList(m_contentWrapper);
  shelf->setObjectName(name);
  shelf->setStyleName(QStringLiteral("homeShelf"));
  shelf->initialize();
  column->addWidget(shelf);
  return shelf;
}

// The event type is tested before the cast to QMouseEvent. Releases on the heading's title text
// count too, since a plain QLabel ignores mouse events and they go on to the group. Returning true
// ends the delivery, so a tap on the label isn't handled a second time by the group around it.
bool View_HomeView::eventFilter(QObject* watched, QEvent* event) {
  if (m_seeMoreListening && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == m_seeMoreMoviesLabel || watched == m_seeMoreMoviesGroup) {
      onSeeMoreMovies();
      return true;
    }
    if (watched == m_seeMoreTVShowLabel || watched == m_seeMoreTVShowGroup) {
      onSeeMoreTVShow();
      return true;
    }
  }
  return Core_HomeView::eventFilter(watched, event);
}

void View_HomeView::onSeeMoreMovies() {
  // Differs from onSeeMoreTVShow in the view, service name, title and index; the two option flags
  // are the same in both.
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIES_WEBSITE_LIST,
                                   ViewData::create({{QStringLiteral("serviceDataName"), DataService::AJAX_WATCH_MOVIES},
                                                     {QStringLiteral("viewTitle"), QStringLiteral("All Movies")},
                                                     {QStringLiteral("isCallingAjaxHandler"), true},
                                                     {QStringLiteral("sortByGenreEnabled"), true}}),
                                   ViewsUtils::INDEX_MOVIES_ALL);
}

void View_HomeView::onSeeMoreTVShow() {
  ViewController::pushViewWithData(ViewsUtils::VIEW_TV_SHOW_WEBSITE_LIST,
                                   ViewData::create({{QStringLiteral("serviceDataName"), DataService::AJAX_WATCH_TV},
                                                     {QStringLiteral("viewTitle"), QStringLiteral("All TV Shows")},
                                                     {QStringLiteral("isCallingAjaxHandler"), true},
                                                     {QStringLiteral("sortByGenreEnabled"), true}}),
                                   ViewsUtils::INDEX_TV_SHOWS_ALL);
}

void View_HomeView::onViewDeActiveHandler() {
  // Cleared before the base handler runs, so releases that arrive from then on go to the base
  // filter; within this class createLayoutParts alone sets it.
  m_seeMoreListening = false;
  Core_HomeView::onViewDeActiveHandler();
}
