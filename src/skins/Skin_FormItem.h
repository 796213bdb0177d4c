#pragma once

#include <QPointer>

#include "framework/Skin.h"

class QLabel;
class QHBoxLayout;
#include "framework/VectorIcon.h"

// The product skin of a stacked form item: a background rectangle (shown only
// when the host's style backgroundColor is set, filled with it at
// backgroundAlpha), then the label, the content group and a row that, in the
// required and error states, begins with the indicator image, followed in the
// error states by the error text. The indicator is made the first time a
// state needs it and kept; its picture is errorIndicatorSource in the error
// states and requiredIndicatorSource in "required" and "requiredAndDisabled",
// each only when set (else it keeps the picture it had). The disabled states
// show the skin at alpha 0.5.
class Skin_FormItem : public Skin {
  Q_OBJECT
 public:
  explicit Skin_FormItem(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override;

  QWidget* background() const { return m_background; }
  VectorIcon* indicatorDisplay() const { return m_indicator; }
  QLabel* errorTextDisplay() const { return m_error; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  void updateDisplayList(int width, int height) override;

 private:
  QWidget* m_background = nullptr;
  QLabel* m_error = nullptr;
  QHBoxLayout* m_row = nullptr;
  QPointer<VectorIcon> m_indicator;
};
