#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// What kit components know of the application they are shown in: its size,
// its device form, and displayable instances of embedded assets. The
// application registers its root and its form rule at start-up (`Utils` and
// `MobileUtils` forward here).
class DisplayUtils {
 public:
  // The top-level application whose size appWidth/appHeight report (the
  // application object registers itself at start-up; without one the run's
  // ApplicationRoot counts).
  static void setApplicationRoot(QWidget* root);
  // The top-level application's current width and height in layout units;
  // 0 while there is none.
  static int appWidth();
  static int appHeight();

  // True on a phone. The application's own rule once it has set one
  // (`MobileUtils::isMobile`), else the decided device profile.
  static bool isMobile();
  static void setMobileRule(std::function<bool()> rule);

  // A new displayable instance of an embedded asset: an SVG resource becomes
  // a vector widget, any other picture a label showing the bitmap. A path
  // that names no readable picture gives nullptr.
  static QWidget* toDisplayObject(const QString& assetPath, QWidget* parent = nullptr);
  // Raw bitmap data wrapped in a displayable bitmap.
  static QWidget* toDisplayObject(const QImage& bitmap, QWidget* parent = nullptr);

 private:
  inline static QPointer<QWidget> root_;
};
