/*
 * Attaches a skin to a component, hands over its parts by name and takes them back on detach.
 * createChildren() starts the path: attachFromStyle() picks the class and has the registry make
 * it, then attachSkin() checks it, swaps it in and reports its parts through partAdded(). After
 * that, state changes wait for commitProperties(), while size and style changes are passed on to
 * the skin. Parts must be declared before a skin is attached, since m_declared drives both the
 * checks and the hand-over.
 */
#include "framework/SkinnableComponent.h"

#include "framework/Skin.h"
#include "framework/SkinRegistry.h"
#include "framework/StyleSheet.h"

SkinnableComponent::SkinnableComponent(QWidget* parent) : Component(parent) {}

Skin* SkinnableComponent::skin() const { return m_skin.data(); }

SkinnableComponent::~SkinnableComponent() {
  // Parts die with the skin; the component's hooks are not called any more.
  m_parts.clear();
  m_dynamic.clear();
}

void SkinnableComponent::declareSkinPart(const QString& name, bool required, const QMetaObject* type) {
  m_declared.append(SkinPart{name, required, type, false});
}

void SkinnableComponent::declareDynamicSkinPart(const QString& name, const QMetaObject* type, bool required) {
  m_declared.append(SkinPart{name, required, type, true});
}

// A null object never matches; a null type accepts any object.
static bool typeMatches(const QObject* o, const QMetaObject* type) {
  return o && (!type || o->metaObject()->inherits(type));
}

// The checks come first and the swap after them, so a rejection leaves the current skin and its
// parts untouched. A rejected skin is deleted here, and the caller must not use its pointer after
// false. A null skin returns false without setting an error or emitting a signal.
bool SkinnableComponent::attachSkin(Skin* skin) {
  if (!skin) return false;
  const QString skinName = QString::fromLatin1(skin->metaObject()->className());
  const QString hostName = QString::fromLatin1(metaObject()->className());
  auto reject = [&](const QString& error) {
    m_skinError = error;
    qWarning("%s", qPrintable(error));
    skin->m_host = nullptr;
    delete skin;
    emit skinRejected(error);
    return false;
  };
  if (const QMetaObject* t = skin->hostType(); t && !metaObject()->inherits(t))
    return reject(QStringLiteral("Skin %1 serves %2, not %3").arg(skinName, QString::fromLatin1(t->className()), hostName));

  // The host is set before initialize(), so the skin can read its host's styles while creating
  // parts. The part check has to follow, as the parts don't exist earlier.
  skin->m_host = this;
  skin->setParent(this);  // styles of the skin resolve through its host
  skin->initialize();     // the skin creates its parts

  for (const SkinPart& p : std::as_const(m_declared)) {
    if (!p.required) continue;
    // A dynamic part has no instance yet, so only the presence of its factory can be checked.
    const bool present = p.dynamic ? bool(skin->partFactory(p.name)) : typeMatches(skin->findPart(p.name), p.type);
    if (!present)
      return reject(QStringLiteral("Skin %1 lacks the required skin part \"%2\" of %3").arg(skinName, p.name, hostName));
  }

  if (m_skin) detachSkin();
  m_skinError.clear();
  m_skin = skin;
  for (const SkinPart& p : std::as_const(m_declared)) {
    if (p.dynamic) continue;
    QObject* o = skin->findPart(p.name);
    if (!o) continue;
    // Required parts have passed this test above, so this concerns optional ones.
    if (!typeMatches(o, p.type)) {
      qWarning("Skin %s: part \"%s\" is not a %s; left alone", qPrintable(skinName), qPrintable(p.name),
               p.type->className());
      continue;
    }
    // Entered before the hook runs, so partAdded() can already fetch this part, and those before
    // it, with part().
    m_parts.insert(p.name, o);
    partAdded(p.name, o);
  }
  skin->setGeometry(rect());
  skin->show();
  // Keeps the skin beneath the component's other child widgets.
  skin->lower();
  skin->setCurrentState(getCurrentSkinState());
  invalidateSize();
  invalidateDisplayList();
  emit skinAttached();
  return true;
}

