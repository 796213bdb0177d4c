#pragma once

#include <QPointer>
#include <QString>

#include "framework/Scheduler.h"
#include "framework/Skin.h"  // also brings SkinnableComponent
#include "kit/ILoader.h"

class QLabel;
class VectorIcon;

// A label of an icon and a text that spins its icon while something loads.
//
// Skin parts: contentHolder (QWidget, required; the icon element always goes
// first in it), labelDisplay (QLabel, optional), iconBitmap (factory of a
// bitmap image, optional), iconInstance (factory of a vector element,
// optional).
// Styles: skinClass (default Skin_IconLabel), defaultIcon, loadingIcon,
// iconWidth, iconHeight, animationDuration (ms per turn; unset or 0: 1500).
//
// An icon value is an icon resource path: an SVG (a vector icon, made as a new
// element) or a bitmap (png, jpg: made by the iconBitmap factory).
class IconLabel : public SkinnableComponent, public ILoader {
  Q_OBJECT
 public:
  static constexpr int kDefaultAnimationDuration = 1500;
  // Time between two steps of the rotation.
  static constexpr int kRotationStepMs = 20;

  explicit IconLabel(QWidget* parent = nullptr);
  ~IconLabel() override;

  using QWidget::show;
  void show(const QString& message, bool animate = false) override;
  void hide() override;

  QString text() const;
  void setText(const QString& text);

  // The current icon value ("" before one is set) and the element showing it.
  QString icon() const { return m_icon; }
  QWidget* iconElement() const { return m_iconElement; }
  virtual bool isAnimating() const { return m_rotation != 0; }
  // The icon element's rotation in degrees (0 when there is no element).
  double iconRotation() const;

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("Skin_IconLabel"); }
  void childrenCreated() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

  // Sets the icon (nothing when empty or equal to the current one).
  void setIcon(const QString& value);
  virtual void startAnimation();
  void contentChanged();
  virtual void stopAnimation();

  QPointer<QWidget> m_contentHolder;
  QPointer<QLabel> m_labelDisplay;

 private:
  void removeIconElement();
  void stepRotation();

  QString m_icon;
  QPointer<QWidget> m_iconElement;
  Scheduler::TimerId m_rotation = 0;
  qint64 m_rotationStart = 0;
  int m_rotationDuration = kDefaultAnimationDuration;
};
