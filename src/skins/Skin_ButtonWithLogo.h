#pragma once

#include <QPointer>

#include "skins/Skin_VectorIconButton.h"

// The icon button with a logo to the right of its icon. Styles beside the
// icon button's: logo (an SVG), logoHeight, logoRatio (logo width =
// round(logoRatio x logoHeight)) and gap (between icon and logo); each
// counts as 0 when missing, so a button without them is the icon button.
// Width: the icon button's + logo width + gap; height: the icon button's +
// logoHeight. The icon moves down by round((logoHeight - icon height) / 2);
// the logo stands at (left padding + icon width + gap, top padding).
class Skin_ButtonWithLogo : public Skin_VectorIconButton {
  Q_OBJECT
 public:
  explicit Skin_ButtonWithLogo(QWidget* parent = nullptr);
  VectorIcon* logoDisplay() const { return m_logo; }
  QSize logoSize() const { return m_logoSize; }
  int gap() const { return m_gap; }

 protected:
  void createChildren() override;
  void applySize() override;
  void layoutContents(int width, int height) override;

 private:
  QPointer<VectorIcon> m_logo;
  QSize m_logoSize{0, 0};
  int m_gap = 0;
};
