#pragma once

#include <thread>

// Reads the system's font configuration on a worker thread while the
// application starts. Before the first text can be measured or drawn,
// fontconfig parses its configuration files and font caches (some ten
// milliseconds); begun as soon as the QApplication is made, that work is done
// by the time the splash needs a font, and the GUI thread builds the window
// meanwhile. It is made after the QApplication and ends before it, so no
// reading goes on while Qt lets go of its fonts. Should a font be needed
// before the worker is done, fontconfig reads its configuration a second
// time for it and keeps one: nothing waits for the worker but this object's
// end.
class FontConfigPreload {
 public:
  FontConfigPreload();
  ~FontConfigPreload();
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

 private:
  std::thread m_worker;
};
