#pragma once

#include "skins/Skin_MenuContainerBase.h"

class FilledRect;
class QGraphicsDropShadowEffect;
class QVBoxLayout;

// The tablet drop-down (FlexibleSubMenuItemPopup), at least 80 x 40: a
// background rectangle, "contentGroup", a line along the top and a small
// pointer path; the glow "shadow" lies around the background.
class Skin_FlexibleSubMenuItemPopup : public Skin {
  Q_OBJECT
 public:
  explicit Skin_FlexibleSubMenuItemPopup(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override { return {QStringLiteral("disabled"), QStringLiteral("normal")}; }
  QSize sizeHint() const override;
  QWidget* contentGroup() const { return m_contentGroup; }
  QGraphicsDropShadowEffect* shadow() const { return m_shadow; }

 protected:
  void createChildren() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_contentGroup = nullptr;
  QGraphicsDropShadowEffect* m_shadow = nullptr;
};
