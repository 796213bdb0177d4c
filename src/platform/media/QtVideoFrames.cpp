/*
 * Turns a decoded video frame into a QImage, with integer arithmetic of its own for the common
 * 4:2:0 layouts and Qt's conversion for the rest. toImage picks the route and sorts out the
 * planes, convert420 walks the rows, and convertRow computes the pixels, each packed as opaque
 * 32-bit RGB.
 */
#include "platform/media/QtVideoFrames.h"

#include <QVideoFrameFormat>

#include <algorithm>

namespace {
// The channels arrive in 16.16 fixed point. Luma under 16 or strong chroma can take them below 0
// or over 255, so each is clamped after the shift; unclamped bits would spill into the
// neighbouring channels.
inline quint32 pack(int r, int g, int b) {
  r = std::clamp(r >> 16, 0, 255);
  g = std::clamp(g >> 16, 0, 255);
  b = std::clamp(b >> 16, 0, 255);
  return 0xff000000u | quint32(r) << 16 | quint32(g) << 8 | quint32(b);
}

// One row: two pixels share one chroma sample (CStep apart in u and v).
template <int CStep>
void convertRow(const uchar* yr, const uchar* ur, const uchar* vr, int width, const int k[5], quint32* o) {
  const int cy = k[0], crv = k[1], cgu = k[2], cgv = k[3], cbu = k[4];
  const int pairs = width / 2;
  for (int i = 0; i < pairs; ++i) {
    const int uu = ur[i * CStep] - 128, vv = vr[i * CStep] - 128;
    const int rv = crv * vv, guv = cgu * uu + cgv * vv, bu = cbu * uu;
    // 32768 is one half in 16.16, for rounding: luma 235 with neutral chroma gives 219 * 76309 +
    // 32768, which shifts down to 255; without the half it would be 254.
    const int y0 = (yr[2 * i] - 16) * cy + 32768;
    const int y1 = (yr[2 * i + 1] - 16) * cy + 32768;
    o[2 * i] = pack(y0 + rv, y0 + guv, y0 + bu);
    o[2 * i + 1] = pack(y1 + rv, y1 + guv, y1 + bu);
  }
  // An odd width leaves one pixel with a chroma sample to itself: at width 5 the loop covers
  // pixels 0 to 3, and pixel 4 takes sample 2.
  if (width & 1) {
    const int uu = ur[pairs * CStep] - 128, vv = vr[pairs * CStep] - 128;
    const int y0 = (yr[width - 1] - 16) * cy + 32768;
    o[width - 1] = pack(y0 + crv * vv, y0 + cgu * uu + cgv * vv, y0 + cbu * uu);
  }
}
}  // namespace

void QtVideoFrames::convert420(const uchar* y, int ys, const uchar* u, const uchar* v, int cs, int cstep, int width,
                               int height, bool bt709, QImage* out) {
  // Video range: Y 16..235, chroma 16..240; coefficients in 16.16 fixed point
  // (1.164; then 1.596, -0.391, -0.813, 2.018 for BT.601 or 1.793, -0.213,
  // -0.533, 2.112 for BT.709).
  const int k601[5] = {76309, 104597, -25675, -53279, 132201};
  const int k709[5] = {76309, 117489, -13954, -34903, 138438};
  const int* k = bt709 ? k709 : k601;
  for (int row = 0; row < height; ++row) {
    const uchar* yr = y + row * ys;
    // Two rows share one chroma row, so rows 0 and 1 both read chroma row 0; an odd height needs
    // (height + 1) / 2 of them.
    const uchar* ur = u + (row / 2) * cs;
    const uchar* vr = v + (row / 2) * cs;
    auto* o = reinterpret_cast<quint32*>(out->scanLine(row));
    if (cstep == 2) convertRow<2>(yr, ur, vr, width, k, o);
    else convertRow<1>(yr, ur, vr, width, k, o);
  }
}

QImage QtVideoFrames::toImage(const QVideoFrame& frame) {
  const QVideoFrameFormat::PixelFormat f = frame.pixelFormat();
  const QVideoFrameFormat format = frame.surfaceFormat();
  const bool own = (f == QVideoFrameFormat::Format_YUV420P || f == QVideoFrameFormat::Format_YV12 ||
                    f == QVideoFrameFormat::Format_NV12) &&
                   format.colorRange() != QVideoFrameFormat::ColorRange_Full &&
                   format.colorTransfer() != QVideoFrameFormat::ColorTransfer_ST2084 &&
                   format.colorTransfer() != QVideoFrameFormat::ColorTransfer_STD_B67;
  if (!own) return frame.toImage();
  QVideoFrame mapped(frame);
  if (!mapped.map(QVideoFrame::ReadOnly)) return frame.toImage();
  const int w = mapped.width(), h = mapped.height();
  QImage image(w, h, QImage::Format_RGB32);
  const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
  if (f == QVideoFrameFormat::Format_NV12) {
    const uchar* uv = mapped.bits(1);
    convert420(mapped.bits(0), mapped.bytesPerLine(0), uv, uv + 1, mapped.bytesPerLine(1), 2, w, h, bt709, &image);
  } else {
    // YV12 stores V before U, so planes 1 and 2 change places to keep the argument order.
    const bool yv12 = f == QVideoFrameFormat::Format_YV12;
    const uchar* p1 = mapped.bits(1);
    const uchar* p2 = mapped.bits(2);
    convert420(mapped.bits(0), mapped.bytesPerLine(0), yv12 ? p2 : p1, yv12 ? p1 : p2, mapped.bytesPerLine(1), 1, w, h,
               bt709, &image);
  }
  mapped.unmap();
  return image;
}
