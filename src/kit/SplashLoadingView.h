#pragma once

#include <QPointer>

#include "framework/Skin.h"  // also brings SkinnableComponent

class IconLabel;
class VectorIcon;

// The start-up splash, shown as a popup from the first frame after the
// application is complete until its menu, navigator and first screen stand.
// It has no skin of its own: the style sheet gives it one.
//
// Skin parts: loadingIcon (IconLabel, required), backgroundImage (a bitmap
// image, VectorIcon, optional).
// Styles: loadingMessage (the text under the spinning icon),
// splashImageMobile and splashImageTablet (the picture on a phone and on a
// tablet).
class SplashLoadingView : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit SplashLoadingView(QWidget* parent = nullptr);

  IconLabel* loadingIcon() const { return m_loadingIcon; }
  VectorIcon* backgroundImage() const { return m_backgroundImage; }

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  QPointer<IconLabel> m_loadingIcon;
  QPointer<VectorIcon> m_backgroundImage;
};
