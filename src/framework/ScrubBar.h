#pragma once

#include <QPointer>

#include <functional>

#include "framework/Range.h"

// A horizontal slider that also shows a played area and a loaded range: the
// seek and volume bars of the player. Its skin supplies the parts track and
// thumb (required), playedArea and loadedRangeArea (optional groups) and the
// dynamic part dataTip (a widget with a QLabel "labelDisplay", shown above
// the thumb while the thumb is dragged). The skin tells how far above the
// slider the tip sits through its "dataTipOffset" property.
//
// The pointer: pressing the thumb emits thumbPress(); dragging it moves the
// value (thumbDrag(), change()); letting go emits thumbRelease(). A press on
// the track moves the value there (change()) without a thumb press or
// release. change() follows the viewer's changes only; valueCommit() every
// change of value.
class ScrubBar : public Range {
  Q_OBJECT
 public:
  explicit ScrubBar(QWidget* parent = nullptr);

  // The loaded range, as values between minimum and maximum.
  double loadedRangeStart() const { return m_loadedStart; }
  double loadedRangeEnd() const { return m_loadedEnd; }
  void setLoadedRange(double start, double end);

  // The text of the data tip for a value (the value itself when unset).
  void setDataTipFormatFunction(std::function<QString(double)> format);
  QString dataTipText() const;
  QWidget* dataTip() const { return m_dataTip; }
  bool isThumbHeld() const { return m_dragging; }

  // The value at an x in the slider's coordinates.
  double valueAt(int x) const;
  // Where the thumb stands for the current value.
  QRect thumbRect() const;

  // Pointer actions as the viewer makes them (the mouse handlers use them).
  void pressThumb();
  void dragThumbTo(int x);
  void releaseThumb();
  void pressTrack(int x);

 signals:
  void change();
  void thumbPress();
  void thumbDrag();
  void thumbRelease();

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void updateDisplayList(int width, int height) override;
  QString getCurrentSkinState() const override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void showDataTip(bool on);
  void placeDataTip();
  void placeParts();
  int trackWidth() const;

  QPointer<QWidget> m_dataTip;
  std::function<QString(double)> m_format;
  double m_loadedStart = 0;
  double m_loadedEnd = 0;
  bool m_dragging = false;
  int m_grabOffset = 0;
};
