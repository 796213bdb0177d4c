#pragma once

#include <QPixmap>
#include <QString>

#include "framework/Component.h"
#include "framework/PictureJob.h"

class QPainter;

// An icon from a resource: an SVG drawn at any size from its view box, or a
// bitmap scaled smoothly; both keep their aspect ratio, centred in the widget.
// A file is read and drawn once per size and pixel ratio; later paints reuse
// the picture (small ones are shared by every icon of the file, a large one
// is kept by the icon that shows it).
//
//   auto* icon = new VectorIcon(QStringLiteral(":/icons/play.svg"), parent);
//   QPixmap p = VectorIcon::render(":/icons/play.svg", QSize(40, 40));
class VectorIcon : public Component {
  Q_OBJECT
  Q_PROPERTY(double rotation READ rotation WRITE setRotation)
 public:
  explicit VectorIcon(QWidget* parent = nullptr);
  explicit VectorIcon(const QString& source, QWidget* parent = nullptr);

  QString source() const { return m_source; }
  void setSource(const QString& source);
  // False when the source is missing or cannot be read.
  bool isValid() const;
  // The icon's own size (an SVG's default size, a bitmap's pixel size).
  QSize naturalSize() const;

  static bool isVectorPath(const QString& path);
  // The icon drawn into a transparent pixmap of the size (aspect kept, centred).
  static QPixmap render(const QString& path, const QSize& size, qreal devicePixelRatio = 1.0);
  // Draws the icon into a rectangle (aspect kept, centred).
  static void paint(QPainter* painter, const QString& path, const QRectF& rect);
  // Reads the file and draws it straight into a rectangle (aspect kept,
  // centred, clipped by the painter), keeping no picture: for a picture drawn
  // once at a large size.
  static void draw(QPainter* painter, const QString& path, const QRectF& rect);
  static QSize naturalSizeOf(const QString& path);
  // How many pictures have been drawn from their files so far.
  static int decodedPictures();
  // A bitmap too large for the shared cache (a splash picture): an icon given
  // one decodes it on a worker thread as soon as it has its source.
  static bool isLargeBitmap(const QString& path);

  QSize sizeHint() const override;

  // Degrees clockwise about the widget's centre (0 by default).
  double rotation() const { return m_rotation; }
  void setRotation(double degrees);

 protected:
  void paintEvent(QPaintEvent* e) override;
  // A hidden icon keeps no picture (a splash that is gone frees its own);
  // one still being decoded goes with the icon or its next source.
  void hideEvent(QHideEvent* e) override;

 private:
  // As render(); drawn tells whether the file could be read.
  static QPixmap render(const QString& path, const QSize& size, qreal devicePixelRatio, bool* drawn);
  static void drawPicture(QPainter* painter, const QPixmap& picture, const QRectF& rect);

  QString m_source;
  PictureJob m_decoding;  // the large bitmap of m_source, until the first paint
  QPixmap m_picture;
  QString m_pictureSource;
  QSize m_pictureSize;
  qreal m_pictureRatio = 0;
  double m_rotation = 0;
};
