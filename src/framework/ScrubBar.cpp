/*
 * Converts pointer positions to values and values back to part geometry for a horizontal slider.
 * The mouse handlers call pressThumb(), dragThumbTo(), releaseThumb() and pressTrack(), which set
 * the value on Range; its valueCommit signal then runs placeParts() and moves a visible data tip.
 * Both directions of the conversion rest on trackWidth(), the distance the thumb can travel.
 * m_dragging ties the thumb calls together: a drag or release without an earlier pressThumb() does
 * nothing.
 */
#include "framework/ScrubBar.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "framework/Skin.h"

ScrubBar::ScrubBar(QWidget* parent) : Range(parent) {
  // Static parts are handed over in the order declared here, so placeParts() returns early on the
  // track and first does its work once the thumb is there too.
  declareSkinPart(QStringLiteral("track"), true);
  declareSkinPart(QStringLiteral("thumb"), true);
  declareSkinPart(QStringLiteral("playedArea"), false);
  declareSkinPart(QStringLiteral("loadedRangeArea"), false);
  declareDynamicSkinPart(QStringLiteral("dataTip"));
  connect(this, &Range::valueCommit, this, [this] {
    placeParts();
    if (m_dataTip) placeDataTip();
  });
}

void ScrubBar::setLoadedRange(double start, double end) {
  m_loadedStart = start;
  // An end before the start gives an empty range at the start: (30, 10) is kept as 30 to 30.
  m_loadedEnd = std::max(start, end);
  placeParts();
}

void ScrubBar::setDataTipFormatFunction(std::function<QString(double)> format) { m_format = std::move(format); }

QString ScrubBar::dataTipText() const { return m_format ? m_format(value()) : QString::number(value()); }

void ScrubBar::partAdded(const QString& name, QObject* instance) {
  Range::partAdded(name, instance);
  // The bar does its own hit test in mousePressEvent(), so the parts must let the mouse through;
  // otherwise they would be the ones to receive the press.
  if (name == QLatin1String("track") || name == QLatin1String("thumb"))
    if (auto* w = qobject_cast<QWidget*>(instance)) w->setAttribute(Qt::WA_TransparentForMouseEvents);
  placeParts();
}

void ScrubBar::partRemoved(const QString& name, QObject* instance) {
  Range::partRemoved(name, instance);
  // showDataTip(false) has already cleared the pointer when it gets here, so this matters when the
  // skin is detached while the tip is up.
  if (name == QLatin1String("dataTip") && instance == m_dataTip) m_dataTip = nullptr;
}

QString ScrubBar::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void ScrubBar::changeEvent(QEvent* e) {
  Range::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) invalidateSkinState();
}

// How far the thumb's left edge can move: 180 for a bar 200 wide with a thumb of 20, and 0 when
// the thumb fills the bar.
int ScrubBar::trackWidth() const {
  const auto* thumb = part<QWidget>(QStringLiteral("thumb"));
  return std::max(0, width() - (thumb ? thumb->width() : 0));
}

// Takes x as the wanted centre of the thumb, hence the half width subtracted. With a bar of 200, a
// thumb of 20 and values 0 to 100, x = 100 gives (100 - 10) / 180 = 0.5, so 50; x = 5 is clamped
// to 0. Without any travel the result is the minimum.
double ScrubBar::valueAt(int x) const {
  const auto* thumb = part<QWidget>(QStringLiteral("thumb"));
  const int half = thumb ? thumb->width() / 2 : 0;
  const int w = trackWidth();
  const double f = w > 0 ? std::clamp(double(x - half) / w, 0.0, 1.0) : 0.0;
  return minimum() + f * (maximum() - minimum());
}

QRect ScrubBar::thumbRect() const {
  const auto* thumb = part<QWidget>(QStringLiteral("thumb"));
  if (!thumb) return {};
  const double span = maximum() - minimum();
  // An empty value range puts the thumb at the left end instead of dividing by zero.
  const double f = span > 0 ? (value() - minimum()) / span : 0.0;
  const int x = int(std::lround(f * trackWidth()));
  return QRect(x, (height() - thumb->height()) / 2, thumb->width(), thumb->height());
}

void ScrubBar::updateDisplayList(int width, int height) {
  Range::updateDisplayList(width, height);
  placeParts();
}

