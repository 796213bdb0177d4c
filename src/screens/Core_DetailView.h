#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

#include "services/DigitalItemVO.h"
#include "framework/Button.h"
#include "screens/Core_ItemList_View.h"
#include "screens/DetailViewParts.h"

class QBoxLayout;
class QLabel;

// The base of the detail screens (a movie's, a TV show's): one title, data()
// "info", shown with its packshot, its title and its texts. It has a Back
// button, sizes the packshot from its styles (on small screens from the
// application's width: a third on phones, a fifth on tablets), keeps the
// loaded packshot in the record's own dataCache (so that the next screen
// that shows the record needs no load), pads its layout, limits a long text
// to a number of lines behind "Read More", and offers the sign-in alert that
// buying asks for.
//
// Styles of the screen: imageRatio (packshot height / width, 1 when unset),
// imageWidth (packshot width; unset leaves the packshot at its own size; not
// read on small screens), viewPadding (top, right, bottom, left of the
// screen's layout), viewGap (its gap), numberOfDisplayLines (lines of the
// long text before "Read More"; unset: no limit). Small screens get the
// style name "smallScreen".
//
// Layout classes make the parts in createLayoutParts(): the label
// "titleLabel", the image "image" and the screen's layout (setParts).
class Core_DetailView : public Core_ItemList_View {
  Q_OBJECT
  using Base = Core_ItemList_View;

 public:
  static inline const QString NOT_AVAILABLE = QStringLiteral("N/A");
  static inline const QString READ_MORE = QStringLiteral("Read More");
  static inline const QString READ_LESS = QStringLiteral("Read Less");
  // The key of the packshot in the record's dataCache.
  static inline const QString PACKSHOT_CACHE_KEY = QStringLiteral("packshotBitmap");
  static inline const QString RUNTIME_SUFFIX = QStringLiteral("minutes");

  explicit Core_DetailView(QWidget* parent = nullptr);

  // The shown title; null when data() "info" is no title record.
  DigitalItemPtr contentData() const { return m_contentData; }
  QLabel* titleLabel() const { return m_titleLabel; }
  QLabel* titleDescription() const { return m_texts.titleDescription; }
  QLabel* subInfoRating() const { return m_texts.subInfoRating; }
  QLabel* subInfoGenre() const { return m_texts.subInfoGenre; }
  QLabel* subInfoRuntime() const { return m_texts.subInfoRuntime; }
  QLabel* subInfoDirectors() const { return m_texts.subInfoDirectors; }
  QLabel* subInfoActors() const { return m_texts.subInfoActors; }
  QLabel* image() const { return m_image; }
  QBoxLayout* viewLayout() const { return m_viewLayout; }
  Button* readMoreButton() const { return m_readMoreButton; }
  QSize packshotSize() const { return QSize(m_imageWidth, m_imageHeight); }
  int numberOfDisplayLines() const { return m_numberOfDisplayLines; }

  // The packshot's size: on a small screen round(appWidth / 3) wide on a
  // phone, round(appWidth / 5) on a tablet, else imageWidth; the height is
  // round(width x ratio).
  static QSize packshotSizeFor(int appWidth, bool phone, bool smallScreen, int imageWidth, double ratio);
  // "N/A" for a missing (null or empty) text, else the text, then a blank
  // and the suffix when one is given. Nothing without a label.
  static void setDataForLabel(QLabel* label, const QString& text, const QString& suffix = QString());
  // The lines the text takes when wrapped at width in the label's font.
  static int laidOutLineCount(const QLabel* label, const QString& text, int width);
  // The first lines of text as wrapped at width in the label's font.
  static QString firstLines(const QLabel* label, const QString& text, int width, int lines);

 protected:
  void createChildren() override;
  // One frame later: "Read More" after a synopsis longer than the style allows.
  void onViewCreationComplete() override;
  // The layout class makes its parts here and hands them over with setParts.
  virtual void createLayoutParts() {}
  void setParts(QBoxLayout* viewLayout, QLabel* titleLabel, QLabel* image);
  // The synopsis and fact labels (each optional): named titleDescription,
  // subInfo_rating, subInfo_genre, subInfo_runtime, subInfo_directors,
  // subInfo_actors, and filled when the children are made ("N/A" for what is
  // missing, the runtime followed by "minutes").
  void setTextLabels(const DetailTexts& texts);

  // The shown title, replaced (a screen that comes to stand on another record).
  void setContentData(const DigitalItemPtr& item) { m_contentData = item; }
  // Shows the bitmap in the image at the packshot's size.
  void showPackshot(const QImage& bitmap);

  virtual void updateViewLayout();
  virtual void loadPackshotImage();
  virtual void onImageLoadedComplete(const QImage& bitmap);
  // The sign-in alert: however it closes, the sign-in screen opens.
  virtual void showLoginRequirePopup();
  // A "Read More" button after the label when its text is longer than
  // numberOfDisplayLines; once per label.
  virtual void addReadMoreButtonIfApplicable(QLabel* label);
  virtual void onReadMoreButtonClick();

 private:
  void applyLineLimit();

  DigitalItemPtr m_contentData;
  QPointer<QLabel> m_titleLabel;
  DetailTexts m_texts;
  QPointer<QLabel> m_image;
  QBoxLayout* m_viewLayout = nullptr;
  int m_imageWidth = 0;
  int m_imageHeight = 0;
  double m_imageRatio = 1;
  QPointer<Button> m_readMoreButton;
  QPointer<QLabel> m_limitedLabel;
  QString m_fullText;
  bool m_limited = false;
  int m_numberOfDisplayLines = 0;
};
