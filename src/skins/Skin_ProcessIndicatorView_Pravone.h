#pragma once

#include "framework/Skin.h"

class FilledRect;
class IconLabel;

// The product busy overlay: the group background holding a rectangle filled
// with bgColor, then the loader, a plain IconLabel that turns its own
// loadingIcon. The overlay's backgroundColor (set and not 0) and
// backgroundAlpha (other than 1) apply to bgColor.
class Skin_ProcessIndicatorView_Pravone : public Skin {
  Q_OBJECT
 public:
  explicit Skin_ProcessIndicatorView_Pravone(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  FilledRect* bgColor() const { return m_fill; }
  IconLabel* loader() const { return m_loader; }

 protected:
  void createChildren() override;
  void childrenCreated() override;

 private:
  FilledRect* m_fill = nullptr;
  IconLabel* m_loader = nullptr;
};
