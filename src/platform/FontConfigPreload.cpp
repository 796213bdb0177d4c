#include "platform/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigPreload::FontConfigPreload() {
  try {
    m_worker = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the configuration is read with the first font.
  }
}

FontConfigPreload::~FontConfigPreload() {
  if (m_worker.joinable()) m_worker.join();
}
