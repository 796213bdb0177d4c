#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The device form of this run (phone or tablet) and the stage metrics.
// The form is decided once: the first decide() call (or the override) fixes it
// for the run. A stage diagonal of at least 6 inches (the stage size in pixels
// divided by the screen's DPI) is a tablet, anything smaller a phone.
// Desktop runs choose with `--form phone|tablet` or RYV_FORM=phone|tablet;
// tests install a fixture (usePhoneFixture / useTabletFixture).
class DeviceProfile {
 public:
  enum Form { Undecided = -1, Phone = 0, Tablet = 1 };  // the values of MOBILE_DEVICE and TABLET_DEVICE
  static constexpr double MinimumTabletInches = 6;
  static constexpr int ApplicationDpi = 160;

  // The one profile of the run.
  static DeviceProfile& instance();

  // The rule, as a plain function: the form for a stage of w x h pixels at dpi.
  static Form formFor(QSize stagePixels, double dpi);
  static double diagonalInches(QSize stagePixels, double dpi);
  // The UI framework's DPI class of a screen DPI (120, 160, 240, 320, 480, 640).
  static int dpiClassFor(double dpi);
  // The form asked for on the command line (--form phone|tablet, --form=...) or in
  // RYV_FORM; Undecided when neither is given or the value is unknown.
  static Form overrideFromEnvironment(const QStringList& arguments);

  // Decides the form once from the stage (the override wins); later calls
  // return the form decided first. Also records the stage size and DPI.
  Form decide(QSize stagePixels, double dpi);
  // Decides from a shown widget's window: its size in device pixels and its screen's physical DPI.
  Form decideFor(const QWidget* stage);
  // The decided form (Undecided before decide()).
  Form form() const { return m_form; }
  bool isDecided() const { return m_form != Undecided; }
  bool isPhone() const { return m_form == Phone; }
  bool isTablet() const { return m_form == Tablet; }
  int deviceType() const { return m_form; }

  // The stage (application) size in application units and the runtime's DPI class.
  QSize applicationSize() const { return m_appSize; }
  int applicationWidth() const { return m_appSize.width(); }
  int applicationHeight() const { return m_appSize.height(); }
  void setApplicationSize(QSize size) { m_appSize = size; }
  int runtimeDpi() const { return m_runtimeDpi; }
  double scaleFactor() const { return m_runtimeDpi > 0 ? double(ApplicationDpi) / m_runtimeDpi : 1.0; }

  // The window size a desktop run uses for a form (the fixtures' sizes).
  static QSize defaultWindowSize(Form form);

  // Test fixtures: phone 480 x 800 and tablet 1280 x 800, both at 160 DPI.
  static void usePhoneFixture();
  static void useTabletFixture();
  // Forgets the decision (tests only).
  static void resetForTesting();
  // Installs a form directly (tests only).
  static void setForTesting(Form form, QSize appSize, int dpi = ApplicationDpi);

 private:
  DeviceProfile() = default;
  Form m_form = Undecided;
  QSize m_appSize;
  int m_runtimeDpi = 0;
};
