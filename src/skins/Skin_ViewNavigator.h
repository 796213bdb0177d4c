#pragma once

#include "framework/PictureJob.h"
#include "framework/ViewNavigatorSkin.h"

class QLabel;

// The navigator's product look: the framework's navigator skin with one image
// beneath everything, filling the whole skin while keeping its aspect ratio
// (what overflows is cropped). The source is the host's backgroundImageMobile
// on a phone, else backgroundImageTablet, read once. The skin paints no colour;
// at each drawing it reads contentBackgroundAlpha: a number greater than 0
// shows the image with that alpha, otherwise the image is hidden.
class Skin_ViewNavigator : public ViewNavigatorSkin {
  Q_OBJECT
 public:
  explicit Skin_ViewNavigator(QWidget* parent = nullptr);

  QString backgroundSource() const { return m_source; }
  bool backgroundShown() const { return m_shown; }
  double backgroundAlpha() const { return m_alpha; }
  // The image scaled to cover a size, centred and cropped.
  static QPixmap cover(const QString& source, const QSize& size);

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Whether contentBackgroundAlpha asks for the picture (its value in alpha).
  bool backgroundWanted(double* alpha) const;

  QString m_source;
  QPixmap m_scaled;
  PictureJob m_covering;  // the picture at m_coveringSize, drawn on a worker
  QSize m_coveringSize;
  bool m_shown = false;
  double m_alpha = 0;
};
