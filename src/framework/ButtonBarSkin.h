#pragma once

#include <QPointer>

#include "framework/Skin.h"

class QBoxLayout;

// The plain skin of ButtonBar: a data group that lines the buttons up
// horizontally without gaps (style gap of the bar), and the three button
// factories making ButtonBarButtons in their default skin. "disabled" draws
// the bar at alpha 0.5.
class ButtonBarSkin : public Skin {
  Q_OBJECT
 public:
  explicit ButtonBarSkin(QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;
  QWidget* dataGroup() const { return m_dataGroup; }

 protected:
  void createChildren() override;
  void measure() override;
  void updateDisplayList(int width, int height) override;
  void commitCurrentState() override;
  // The group's layout; horizontal here.
  virtual QBoxLayout* makeGroupLayout(QWidget* group);

 private:
  QPointer<QWidget> m_dataGroup;
};
