#pragma once

#include <QImage>
#include <QVideoFrame>

// Decoded pictures as images, one conversion each. Planar and semi-planar
// 4:2:0 frames (I420, YV12, NV12) of the video range are converted here in
// one pass (BT.601 or BT.709); any other frame goes through
// QVideoFrame::toImage.
class QtVideoFrames {
 public:
  static QImage toImage(const QVideoFrame& frame);
  // The 4:2:0 conversion itself: planes y (stride ys), u and v (stride cs,
  // step cstep between samples of one row: 1 planar, 2 interleaved).
  static void convert420(const uchar* y, int ys, const uchar* u, const uchar* v, int cs, int cstep, int width,
                         int height, bool bt709, QImage* out);
};
