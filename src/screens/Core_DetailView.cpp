/*
 * Builds a title's detail screen from the record under data() "info". createChildren takes the
 * record, lets the layout class make its parts, fills the labels, settles the packshot's size and
 * then asks for the bitmap, each step relying on the ones before it. The bitmap comes from the
 * record's dataCache or through ImageCache, and both ways end in showPackshot. The line limit is
 * worked out after creation, since it measures the label's width; from then on m_limited and
 * m_fullText decide what the limited label shows.
 */
#include "screens/Core_DetailView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTextLayout>

#include <cmath>

#include "framework/Button.h"
#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/ImageCache.h"
#include "services/AIRMessageUtils.h"
#include "services/MobileMessageUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {

// QTextLayout does not break at '\n', only at the line separator character. One character replaces
// one, so positions in the wrapped text are also positions in the original.
QString wrappable(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// Wraps text at width as the label does and calls line() for each line until it returns false.
template <typename F>
void forEachLine(const QLabel* label, const QString& text, int width, F line) {
  // Without text or width line() is never called, so callers count 0 lines.
  if (text.isEmpty() || width <= 0) return;
  QTextLayout layout(wrappable(text), label->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
    l.setLineWidth(width);
    if (!line(l)) break;
  }
  layout.endLayout();
}

// The margin is taken off both sides and the indent once: a contents width of 300 with margin 4
// and indent 10 leaves 282.
int textWidthOf(const QLabel* label) { return label->contentsRect().width() - 2 * label->margin() - label->indent(); }

}  // namespace

Core_DetailView::Core_DetailView(QWidget* parent) : Base(parent) { setShowBackButton(true); }

// With appWidth 1000 and ratio 1.5 a phone gets 333 x 500 (499.5 rounds up) and a tablet 200 x
// 300. The height is taken from the rounded width, not from the exact third or fifth.
QSize Core_DetailView::packshotSizeFor(int appWidth, bool phone, bool smallScreen, int imageWidth, double ratio) {
  const int width = smallScreen ? int(std::lround(appWidth / (phone ? 3.0 : 5.0))) : imageWidth;
  return QSize(width, int(std::lround(width * ratio)));
}

void Core_DetailView::setDataForLabel(QLabel* label, const QString& text, const QString& suffix) {
  if (!label) return;
  if (text.isEmpty()) label->setText(NOT_AVAILABLE);
  else label->setText(suffix.isEmpty() ? text : text + QLatin1Char(' ') + suffix);
}

int Core_DetailView::laidOutLineCount(const QLabel* label, const QString& text, int width) {
  int lines = 0;
  forEachLine(label, text, width, [&](const QTextLine&) {
    ++lines;
    return true;
  });
  return lines;
}

QString Core_DetailView::firstLines(const QLabel* label, const QString& text, int width, int lines) {
  const QString wrapped = wrappable(text);
  int end = 0;
  int count = 0;
  forEachLine(label, text, width, [&](const QTextLine& l) {
    // Moves to the end of the line just laid out; with lines = 2 the second call returns false, so
    // end stays at the end of line two.
    end = l.textStart() + l.textLength();
    return ++count < lines;
  });
  // Trimming drops the blank or line break at the cut, which would otherwise show as an empty last
  // line. The separators left inside become '\n' again.
  QString out = wrapped.left(end).trimmed();
  out.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return out;
}

