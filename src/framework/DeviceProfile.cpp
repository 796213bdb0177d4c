/*
 * Settles once per run whether the stage counts as a phone or a tablet, and keeps the answer in
 * one shared instance. decideFor() measures a widget's window and screen and hands the numbers to
 * decide(), where a form from the command line or environment beats the measured diagonal. The
 * first result sticks until the testing functions replace it, so the window needs its real size
 * before that call.
 */
#include "framework/DeviceProfile.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

DeviceProfile& DeviceProfile::instance() {
  static DeviceProfile profile;
  return profile;
}

double DeviceProfile::diagonalInches(QSize px, double dpi) {
  // A DPI of zero or less gives 0 inches, which formFor() turns into Phone.
  if (dpi <= 0) return 0;
  const double w = px.width() / dpi;
  const double h = px.height() / dpi;
  return std::sqrt(w * w + h * h);
}

DeviceProfile::Form DeviceProfile::formFor(QSize stagePixels, double dpi) {
  // At 160 DPI, 480 x 800 is 3 x 5 inches, diagonal 5.83, a phone; 1280 x 800 is 8 x 5 inches,
  // diagonal 9.43, a tablet.
  return diagonalInches(stagePixels, dpi) >= MinimumTabletInches ? Tablet : Phone;
}

int DeviceProfile::dpiClassFor(double dpi) {
  if (dpi < 140) return 120;
  if (dpi < 200) return 160;
  if (dpi < 280) return 240;
  if (dpi < 400) return 320;
  if (dpi < 560) return 480;
  return 640;
}

DeviceProfile::Form DeviceProfile::overrideFromEnvironment(const QStringList& arguments) {
  QString value;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--form") && i + 1 < arguments.size()) value = arguments[i + 1];
    else if (a.startsWith(QLatin1String("--form="))) value = a.mid(7);
  }
  // An unknown value on the command line still keeps the variable from being read, and ends as
  // Undecided.
  if (value.isEmpty()) value = qEnvironmentVariable("RYV_FORM");
  value = value.trimmed().toLower();
  if (value == QLatin1String("phone")) return Phone;
  if (value == QLatin1String("tablet")) return Tablet;
  return Undecided;
}

DeviceProfile::Form DeviceProfile::decide(QSize stagePixels, double dpi) {
  if (m_form != Undecided) return m_form;
  const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
  const Form forced = overrideFromEnvironment(args);
  m_form = forced != Undecided ? forced : formFor(stagePixels, dpi);
  // Values already recorded stay, so the logical size from decideFor() is not overwritten by
  // device pixels.
  if (!m_appSize.isValid()) m_appSize = stagePixels;
  if (m_runtimeDpi == 0) m_runtimeDpi = dpiClassFor(dpi);
  return m_form;
}

DeviceProfile::Form DeviceProfile::decideFor(const QWidget* stage) {
  if (m_form != Undecided || !stage) return m_form;
  const QWidget* win = stage->window();
  const QScreen* screen = win->screen();
  const double ratio = win->devicePixelRatioF();
  const double dpi = screen ? screen->physicalDotsPerInch() : ApplicationDpi;
  m_appSize = win->size();
  m_runtimeDpi = dpiClassFor(dpi);
  return decide(QSize(qRound(win->width() * ratio), qRound(win->height() * ratio)), dpi);
}

QSize DeviceProfile::defaultWindowSize(Form form) { return form == Phone ? QSize(480, 800) : QSize(1280, 800); }

void DeviceProfile::setForTesting(Form form, QSize appSize, int dpi) {
  DeviceProfile& p = instance();
  p.m_form = form;
  p.m_appSize = appSize;
  p.m_runtimeDpi = dpi;
}

void DeviceProfile::usePhoneFixture() { setForTesting(Phone, defaultWindowSize(Phone)); }
void DeviceProfile::useTabletFixture() { setForTesting(Tablet, defaultWindowSize(Tablet)); }

void DeviceProfile::resetForTesting() {
  DeviceProfile& p = instance();
  p.m_form = Undecided;
  p.m_appSize = QSize();
  p.m_runtimeDpi = 0;
}
