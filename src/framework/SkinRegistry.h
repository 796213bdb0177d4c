#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class Skin;

// Maps class names to factories, so that a style value ("skinClass", a
// renderer class) can name the class to make. Skins and other style-named
// classes register from a static initialiser in their .cpp:
//
//   RYV_REGISTER_SKIN(Skin_CustomAlert)        // in Skin_CustomAlert.cpp
//   RYV_REGISTER_CLASS(MovieTileRenderer)      // any QObject with a default constructor
//
// Lookup takes the exact name first, then its last segment, so
// "skin/pravone/Skin_CustomAlert" and "skin.pravone.Skin_CustomAlert" find
// "Skin_CustomAlert".
class SkinRegistry {
 public:
  using Factory = std::function<QObject*()>;

  static SkinRegistry& instance();

  void registerClass(const QString& name, Factory factory);
  bool contains(const QString& name) const;
  // A new instance, or nullptr for an unknown name.
  QObject* create(const QString& name) const;
  template <typename T>
  T* create(const QString& name) const {
    QObject* o = create(name);
    T* t = qobject_cast<T*>(o);
    if (!t) delete o;
    return t;
  }
  // A new skin (nullptr when unknown or not a Skin).
  Skin* createSkin(const QString& name) const;
  QStringList names() const { return m_factories.keys(); }

  // Used by the registration macros.
  struct Registrar {
    Registrar(const char* name, Factory factory);
  };

 private:
  QString resolve(const QString& name) const;
  QHash<QString, Factory> m_factories;
};

#define RYV_REGISTER_CLASS(ClassName)                                                   \
  namespace {                                                                           \
  const SkinRegistry::Registrar ryvRegistrar_##ClassName(#ClassName, []() -> QObject* { \
    return new ClassName;                                                               \
  });                                                                                   \
  }
#define RYV_REGISTER_SKIN(ClassName) RYV_REGISTER_CLASS(ClassName)
