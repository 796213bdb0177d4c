/*
 * Reports the application's size and whether it runs on a phone, and turns pictures into widgets.
 * What the application registered takes precedence; otherwise the framework's ApplicationRoot and
 * DeviceProfile answer. Size and form are asked for anew on each call, so a resize shows at once.
 */
#include "kit/DisplayUtils.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "framework/ApplicationRoot.h"
#include "framework/DeviceProfile.h"

namespace {

const QWidget* applicationRoot(const QWidget* registered) {
  if (registered) return registered;
  return ApplicationRoot::instance();
}

std::function<bool()>& mobileRule() {
  // Created on first use, so a rule can be set at any point of start-up. An empty rule means the
  // device profile decides.
  static std::function<bool()> rule;
  return rule;
}

}  // namespace

void DisplayUtils::setApplicationRoot(QWidget* root) {
  // The pointer is guarded: once the registered root is destroyed, the fallback applies again.
  root_ = root;
}

int DisplayUtils::appWidth() {
  const QWidget* root = applicationRoot(root_);
  return root ? root->width() : 0;
}

int DisplayUtils::appHeight() {
  const QWidget* root = applicationRoot(root_);
  return root ? root->height() : 0;
}

bool DisplayUtils::isMobile() {
  if (mobileRule()) return mobileRule()();
  return DeviceProfile::instance().isPhone();
}

void DisplayUtils::setMobileRule(std::function<bool()> rule) { mobileRule() = std::move(rule); }

QWidget* DisplayUtils::toDisplayObject(const QString& assetPath, QWidget* parent) {
  if (assetPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    if (!QFile::exists(assetPath)) return nullptr;
    auto* svg = new QSvgWidget(assetPath, parent);
    // The widget is created even for a file that is no valid SVG, so this can only be checked
    // afterwards. It is deleted by hand, since a parent would otherwise keep it.
    if (!svg->renderer()->isValid()) {
      delete svg;
      return nullptr;
    }
    svg->resize(svg->renderer()->defaultSize());
    return svg;
  }
  const QImage image(assetPath);
  if (image.isNull()) return nullptr;
  return toDisplayObject(image, parent);
}

QWidget* DisplayUtils::toDisplayObject(const QImage& bitmap, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(QPixmap::fromImage(bitmap));
  label->resize(bitmap.size());
  return label;
}