void Core_DetailView::createChildren() {
  const QVariant info = data() ? data()->value(QStringLiteral("info")) : QVariant();
  // Without data, or with another type under "info", this is null and the labels below all get
  // "N/A".
  m_contentData = info.value<DigitalItemPtr>();
  const int appWidth = AIRAppUtils::appWidth();
  const bool phone = MobileUtils::isMobile();
  const bool smallScreen = MobileUtils::isSmallScreenDevice();
  // Set before the base makes its children and before any style is read here.
  if (smallScreen) setStyleName((styleName() + QStringLiteral(" smallScreen")).trimmed());

  Base::createChildren();
  // The parts must exist from here on: the labels and the image used below are the ones handed
  // over in this call.
  createLayoutParts();

  setDataForLabel(m_titleLabel, m_contentData ? m_contentData->title() : QString());
  const DigitalItemPtr item = m_contentData;
  setDataForLabel(m_texts.titleDescription, item ? item->synopsis() : QString());
  setDataForLabel(m_texts.subInfoRating, item ? item->subInfo_rating() : QString());
  setDataForLabel(m_texts.subInfoGenre, item ? item->subInfo_genre() : QString());
  setDataForLabel(m_texts.subInfoRuntime, item ? item->subInfo_runTime() : QString(), RUNTIME_SUFFIX);
  setDataForLabel(m_texts.subInfoDirectors, item ? item->subInfo_directors() : QString());
  setDataForLabel(m_texts.subInfoActors, item ? item->subInfo_actors() : QString());

  if (m_image) {
    const StyleReader s = styles();
    m_imageRatio = s.numberNonZero(QStringLiteral("imageRatio"), 1);
    const QSize size = packshotSizeFor(appWidth, phone, smallScreen,
                                       s.integer(QStringLiteral("imageWidth"), 0), m_imageRatio);
    m_imageWidth = size.width();
    m_imageHeight = size.height();
    // A width of 0 leaves the label unfixed, and showPackshot then uses the bitmap's own size.
    if (m_imageWidth > 0) m_image->setFixedSize(size);
  }
  updateViewLayout();
  // Comes after the size is settled, because a bitmap kept in the record is shown at once, scaled
  // to that size.
  loadPackshotImage();
}

void Core_DetailView::setParts(QBoxLayout* viewLayout, QLabel* titleLabel, QLabel* image) {
  m_viewLayout = viewLayout;
  m_titleLabel = titleLabel;
  m_image = image;
  if (m_titleLabel) m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
  if (m_image) m_image->setObjectName(QStringLiteral("image"));
}

void Core_DetailView::onViewCreationComplete() {
  Base::onViewCreationComplete();
  QPointer<Core_DetailView> self(this);
  // The call runs later, when the screen may already be gone, hence the guarded pointer.
  CallLater::run([self] {
    if (self) self->addReadMoreButtonIfApplicable(self->titleDescription());
  }, this);
}

void Core_DetailView::setTextLabels(const DetailTexts& texts) {
  // Only stores and names the labels; createChildren fills them afterwards, so a layout class
  // hands them over in createLayoutParts.
  m_texts = texts;
  const std::pair<QLabel*, const char*> names[] = {
      {texts.titleDescription, "titleDescription"}, {texts.subInfoRating, "subInfo_rating"},
      {texts.subInfoGenre, "subInfo_genre"},         {texts.subInfoRuntime, "subInfo_runtime"},
      {texts.subInfoDirectors, "subInfo_directors"}, {texts.subInfoActors, "subInfo_actors"}};
  for (const auto& [label, name] : names)
    if (label) label->setObjectName(QLatin1String(name));
}

void Core_DetailView::updateViewLayout() {
  if (!m_viewLayout) return;
  const StyleReader s = styles();
  // Each style is applied only when set, so the layout class's own margins and spacing stay
  // otherwise.
  if (s.has(QStringLiteral("viewPadding"))) m_viewLayout->setContentsMargins(s.padding(QStringLiteral("viewPadding")).margins());
  if (s.has(QStringLiteral("viewGap"))) m_viewLayout->setSpacing(s.integer(QStringLiteral("viewGap")));
}

void Core_DetailView::loadPackshotImage() {
  if (!m_image || !m_contentData) return;
  const QVariant kept = m_contentData->dataCache().value(PACKSHOT_CACHE_KEY);
  // A missing entry or a null image counts as not loaded and falls through to the load.
  if (kept.canConvert<QImage>() && !kept.value<QImage>().isNull()) {
    showPackshot(kept.value<QImage>());
    return;
  }
  const QString url = m_contentData->imageUrl();
  if (url.isEmpty()) return;
  QPointer<Core_DetailView> self(this);
  ImageCache::getInstance()->cache->load(url, m_image, [self](const QImage& bitmap) {
    // A null bitmap is dropped here, so it never reaches the record's cache and a later screen
    // tries the load again.
    if (self && !bitmap.isNull()) self->onImageLoadedComplete(bitmap);
  });
}

