#pragma once

#include "framework/Component.h"

class LayerHost;

// The top-level application widget: the root of the user interface, the host
// of the layers by depth, the source of activation and deactivation.
// Start-up phases for a subclass: preinitialize() (before the children),
// onAddedToStage() (the window is shown; the stage size is known),
// initializationComplete() (application complete). There is one per run.
class ApplicationRoot : public Component {
  Q_OBJECT
 public:
  explicit ApplicationRoot(QWidget* parent = nullptr);
  ~ApplicationRoot() override;

  // The root of this run (nullptr before one exists).
  static ApplicationRoot* instance();

  LayerHost* layers() const { return m_layers; }

  // Sets the root's style names and makes them the style sheet's outermost
  // ancestor ("mobileDeviceApplication" on phones).
  void setApplicationStyleName(const QString& names);

  // The application's declared density (all layout numbers are at 160 DPI).
  static constexpr int applicationDpi() { return 160; }

  bool isApplicationActive() const { return m_active; }
  // Follows the platform's application state; tests may call it directly.
  void setApplicationActive(bool active);

 signals:
  void activated();
  void deactivated();

 private:
  LayerHost* m_layers;
  bool m_active = true;
};
