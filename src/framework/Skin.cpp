/*
 * Holds the state asked for by the host until a commit pass applies it, and finds parts by name.
 */
#include "framework/Skin.h"

Skin::Skin(QWidget* parent) : Component(parent) {}

StyleReader Skin::hostStyles() const {
  return StyleReader(m_host ? static_cast<const QObject*>(m_host.data()) : this);
}

void Skin::setCurrentState(const QString& state) {
  // A repeated state is skipped only when it has already been applied; one still pending goes on
  // to validateNow().
  if (state == m_state && !m_stateDirty) return;
  m_state = state;
  m_stateDirty = true;
  invalidateProperties();
  if (isInitialized()) validateNow();  // the state applies at once, as the host asked
}

void Skin::commitProperties() {
  Component::commitProperties();
  if (m_stateDirty) {
    // Cleared first, so a state set from within commitCurrentState() stays marked for another
    // pass.
    m_stateDirty = false;
    commitCurrentState();
    invalidateDisplayList();
  }
}

void Skin::addPart(const QString& name, QObject* part) { m_parts.insert(name, part); }

void Skin::addPartFactory(const QString& name, std::function<QObject*()> factory) {
  m_factories.insert(name, std::move(factory));
}

QObject* Skin::findPart(const QString& name) const {
  const auto it = m_parts.constFind(name);
  if (it != m_parts.cend() && it.value()) return it.value();
  return findChild<QObject*>(name);
}
