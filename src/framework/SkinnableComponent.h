#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include "framework/Component.h"
#include "framework/SkinPart.h"

class Skin;

// A component whose look is a Skin with named parts.
//
//  - Declare parts in the constructor: declareSkinPart("titleDisplay", true,
//    &QLabel::staticMetaObject); declareDynamicSkinPart("button", ...).
//  - A change of the component's own styles reaches its skin
//    (Skin::hostStyleChanged).
//  - The skin comes from the style "skinClass" (a class registered with
//    SkinRegistry), attached in createChildren. A component that has a default
//    skin returns its class name from defaultSkinClass(); it is used only when
//    no "skinClass" style is set. attachSkin() attaches one directly.
//  - A skin lacking a required part is rejected (skinError() names the part,
//    skinRejected is emitted, the skin is deleted, the old skin stays); a
//    missing optional part is left alone (part() gives nullptr).
//  - partAdded/partRemoved run for each part as the skin comes and goes.
//  - The skin state: getCurrentSkinState() derives it; invalidateSkinState()
//    has it applied to the skin (setCurrentState) in the next commit pass.
class SkinnableComponent : public Component {
  Q_OBJECT
 public:
  explicit SkinnableComponent(QWidget* parent = nullptr);
  ~SkinnableComponent() override;

  Skin* skin() const;
  // Attaches a skin (taking ownership). False when rejected (see skinError()).
  bool attachSkin(Skin* skin);
  // Removes and deletes the skin (partRemoved for each part).
  void detachSkin();
  // Why the last attach failed ("" after a successful one).
  QString skinError() const { return m_skinError; }

  QList<SkinPart> skinParts() const { return m_declared; }
  // The instance of a static part (nullptr when the skin lacks it).
  QObject* skinPart(const QString& name) const { return m_parts.value(name); }
  template <typename T>
  T* part(const QString& name) const { return qobject_cast<T*>(skinPart(name)); }

  // Dynamic parts: a new instance from the skin's factory (partAdded runs), or nullptr.
  QObject* createDynamicPartInstance(const QString& name);
  // Removes an instance made by createDynamicPartInstance (partRemoved runs) and deletes it.
  void removeDynamicPartInstance(const QString& name, QObject* instance);

  // The state the skin should show; the default is "" (no states).
  virtual QString getCurrentSkinState() const { return QString(); }
  void invalidateSkinState();

 signals:
  void skinAttached();
  void skinRejected(const QString& error);

 protected:
  void declareSkinPart(const QString& name, bool required, const QMetaObject* type = nullptr);
  // A required dynamic part: every skin must supply its factory.
  void declareDynamicSkinPart(const QString& name, const QMetaObject* type = nullptr, bool required = false);
  virtual void partAdded(const QString& name, QObject* instance) {}
  virtual void partRemoved(const QString& name, QObject* instance) {}
  // The class name of the default skin ("" when the component has none).
  virtual QString defaultSkinClass() const { return QString(); }

  void createChildren() override;
  void commitProperties() override;
  void measure() override;
  void updateDisplayList(int width, int height) override;
  void styleChanged(const QString& key) override;

 private:
  void attachFromStyle();
  void removeParts();

  QList<SkinPart> m_declared;
  QPointer<Skin> m_skin;
  QHash<QString, QPointer<QObject>> m_parts;
  QList<QPair<QString, QPointer<QObject>>> m_dynamic;
  QString m_skinError;
  QString m_attachedClass;
  bool m_skinStateInvalid = false;
  bool m_settingDefault = false;
};
