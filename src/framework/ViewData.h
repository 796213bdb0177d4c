#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

// The data object of one place in a navigator's stack: a shared, mutable
// map-like object. The navigator keeps it while it destroys a screen that is
// left and hands the same object to the new instance built when the viewer
// comes back; screens keep their state in its nested object "dataCache".
//
//   auto data = ViewData::create({{"viewTitle", "Help"}});
//   data->ensureDataCache()->setValue("page", 2);
class ViewData {
 public:
  using Ptr = std::shared_ptr<ViewData>;
  static Ptr create(const QVariantMap& values = {});
  explicit ViewData(const QVariantMap& values = {}) : m_values(values) {}

  // Plain values.
  QVariant value(const QString& key, const QVariant& def = QVariant()) const { return m_values.value(key, def); }
  void setValue(const QString& key, const QVariant& value) { m_values.insert(key, value); }
  QVariantMap& values() { return m_values; }
  const QVariantMap& values() const { return m_values; }

  // Nested shared objects (nullptr when absent).
  Ptr object(const QString& key) const { return m_objects.value(key); }
  void setObject(const QString& key, Ptr object);
  // The nested object, made empty when absent.
  Ptr ensureObject(const QString& key);

  // Functions kept in the data (e.g. a tap handler handed to the screen).
  std::function<void()> function(const QString& key) const { return m_functions.value(key); }
  void setFunction(const QString& key, std::function<void()> fn);

  // The screen's own state across visits.
  Ptr dataCache() const { return object(QStringLiteral("dataCache")); }
  Ptr ensureDataCache() { return ensureObject(QStringLiteral("dataCache")); }
  void clearDataCache() { remove(QStringLiteral("dataCache")); }

  // Whether the key holds a value, an object or a function.
  bool contains(const QString& key) const;
  void remove(const QString& key);
  QStringList keys() const;
  bool isEmpty() const { return keys().isEmpty(); }

 private:
  QVariantMap m_values;
  QHash<QString, Ptr> m_objects;
  QHash<QString, std::function<void()>> m_functions;
};

using ViewDataPtr = ViewData::Ptr;