void ScrubBar::placeParts() {
  auto* track = part<QWidget>(QStringLiteral("track"));
  auto* thumb = part<QWidget>(QStringLiteral("thumb"));
  if (!track || !thumb) return;
  // Must come before thumbRect() and trackWidth(), which read the thumb's width.
  if (thumb->size().isEmpty()) thumb->resize(thumb->sizeHint().expandedTo(QSize(10, 10)));
  // A track without a height hint gets a third of the bar's height, at least one pixel.
  const int trackH = std::max(1, track->sizeHint().height() > 0 ? track->sizeHint().height() : height() / 3);
  const int half = thumb->width() / 2;
  track->setGeometry(0, (height() - trackH) / 2, width(), trackH);
  const QRect t = thumbRect();
  thumb->setGeometry(t);
  const double span = maximum() - minimum();
  // The x of the thumb's centre for a value, so the loaded range lines up with the thumb. Clamped,
  // because setLoadedRange() accepts values outside minimum to maximum.
  auto xOf = [&](double v) {
    const double f = span > 0 ? std::clamp((v - minimum()) / span, 0.0, 1.0) : 0.0;
    return half + int(std::lround(f * trackWidth()));
  };
  if (auto* played = part<QWidget>(QStringLiteral("playedArea")))
    played->setGeometry(0, track->y(), t.center().x() + 1, trackH);
  if (auto* loaded = part<QWidget>(QStringLiteral("loadedRangeArea"))) {
    const int a = xOf(m_loadedStart), b = xOf(m_loadedEnd);
    loaded->setGeometry(a, track->y(), std::max(0, b - a), trackH);
  }
  thumb->raise();
}

void ScrubBar::showDataTip(bool on) {
  if (on && !m_dataTip) {
    m_dataTip = qobject_cast<QWidget*>(createDynamicPartInstance(QStringLiteral("dataTip")));
    if (!m_dataTip) return;
    // The tip floats above the slider, within the window.
    m_dataTip->setParent(window());
    m_dataTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dataTip->show();
  } else if (!on && m_dataTip) {
    QWidget* tip = m_dataTip;
    // Cleared before the removal, so that code reached from partRemoved() no longer finds a tip
    // that is about to be deleted.
    m_dataTip = nullptr;
    removeDynamicPartInstance(QStringLiteral("dataTip"), tip);
    return;
  }
  if (m_dataTip) placeDataTip();
}

void ScrubBar::placeDataTip() {
  // The text goes in first because the size hint measured next depends on it.
  if (auto* label = m_dataTip->findChild<QLabel*>(QStringLiteral("labelDisplay"))) label->setText(dataTipText());
  const QSize size = m_dataTip->sizeHint().expandedTo(m_dataTip->minimumSize());
  const int offset = skin() ? skin()->property("dataTipOffset").toInt() : 0;
  const QRect t = thumbRect();
  // The tip's centre sits dataTipOffset above the thumb's centre. With the thumb's centre at y =
  // 10, an offset of 30 and a tip 20 high, the top is 10 - 30 - 10 = -30. The result is mapped to
  // the window, which is the tip's parent.
  const QPoint above = mapTo(window(), QPoint(t.center().x() - size.width() / 2, t.center().y() - offset - size.height() / 2));
  m_dataTip->setGeometry(QRect(above, size));
  m_dataTip->raise();
}

void ScrubBar::pressThumb() {
  if (!isEnabled()) return;
  m_dragging = true;
  emit thumbPress();
  showDataTip(true);
}

void ScrubBar::dragThumbTo(int x) {
  if (!m_dragging) return;
  const double before = value();
  // thumbDrag() goes out for every move while the thumb is held, change() only when the value
  // differs afterwards; past either end valueAt() keeps returning the same value.
  setValue(valueAt(x));
  emit thumbDrag();
  if (value() != before) emit change();
}

void ScrubBar::releaseThumb() {
  if (!m_dragging) return;
  // The state is reset and the tip removed before the signal, so listeners already see
  // isThumbHeld() as false.
  m_dragging = false;
  showDataTip(false);
  emit thumbRelease();
}

void ScrubBar::pressTrack(int x) {
  if (!isEnabled()) return;
  const double before = value();
  // m_dragging stays false here, so moving on after a track press does not drag the thumb.
  setValue(valueAt(x));
  if (value() != before) emit change();
}

void ScrubBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  const QPoint p = e->position().toPoint();
  const QRect t = thumbRect();
  if (t.contains(p)) {
    // Keeps the thumb from jumping under the pointer: grabbed at 104 with its centre at 100, the
    // offset is 4, and a move to 114 drags to 110.
    m_grabOffset = p.x() - t.center().x();
    pressThumb();
  } else {
    pressTrack(p.x());
  }
}

void ScrubBar::mouseMoveEvent(QMouseEvent* e) { dragThumbTo(e->position().toPoint().x() - m_grabOffset); }

void ScrubBar::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) releaseThumb();
}
