#pragma once

#include "framework/FormItem.h"

// A form item whose error text is limited to the width of its style
// errorTextMaxWidth when that is a positive number.
class Mobile_FormItem : public FormItem {
  Q_OBJECT
 public:
  explicit Mobile_FormItem(QWidget* parent = nullptr) : FormItem(parent) {}

 protected:
  void partAdded(const QString& name, QObject* instance) override;
};
