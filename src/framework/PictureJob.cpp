/*
 * Runs the given function through std::async and hands its image over by a future; an empty
 * function leaves the job empty.
 */
#include "framework/PictureJob.h"

#include <chrono>
#include <system_error>
#include <utility>

PictureJob::PictureJob(std::function<QImage()> make) {
  if (!make) return;
  try {
    // Passes a copy, so make can still be called below when no thread starts.
    m_result = std::async(std::launch::async, make);
  } catch (const std::system_error&) {
    // No thread to be had: the picture is made here and now.
    std::promise<QImage> now;
    now.set_value(make());
    m_result = now.get_future();
  }
}

bool PictureJob::isReady() const {
  return m_result.valid() && m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QImage PictureJob::take() {
  if (!m_result.valid()) return QImage();
  // get() empties the future and rethrows what make threw.
  return m_result.get();
}

QPixmap PictureJob::toPixmap(QImage image) {
  return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}
