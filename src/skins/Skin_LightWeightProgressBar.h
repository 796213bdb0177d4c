#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QVariantList>

#include "framework/Skin.h"

class Range;

// The thin linear progress bar of a range (value of maximum). Read once, when
// the children are made: trackSkinClass and progressSkinClass (classes whose
// instances stand for the track and the progress, the progress above),
// borderWeight, borderColor, borderVisible (false: weight 0),
// backgroundColors and progressColors (a single colour replaces the default;
// a list of several is kept and that area gets no fill of its own).
// With b the border weight and P = value / maximum x W: the track is (0, 0,
// W, H); the progress (b, b) of (P - b) x (H - b). Without a track the skin
// fills its background; without either element and value > 0 it fills the
// progress rectangle; a shown border is stroked around the whole bar.
class Skin_LightWeightProgressBar : public Skin {
  Q_OBJECT
 public:
  explicit Skin_LightWeightProgressBar(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

  QWidget* trackElement() const { return m_track; }
  QWidget* progressElement() const { return m_progress; }
  int borderWeight() const { return m_borderWeight; }
  // The progress rectangle for a skin of w x h.
  QRect progressRect(int w, int h) const;

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* e) override;
  void onRemovedFromStage() override;

 private:
  QPointer<Range> m_range;
  QPointer<QWidget> m_track;
  QPointer<QWidget> m_progress;
  QPointer<QWidget> m_border;  // the outline, above both elements
  int m_borderWeight = 0;
  QColor m_borderColor;
  bool m_borderVisible = false;
  QColor m_backgroundColor = QColor(0x222222);
  QVariantList m_backgroundColors;
  QColor m_progressColor = QColor(0x666666);
  QVariantList m_progressColors;
  QMetaObject::Connection m_valueCommit;
};
