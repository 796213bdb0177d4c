// Scrolls a list of 10,000 titles from top to bottom on the offscreen
// platform, once with our list (renderer widgets made for the visible range
// and reused) and once with a plain QListView and a delegate over the same
// records, and reports the renderers alive and the time per scroll step.
//
//   ./build/bench/list_scroll [titles] [step]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cstdio>

#include "framework/DataGroup.h"
#include "framework/ItemRenderer.h"
#include "framework/ListBase.h"
#include "framework/ListLayout.h"

namespace {

// Measures what one scroll step costs in two list implementations that show the same rows. main
// builds the records once and passes them to scrollOurList and then scrollListView, which each set
// up a window, step down to the end with a forced repaint and return a Result. TitleRow and
// TitleDelegate repeat the same row geometry, one with child labels and one with painter calls, so
// a layout change has to be made in both to keep the comparison fair.
constexpr int kRowHeight = 72;
constexpr int kViewWidth = 480;
constexpr int kViewHeight = 800;

// A title row: a poster block and two lines of text, as real widgets.
class TitleRow : public ItemRenderer {
 public:
  TitleRow() : m_title(new QLabel(this)), m_info(new QLabel(this)) {
    m_title->setGeometry(80, 10, 380, 24);
    m_info->setGeometry(80, 38, 380, 20);
  }
  QSize sizeHint() const override { return QSize(kViewWidth, kRowHeight); }

 protected:
  // Refills the existing labels instead of making new ones, so one renderer can show different
  // records in turn.
  void dataChanged() override {
    const QVariantMap m = data().toMap();
    m_title->setText(m.value("title").toString());
    m_info->setText(m.value("info").toString());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The hue follows from the row number, so neighbours differ: row 9 gives 333, row 10 gives 370
    // % 360 = 10.
    p.fillRect(QRect(8, 6, 60, kRowHeight - 12), QColor::fromHsv((itemIndex() * 37) % 360, 120, 200));
  }

 private:
  QLabel* m_title;
  QLabel* m_info;
};

class TitleDelegate : public QStyledItemDelegate {
 public:
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(kViewWidth, kRowHeight);
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    p->fillRect(QRect(r.x() + 8, r.y() + 6, 60, kRowHeight - 12), QColor::fromHsv((index.row() * 37) % 360, 120, 200));
    p->drawText(QRect(r.x() + 80, r.y() + 10, 380, 24), Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    p->drawText(QRect(r.x() + 80, r.y() + 38, 380, 20), Qt::AlignVCenter, index.data(Qt::UserRole).toString());
  }
};

struct Result {
  int steps = 0;
  double msPerStep = 0;
  int maxRenderers = 0;
};

Result scrollOurList(const QVariantList& records, int step) {
  QWidget window;
  window.resize(kViewWidth, kViewHeight);
  auto* list = new ListBase(&window);
  list->setGeometry(0, 0, kViewWidth, kViewHeight);
  auto layout = std::make_shared<VerticalLayout>();
  // Without a gap the rows follow each other every 72 units, as they do in the QListView.
  layout->gap = 0;
  list->setListLayout(layout);
  list->setItemRenderer([] { return new TitleRow; });
  window.show();
  list->initialize();
  list->setDataProvider(records);
  // Settles the pending layout before the timer starts and before the scroll range is read; the
  // loop's end is read only once.
  Component::validateAllNow();
  QCoreApplication::processEvents();
  DataGroup* group = list->dataGroup();
  Result r;
  QElapsedTimer timer;
  timer.start();
  const int end = group->maxScrollPosition().y();
  // Visits whole steps only: an end of 100 with a step of 40 gives 0, 40 and 80, three steps.
  for (int y = 0; y <= end; y += step) {
    group->setVerticalScrollPosition(y);
    // repaint() draws before it returns, so the painting falls inside the timed loop; update()
    // would only queue it.
    group->repaint();
    r.maxRenderers = std::max(r.maxRenderers, group->liveRendererCount());
    ++r.steps;
  }
  r.msPerStep = double(timer.nsecsElapsed()) / 1e6 / std::max(1, r.steps);
  return r;
}

Result scrollListView(const QVariantList& records, int step) {
  QStandardItemModel model;
  for (const QVariant& v : records) {
    auto* item = new QStandardItem(v.toMap().value("title").toString());
    item->setData(v.toMap().value("info"), Qt::UserRole);
    model.appendRow(item);
  }
  QListView view;
  view.resize(kViewWidth, kViewHeight);
  view.setUniformItemSizes(true);
  // Makes scroll bar values pixels, as in the other list. Scrolling per item would turn a step of
  // 40 into 40 rows.
  view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  TitleDelegate delegate;
  // The view does not take ownership of the delegate or the model; both are locals that last
  // through the loop.
  view.setItemDelegate(&delegate);
  view.setModel(&model);
  view.show();
  QCoreApplication::processEvents();
  QScrollBar* bar = view.verticalScrollBar();
  Result r;
  QElapsedTimer timer;
  timer.start();
  for (int y = 0; y <= bar->maximum(); y += step) {
    bar->setValue(y);
    view.viewport()->repaint();
    ++r.steps;
  }
  r.msPerStep = double(timer.nsecsElapsed()) / 1e6 / std::max(1, r.steps);
  // Counted once, after the loop, and includes nested widgets. The delegate paints its rows, so
  // they add no widgets here.
  r.maxRenderers = int(view.viewport()->findChildren<QWidget*>().size());
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to precede the QApplication, which picks its platform when constructed; a value set by the
  // caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
  // atoi gives 0 for text that is no number, and the lower bound of 1 then keeps the scroll loops
  // moving.
  const int step = argc > 2 ? std::max(1, atoi(argv[2])) : 40;
  QVariantList records;
  records.reserve(count);
  for (int i = 0; i < count; ++i)
    records << QVariantMap{{"title", QStringLiteral("Title number %1").arg(i)},
                           {"info", QStringLiteral("Movie - %1 min - rated %2").arg(80 + i % 60).arg(i % 5)}};
  const Result ours = scrollOurList(records, step);
  const Result plain = scrollListView(records, step);
  std::printf("%d titles, rows of %d, view %dx%d, step %d units\n", count, kRowHeight, kViewWidth, kViewHeight, step);
  std::printf("%-28s %8s %12s %16s\n", "list", "steps", "ms/step", "live renderers");
  std::printf("%-28s %8d %12.3f %16d\n", "ListBase (widget renderers)", ours.steps, ours.msPerStep, ours.maxRenderers);
  std::printf("%-28s %8d %12.3f %16d\n", "QListView + delegate", plain.steps, plain.msPerStep, plain.maxRenderers);
  return 0;
}
