#pragma once

#include <QColor>
#include <QSize>

#include "framework/Skin.h"

class FilledRect;
class ScrubBarButton;

// The base of the scrub bar skins: the track first, the loaded range and
// the played area above it, the thumb last, and the data tip's factory (a
// rectangle under a labelDisplay, at least tipMinimum, tipOffset above the
// slider); states normal and disabled (the disabled alpha: the host's
// "disabledAlpha", else the form's); at least 60 x 10.
class ScrubBarSkin : public Skin {
  Q_OBJECT
  Q_PROPERTY(int dataTipOffset READ dataTipOffset)
 public:
  struct Form {
    QString trackSkin;
    QString thumbSkin;
    QSize tipMinimum;
    int tipOffset = 34;
    double disabledAlpha = 0.5;
    QColor playedColor;
    QColor loadedColor;
  };
  explicit ScrubBarSkin(Form form, QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QStringList states() const override;
  int dataTipOffset() const { return m_form.tipOffset; }
  const Form& form() const { return m_form; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;

 private:
  Form m_form;
};
