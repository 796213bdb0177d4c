#pragma once

#include <QHash>
#include <QPointer>

#include <functional>

#include "framework/Component.h"

#include "framework/SkinnableComponent.h"

// A skin: the look of one host type. It creates the parts its host declares
// (in createChildren) and registers them with addPart (or names a child with
// the part's objectName), applies the host's skin state in commitCurrentState,
// lays its parts out in updateDisplayList and draws. The host attaches it as a
// child that fills the host.
class Skin : public Component {
  Q_OBJECT
 public:
  explicit Skin(QWidget* parent = nullptr);

  // The component this skin is attached to (nullptr while detached).
  SkinnableComponent* hostComponent() const { return m_host; }
  template <typename T>
  T* host() const { return qobject_cast<T*>(m_host.data()); }
  // The host's styles (the skin's own while detached): skins read sizes,
  // colours and icons of their host, e.g. hostStyles().integer("gap", 10).
  StyleReader hostStyles() const;
  // The one host type this skin serves (nullptr: any). Checked on attach.
  virtual const QMetaObject* hostType() const { return nullptr; }

  // The skin state: the host sets it; the skin applies it in commitCurrentState.
  QString currentState() const { return m_state; }
  void setCurrentState(const QString& state);
  // The states this skin defines (empty: it accepts any).
  virtual QStringList states() const { return {}; }

  // Parts: a static part instance, or a factory for a dynamic part.
  void addPart(const QString& name, QObject* part);
  void addPartFactory(const QString& name, std::function<QObject*()> factory);
  // The registered part, else a descendant whose objectName is name.
  QObject* findPart(const QString& name) const;
  std::function<QObject*()> partFactory(const QString& name) const { return m_factories.value(name); }

 protected:
  // Applies currentState(); called on each change of state (and once on attach).
  virtual void commitCurrentState() {}
  // A style of the host changed (an override, or its style name: "styleName").
  virtual void hostStyleChanged(const QString& key) {}
  void commitProperties() override;

 private:
  friend class SkinnableComponent;
  QPointer<SkinnableComponent> m_host;
  QString m_state;
  bool m_stateDirty = false;
  QHash<QString, QPointer<QObject>> m_parts;
  QHash<QString, std::function<QObject*()>> m_factories;
};
