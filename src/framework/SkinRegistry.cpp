/*
 * Keeps one table of factories for the whole process and makes objects from class names.
 * contains() and create() both go through resolve(), so they accept the same spellings.
 */
#include "framework/SkinRegistry.h"

#include <QRegularExpression>

#include "framework/Skin.h"

SkinRegistry& SkinRegistry::instance() {
  static SkinRegistry registry;  // made on first use, also from static initialisers
  return registry;
}

SkinRegistry::Registrar::Registrar(const char* name, Factory factory) {
  SkinRegistry::instance().registerClass(QString::fromLatin1(name), std::move(factory));
}

// Registering a name again replaces its earlier factory.
void SkinRegistry::registerClass(const QString& name, Factory factory) { m_factories.insert(name, std::move(factory)); }

QString SkinRegistry::resolve(const QString& name) const {
  const QString n = name.trimmed();
  if (m_factories.contains(n)) return n;
  // A run of separators counts as one, so "ui::Skin_A" splits into "ui" and "Skin_A", and the last
  // segment is looked up.
  static const QRegularExpression sep(QStringLiteral("[/.:]+"));
  const QString last = n.section(sep, -1);
  return m_factories.contains(last) ? last : QString();
}

bool SkinRegistry::contains(const QString& name) const { return !resolve(name).isEmpty(); }

QObject* SkinRegistry::create(const QString& name) const {
  const QString n = resolve(name);
  return n.isEmpty() ? nullptr : m_factories.value(n)();
}

Skin* SkinRegistry::createSkin(const QString& name) const { return create<Skin>(name); }
