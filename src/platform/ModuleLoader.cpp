/*
 * Finds a module's library, keeps it in a table by module name and resolves functions from it. The
 * first resolve() loads the library and later ones reuse it; a failed load leaves an entry with
 * only an error text, so the next call tries again.
 */
#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <dlfcn.h>

namespace {
struct Entry {
  QLibrary* library = nullptr;
  QString error;
};

// A loaded module stays for the life of the process (it is never unloaded),
// and so does its entry: the table is never destroyed.
QHash<QString, Entry>& modules() {
  static auto* m = new QHash<QString, Entry>;
  return *m;
}

QString coreLibraryFolder() {
  Dl_info info{};
  // dladdr() names the binary that contains this function's address, which gives the core
  // library's folder even when the executable lies elsewhere.
  if (::dladdr(reinterpret_cast<void*>(&ModuleLoader::searchPaths), &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QLibrary* load(const QString& module, QString* error) {
  const QString fileName = QStringLiteral("lib%1.so").arg(module);
  QStringList tried;
  for (const QString& folder : ModuleLoader::searchPaths()) {
    const QString path = QDir(folder).filePath(fileName);
    // A missing file is passed over without a message; only libraries that exist but fail to load
    // add to the error.
    if (!QFileInfo::exists(path)) continue;
    auto* lib = new QLibrary(path);
    if (lib->load()) return lib;
    tried << lib->errorString();
    delete lib;
  }
  // Given the bare name, QLibrary adds the platform's prefix and suffix and uses the system's
  // search.
  auto* lib = new QLibrary(module);
  if (lib->load()) return lib;
  tried << lib->errorString();
  delete lib;
  *error = tried.join(QStringLiteral("; "));
  return nullptr;
}
}  // namespace

QStringList ModuleLoader::searchPaths() {
  QStringList paths;
  const QString core = coreLibraryFolder();
  if (!core.isEmpty()) paths << core;
  // applicationDirPath() needs an application object, so before one exists only the core folder is
  // listed.
  if (QCoreApplication::instance()) {
    const QString app = QCoreApplication::applicationDirPath();
    if (!paths.contains(app)) paths << app;
  }
  return paths;
}

void* ModuleLoader::resolve(const QString& module, const char* symbol) {
  // This reference points into the hash, so load() must not add entries to the table while it is
  // held.
  Entry& e = modules()[module];
  if (!e.library) {
    e.library = load(module, &e.error);
    if (!e.library) return nullptr;
    e.error.clear();
  }
  void* f = reinterpret_cast<void*>(e.library->resolve(symbol));
  if (!f) e.error = e.library->errorString();
  return f;
}

bool ModuleLoader::isLoaded(const QString& module) {
  const auto it = modules().constFind(module);
  return it != modules().constEnd() && it->library;
}

QString ModuleLoader::lastError(const QString& module) { return modules().value(module).error; }
