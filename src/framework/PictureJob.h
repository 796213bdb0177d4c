#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <future>

// A picture made on a worker thread while the GUI thread goes on: a large
// bitmap decoded, an SVG drawn at the size of a window. Taking the picture
// waits for it. A job that is dropped untaken still ends before it goes, so
// nothing of it outlives its owner.
//
//   PictureJob job([path] { return QImage(path); });
//   ...                       // build the rest of the screen
//   const QImage image = job.take();
class PictureJob {
 public:
  PictureJob() = default;
  explicit PictureJob(std::function<QImage()> make);

  // Whether a picture is being made or waits to be taken.
  bool isPending() const { return m_result.valid(); }
  // Whether the picture is made (taking it will not wait).
  bool isReady() const;
  // The picture (null when it could not be made); the job is empty after.
  QImage take();
  // An image as a pixmap (on the GUI thread), handed over whole: no copy,
  // and no scan of its pixels for transparency (an image drawn on a
  // transparent fill keeps its alpha channel, as a pixmap drawn into would).
  static QPixmap toPixmap(QImage image);

 private:
  std::future<QImage> m_result;
};
