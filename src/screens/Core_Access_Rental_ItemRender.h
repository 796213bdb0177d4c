#pragma once

#include <QPointer>

#include "screens/Core_Access_RenderWithIcon_ItemRender.h"

#include <QLabel>

// A rental of My Rentals: the poster with the play icon and the cast badge,
// and under it, rentalLabelGap below (style, 0 when unset), the remaining
// rental time ("Expired" for a rental whose time is up), as wide as the
// poster. A tap plays a rental with time left ("playVideoAccessEvent"),
// refuses an expired one with "Your selected movie's rental period was
// expired.", and does nothing for an item without a remaining time.
class Core_Access_Rental_ItemRender : public Core_Access_RenderWithIcon_ItemRender {
  Q_OBJECT
 public:
  explicit Core_Access_Rental_ItemRender(QWidget* parent = nullptr);

  QLabel* labelDisplay() const { return m_label; }

 protected:
  void createChildren() override;
  void setModelData(const QVariant& item) override;
  void setSizeOfRender() override;
  void layoutTile() override;
  void onRenderItemClickEvent() override;

 private:
  int labelHeight() const;

  QPointer<QLabel> m_label;
};
