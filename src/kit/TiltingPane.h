#pragma once

#include <QImage>
#include <QPointer>
#include <QPolygonF>
#include <QSizeF>
#include <QTransform>

#include "framework/Component.h"

// One component shown as if turned about its vertical axis by `angle`
// degrees, with an optional mirrored reflection under it and an optional
// border: the building block of a carousel of tilted panes.
//
// With t = sqrt(|actual angle| / 90): horizontal scale 1 - t; vertical shear
// (y change per unit of x) -0.15 t for an angle of 0 or more, +0.15 t for a
// negative one; e = content width / 2 x shear. The content is drawn from a
// picture of itself (the content widget stays hidden) through the transform
// (scale, shear, x0 = W/2 - cw/2 x scale, -e), clipped to the frame; the
// border strokes the frame. The frame's corners: angle >= 0: (x0, -e),
// (x0, ch - e), (x1, ch + e), (x1, -3e); negative: (x0, 3e), (x0, ch - e),
// (x1, ch + e), (x1, e), with x1 = x0 + cw x scale.
//
// Styles read at creation: reflectionEnable (the reflection is drawn only when
// true), reflectionAlpha (0.3 when unset). Read at each drawing: borderColor,
// borderThickness, borderAlpha (1 when unset or negative).
//
// The reflection is the lower 40 % of the content's picture fading in
// toward the bottom, mirrored under the content; it is made anew after the
// content is replaced or reports an update (a resize, a child added or
// removed, a change of style, font or layout, or contentUpdated(), which a
// content calls when it draws anew by itself).
class TiltingPane : public Component {
  Q_OBJECT
 public:
  static constexpr double PERSPECTIVE = 0.15;
  static constexpr double REFLECTION_FALLOFF = 0.4;
  static constexpr double DEFAULT_REFLECTION_ALPHA = 0.3;

  struct Geometry {
    double t = 0;
    double scale = 1;
    double shear = 0;
    double e = 0;
    double x0 = 0;
    double x1 = 0;
    QTransform content;
    QTransform reflection;
    QPolygonF frame;
  };
  // The drawing of content of the size at the angle, in a pane `paneWidth` wide.
  static Geometry geometryFor(double angle, double paneWidth, const QSizeF& content);
  // The reflection of a picture of the content (before its own alpha).
  static QImage buildReflection(const QImage& content);

  explicit TiltingPane(QWidget* parent = nullptr);

  QWidget* content() const { return m_content; }
  // Replaces the content (the previous one is removed and no longer watched).
  void setContent(QWidget* content);

  // The actual angle.
  double angle() const { return m_actualAngle; }
  // Both the explicit angle (the measured width) and the actual one (the drawing).
  void setAngle(double degrees);
  // The actual angle alone: an animation turns the pane without resizing it.
  void setActualAngle(double degrees);
  double explicitAngle() const { return m_explicitAngle; }

  // content width x (1 - sqrt(|angle| / 90)).
  double widthForAngle(double degrees) const;

  bool reflectionEnabled() const { return m_reflectionEnabled; }
  double reflectionAlpha() const { return m_reflectionAlpha; }
  // The reflection bitmap while one is built.
  bool hasReflection() const { return !m_reflection.isNull(); }
  QImage reflection() const { return m_reflection; }
  Geometry currentGeometry() const;

  // The content reports that it changed: its picture and reflection are made anew.
  void contentUpdated();

 protected:
  void createChildren() override;
  void measure() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updatePicture();

  QPointer<QWidget> m_content;
  double m_explicitAngle = 0;
  double m_actualAngle = 0;
  bool m_reflectionEnabled = false;
  double m_reflectionAlpha = DEFAULT_REFLECTION_ALPHA;
  QImage m_picture;
  QImage m_reflection;
  bool m_renderingPicture = false;
  bool m_pictureDirty = false;
};
