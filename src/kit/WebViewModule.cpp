#include "kit/WebViewModule.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include "platform/ModuleLoader.h"

// Qt GUI's context that the contexts of other modules share (exported by
// Qt GUI, declared by no public header).
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
WebViewModule* g_module = nullptr;

// Qt WebEngine renders through a context shared with Qt's global one, which
// it makes itself only when it is linked (before the QApplication): loaded
// later, it needs one made before it arrives. Made once, kept for the run; on
// a platform without OpenGL it stays invalid and the engine draws in software.
void makeSharedContext() {
  if (qt_gl_global_share_context() || !QCoreApplication::instance()) return;
  auto* context = new QOpenGLContext(QCoreApplication::instance());
  context->create();
  qt_gl_set_global_share_context(context);
}
}  // namespace

WebViewModule* WebViewModule::instance() {
  if (g_module) return g_module;
  makeSharedContext();
  auto create =
      reinterpret_cast<RyvCreateWebViewModule>(ModuleLoader::resolve(QLatin1String(LIBRARY), FACTORY));
  if (create) g_module = create();
  return g_module;
}

bool WebViewModule::isLoaded() { return g_module != nullptr; }

QString WebViewModule::loadError() { return ModuleLoader::lastError(QLatin1String(LIBRARY)); }
