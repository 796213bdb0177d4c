#pragma once

#include "skins/Skin_CustomAlert.h"

// The product look of the option picker (the cast device picker): the
// product alert (a dim rectangle, then "contentWrapper" with the title, the
// message and the options' "buttonWrapper", the same width rule below 700)
// plus the spinning "messageIconLabel" under the message and the
// "cancelButton" under the options. It does not size itself (its user gives
// the host the whole application).
class Skin_OnLoadMultipleOptionsAlert : public Skin_CustomAlert {
  Q_OBJECT
 public:
  static inline const QString CANCEL_LABEL = QStringLiteral("Cancel");
  static constexpr int kBoxWidth = 380;

  explicit Skin_OnLoadMultipleOptionsAlert(QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  void childrenCreated() override;
};
