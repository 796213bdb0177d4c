#pragma once

#include "framework/Skin.h"

// The product skin of a row form item: the form-item layout of four columns
// (labelCol, sequenceCol, contentCol, helpCol) in one row (row1), holding the
// label and the content group side by side. No background, indicator or
// error text. The six form-item states; the disabled ones at alpha 0.5.
class Skin_HorizontalFormItem : public Skin {
  Q_OBJECT
 public:
  explicit Skin_HorizontalFormItem(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override;

 protected:
  void createChildren() override;
  void commitCurrentState() override;
};
