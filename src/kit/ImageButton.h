#pragma once

#include <QPointer>
#include <QString>

#include "framework/Component.h"

// A button drawn as one of its faces: up (also the disabled face), over and
// down, each a display object made from an embedded picture (an SVG or a
// bitmap resource, DisplayUtils::toDisplayObject). The faces come from the
// properties upIcon, overIcon, downIcon (an empty value is ignored) or from
// the styles of the same names, which replace them whenever all styles are
// applied anew (at creation and when the style name changes).
// Pointer over: over face, hand cursor; out: up face, arrow; pressed: down
// face; release changes nothing; setting enabled: over or up, or disabled.
// Each face shown makes the button's minimum size the face's size; clicks
// are the widget's own (clicked()).
class ImageButton : public Component {
  Q_OBJECT
 public:
  enum class Face { None, Up, Over, Down, Disabled };
  explicit ImageButton(QWidget* parent = nullptr);

  void setUpIcon(const QString& asset);
  void setOverIcon(const QString& asset);
  void setDownIcon(const QString& asset);

  // The face object drawn now (nullptr when the face has no picture).
  QWidget* currentFace() const { return m_current; }
  Face face() const { return m_face; }
  bool isPointerOver() const { return m_pointerOver; }
  QWidget* faceObject(Face face) const;

 signals:
  void clicked();

 protected:
  void childrenCreated() override;
  void styleChanged(const QString& key) override;
  void changeEvent(QEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void stylesChanged();
  void showFace(Face face);
  void replaceFace(QPointer<QWidget>& slot, const QString& asset);

  QPointer<QWidget> m_up;
  QPointer<QWidget> m_over;
  QPointer<QWidget> m_down;
  QPointer<QWidget> m_current;
  Face m_face = Face::None;
  bool m_pointerOver = false;
  bool m_pressed = false;
};
