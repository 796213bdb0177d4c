#pragma once

#include <QPointer>

#include "skins/ExtendedStageTextSkinBase.h"

#include "framework/VectorIcon.h"

// The skin of the single-line text input: the base skin with an optional icon
// inside the field, a configurable corner radius, and a frozen native field
// (a picture in its place) while the input's state is exactly "disabled".
//
// Styles read on the input: "icon" (an icon resource), "iconHeight",
// "iconRatio" (width / height), "iconPlacement" ("left" unless "right"),
// "layoutCornerRadius" (a number of 0 or more replaces the corner ellipse);
// on the skin "iconGap" and the paddings.
class Skin_MobileStageTextInput : public ExtendedStageTextSkinBase {
  Q_OBJECT

 public:
  explicit Skin_MobileStageTextInput(QWidget* parent = nullptr);

  VectorIcon* iconInstance() const { return m_iconInstance; }
  double iconWidth() const { return m_iconWidth; }
  double iconHeight() const { return m_iconHeight; }
  QString iconPlacement() const { return m_iconPlacement; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  void updateDisplayList(int width, int height) override;

 private:
  QPointer<VectorIcon> m_iconInstance;
  double m_iconWidth = 0;
  double m_iconHeight = 0;
  QString m_iconPlacement = QStringLiteral("left");
};
