#include "framework/ViewData.h"

ViewData::Ptr ViewData::create(const QVariantMap& values) { return std::make_shared<ViewData>(values); }

void ViewData::setObject(const QString& key, Ptr object) {
  if (object) m_objects.insert(key, std::move(object));
  else m_objects.remove(key);
}

ViewData::Ptr ViewData::ensureObject(const QString& key) {
  Ptr& o = m_objects[key];
  if (!o) o = create();
  return o;
}

void ViewData::setFunction(const QString& key, std::function<void()> fn) {
  if (fn) m_functions.insert(key, std::move(fn));
  else m_functions.remove(key);
}

bool ViewData::contains(const QString& key) const {
  return m_values.contains(key) || m_objects.contains(key) || m_functions.contains(key);
}

void ViewData::remove(const QString& key) {
  m_values.remove(key);
  m_objects.remove(key);
  m_functions.remove(key);
}

QStringList ViewData::keys() const {
  QStringList k = m_values.keys();
  for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) k << it.key();
  for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) k << it.key();
  k.removeDuplicates();
  k.sort();
  return k;
}
