#pragma once

#include <QString>

#include "framework/ButtonBarSkin.h"

// A button bar skin whose three button factories (firstButton, middleButton,
// lastButton) make ButtonBarButtons wearing the skin classes given.
class SkinnedButtonsBarSkin : public ButtonBarSkin {
  Q_OBJECT
 public:
  SkinnedButtonsBarSkin(const QString& firstSkin, const QString& middleSkin, const QString& lastSkin,
                        QWidget* parent = nullptr);

 protected:
  void createChildren() override;

 private:
  QString m_firstSkin;
  QString m_middleSkin;
  QString m_lastSkin;
};