void SkinnableComponent::removeParts() {
  for (auto& d : m_dynamic)
    if (d.second) partRemoved(d.first, d.second);
  m_dynamic.clear();
  // The hooks work from a copy: while partRemoved() runs for a static part, part() already returns
  // nullptr, so an override must use the instance it is given.
  const auto parts = m_parts;
  m_parts.clear();
  for (const SkinPart& p : std::as_const(m_declared)) {
    QObject* o = parts.value(p.name);
    if (o) partRemoved(p.name, o);
  }
}

void SkinnableComponent::detachSkin() {
  if (!m_skin) return;
  // The hooks need live parts, so they run before the skin is deleted. m_skin is cleared ahead of
  // the delete, and skin() returns nullptr from then on.
  removeParts();
  Skin* old = m_skin;
  m_skin = nullptr;
  m_attachedClass.clear();
  old->m_host = nullptr;
  old->hide();
  delete old;
}

QObject* SkinnableComponent::createDynamicPartInstance(const QString& name) {
  if (!m_skin) return nullptr;
  const auto factory = m_skin->partFactory(name);
  if (!factory) return nullptr;
  QObject* o = factory();
  if (!o) return nullptr;
  // Recorded so that removeParts() can report it if the skin goes first. Parenting and showing the
  // instance is left to the caller, as ScrubBar::showDataTip() does.
  m_dynamic.append({name, o});
  partAdded(name, o);
  return o;
}

void SkinnableComponent::removeDynamicPartInstance(const QString& name, QObject* instance) {
  for (int i = 0; i < m_dynamic.size(); ++i) {
    // Name and instance must both match a recorded entry; anything else is ignored and not
    // deleted.
    if (m_dynamic[i].second == instance && m_dynamic[i].first == name) {
      m_dynamic.removeAt(i);
      partRemoved(name, instance);
      delete instance;
      return;
    }
  }
}

// Several calls before the next commit pass lead to a single state update there.
void SkinnableComponent::invalidateSkinState() {
  m_skinStateInvalid = true;
  invalidateProperties();
}

void SkinnableComponent::createChildren() {
  Component::createChildren();
  attachFromStyle();
}

void SkinnableComponent::attachFromStyle() {
  if (!styles().has(QStringLiteral("skinClass")) && !defaultSkinClass().isEmpty()) {
    // The flag stops styleChanged() from entering attachFromStyle() again while the default is
    // being written.
    m_settingDefault = true;
    setStyle(QStringLiteral("skinClass"), defaultSkinClass());
    m_settingDefault = false;
  }
  const QString cls = styles().className(QStringLiteral("skinClass"));
  // An empty class name leaves the current skin in place, and the class already attached is not
  // built a second time.
  if (cls.isEmpty() || cls == m_attachedClass) return;
  Skin* skin = SkinRegistry::instance().createSkin(cls);
  if (!skin) {
    m_skinError = QStringLiteral("Unknown skin class \"%1\" for %2").arg(cls, QString::fromLatin1(metaObject()->className()));
    qWarning("%s", qPrintable(m_skinError));
    emit skinRejected(m_skinError);
    return;
  }
  // Recorded after the call, because attachSkin() may run detachSkin(), which clears
  // m_attachedClass.
  if (attachSkin(skin)) m_attachedClass = cls;
}

void SkinnableComponent::commitProperties() {
  Component::commitProperties();
  if (m_skinStateInvalid) {
    m_skinStateInvalid = false;
    if (m_skin) m_skin->setCurrentState(getCurrentSkinState());
  }
}

void SkinnableComponent::measure() {
  Component::measure();
  if (m_skin) setMeasuredSize(m_skin->sizeHint());
}

void SkinnableComponent::updateDisplayList(int width, int height) {
  Component::updateDisplayList(width, height);
  if (m_skin) m_skin->setGeometry(0, 0, width, height);
}

void SkinnableComponent::styleChanged(const QString& key) {
  Component::styleChanged(key);
  if (m_skin) {  // skins read their host's styles
    m_skin->invalidateSize();
    m_skin->invalidateDisplayList();
    m_skin->hostStyleChanged(key);
  }
  // Before initialisation the style is only stored; createChildren() reads it for the first
  // attach.
  if (key == QLatin1String("skinClass") && !m_settingDefault && isInitialized()) attachFromStyle();
}
