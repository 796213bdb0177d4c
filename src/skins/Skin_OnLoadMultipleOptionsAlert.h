#pragma once

#include "framework/Skin.h"

class QFrame;
class QGraphicsDropShadowEffect;

// The product look of the option picker (the cast device picker): a dim
// rectangle, then "contentWrapper", a centred box with the title, the message,
// the spinning "messageIconLabel", the options' "buttonWrapper" and the
// "cancelButton". It does not size itself (its user gives the host the whole
// application). On an application narrower than 700 the box is at most the
// width minus 40.
class Skin_OnLoadMultipleOptionsAlert : public Skin {
  Q_OBJECT
 public:
  static inline const QString CANCEL_LABEL = QStringLiteral("Cancel");
  static constexpr int kBoxWidth = 380;

  explicit Skin_OnLoadMultipleOptionsAlert(QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;
  QFrame* contentWrapper() const { return contentWrapper_; }

 protected:
  void createChildren() override;
  void childrenCreated() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QFrame* contentWrapper_ = nullptr;
  QGraphicsDropShadowEffect* glowShadow_ = nullptr;
};
