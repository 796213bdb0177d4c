#pragma once

#include "framework/ListSkin.h"

class IconLabel;

// The catalogue list's own skin: at least 112 wide; the scroller around the
// data group, then the message label centred over the list (drawn above the
// items); the drop indicator is a factory of a 3 x 3 group holding one
// rectangle. States "normal" and "disabled" (the whole skin at alpha 0.5).
class Skin_DynamicContentList : public ListSkin {
  Q_OBJECT
 public:
  // The least height of the message label's band.
  static constexpr int kLabelHeight = 40;
  explicit Skin_DynamicContentList(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override { return {QStringLiteral("normal"), QStringLiteral("disabled")}; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  void updateDisplayList(int width, int height) override;
  // The message label, created and registered as the part "iconLabel".
  void buildIconLabel();
  // The drop indicator factory.
  void buildDropIndicator();
  // The height the scroller gets (the whole skin unless a subclass keeps room).
  virtual int scrollerHeight(int height) const { return height; }
  IconLabel* m_iconLabel = nullptr;
};