void Core_DetailView::onImageLoadedComplete(const QImage& bitmap) {
  if (!m_contentData) return;
  QVariantMap cache = m_contentData->dataCache();
  if (!cache.value(PACKSHOT_CACHE_KEY).value<QImage>().isNull()) {
    showPackshot(cache.value(PACKSHOT_CACHE_KEY).value<QImage>());  // stored meanwhile: that one stays
    return;
  }
  cache.insert(PACKSHOT_CACHE_KEY, bitmap);
  // The map above is a local copy, so the insert reaches the record only by setting the whole map
  // back.
  m_contentData->setDataCache(cache);
  showPackshot(bitmap);
}

void Core_DetailView::showPackshot(const QImage& bitmap) {
  if (!m_image) return;
  const QSize size = m_imageWidth > 0 ? packshotSize() : bitmap.size();
  // Scales to exactly the given size and stretches if the proportions differ; a 200 x 400 bitmap
  // in a 333 x 500 packshot fills it all.
  m_image->setPixmap(QPixmap::fromImage(bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void Core_DetailView::showLoginRequirePopup() {
  CustomAlert::warning(AIRMessageUtils::REQUIRED_LOGIN, {{MobileMessageUtils::LABEL_LOGIN_NOW, QVariant(), QString()}},
                       [](const CustomAlertEvent&) {
                         ViewController::pushViewWithData(ViewsUtils::VIEW_LOGIN, nullptr,
                                                          ViewsUtils::INDEX_USER_ACCOUNT);
                       });
}

void Core_DetailView::addReadMoreButtonIfApplicable(QLabel* label) {
  // The existing button also marks the work as done, so a second call neither adds another button
  // nor measures text that is already cut.
  if (!label || m_readMoreButton) return;
  // 0 stands for "not read yet" as well as "no limit"; a value set earlier is kept.
  if (m_numberOfDisplayLines == 0) m_numberOfDisplayLines = styles().integer(QStringLiteral("numberOfDisplayLines"), 0);
  if (m_numberOfDisplayLines <= 0) return;
  const QString text = label->text();
  // A text that fits exactly stays whole: with a limit of 4, four lines get no button and five do.
  if (laidOutLineCount(label, text, textWidthOf(label)) <= m_numberOfDisplayLines) return;
  QWidget* container = label->parentWidget();
  auto* box = container ? qobject_cast<QBoxLayout*>(container->layout()) : nullptr;
  if (!box) return;
  m_limitedLabel = label;
  // Kept because the label's own text is about to be replaced by the cut one, and "Read More" has
  // to bring the rest back.
  m_fullText = text;
  m_readMoreButton = new Button(READ_MORE, container);
  m_readMoreButton->setObjectName(QStringLiteral("readMoreButton"));
  m_readMoreButton->setStyleName(QStringLiteral("readMoreButton"));
  // Right below the label it belongs to; this needs a box layout, so under any other layout the
  // text stays unlimited.
  box->insertWidget(box->indexOf(label) + 1, m_readMoreButton, 0, Qt::AlignLeft);
  connect(m_readMoreButton, &Button::clicked, this, &Core_DetailView::onReadMoreButtonClick);
  m_limited = true;
  applyLineLimit();
}

void Core_DetailView::onReadMoreButtonClick() {
  if (!m_readMoreButton) return;
  // The button's label tells the state before the click: "Read More" gives m_limited = false, so
  // the button turns to "Read Less" and the full text is shown.
  m_limited = m_readMoreButton->label() == READ_LESS;
  m_readMoreButton->setLabel(m_limited ? READ_MORE : READ_LESS);
  applyLineLimit();
}

void Core_DetailView::applyLineLimit() {
  if (!m_limitedLabel) return;
  // The cut is made afresh from the full text each time, at the label's present width, so it
  // follows a change of size between clicks.
  m_limitedLabel->setText(m_limited ? firstLines(m_limitedLabel, m_fullText, textWidthOf(m_limitedLabel),
                                                 m_numberOfDisplayLines)
                                    : m_fullText);
}
