/*
 * Publishes the application's root widget through a file-level pointer and turns the platform's
 * application state into activated and deactivated signals.
 */
#include "framework/ApplicationRoot.h"

#include <QGuiApplication>

#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"

namespace {
ApplicationRoot* g_root = nullptr;
}

ApplicationRoot::ApplicationRoot(QWidget* parent) : Component(parent), m_layers(new LayerHost(this)) {
  g_root = this;
  setObjectName(QStringLiteral("application"));
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive) setApplicationActive(true);
    else if (s == Qt::ApplicationInactive || s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
      setApplicationActive(false);
  });
}

ApplicationRoot::~ApplicationRoot() {
  // A root made later has taken over the pointer; destroying an earlier one must not clear it.
  if (g_root == this) g_root = nullptr;
}

ApplicationRoot* ApplicationRoot::instance() { return g_root; }

void ApplicationRoot::setApplicationStyleName(const QString& names) {
  setStyleName(names);
  StyleSheet::instance().setRootStyleNames(names);
}

void ApplicationRoot::setApplicationActive(bool active) {
  if (active == m_active) return;
  // Stored before the signal, so a listener that asks isApplicationActive() gets the new value.
  // Repeated reports of the same state emit nothing.
  m_active = active;
  if (active) emit activated();
  else emit deactivated();
}
