/*
 * Sizes and paints a button skin that brings no parts of its own. A size given to setContentSize
 * goes from the skin on to the host button, each layout pass ends in layoutContents, and a change
 * of state asks for a repaint, in which drawBackground picks the fill from that state.
 */
#include "framework/LightweightMobileSkinBase.h"

#include <QPainter>

#include "framework/Button.h"
#include "framework/SkinRegistry.h"

LightweightMobileSkinBase::LightweightMobileSkinBase(QWidget* parent) : Skin(parent) {}

const QMetaObject* LightweightMobileSkinBase::hostType() const { return &Button::staticMetaObject; }

void LightweightMobileSkinBase::createChildren() {
  Skin::createChildren();
  // Sets a 21 by 21 starting size; a subclass that calls this method first can replace it with its
  // own setContentSize.
  setContentSize(QSize(MINIMUM, MINIMUM));
}

void LightweightMobileSkinBase::setContentSize(const QSize& size) {
  setMeasuredSize(size);
  // Without a host only the skin's measured size changes.
  if (SkinnableComponent* button = hostComponent()) {
    button->setMinimumSize(size);
    button->invalidateSize();
    button->updateGeometry();
  }
}

void LightweightMobileSkinBase::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  layoutContents(width, height);
}

void LightweightMobileSkinBase::commitCurrentState() {
  Skin::commitCurrentState();
  update();
}

void LightweightMobileSkinBase::paintEvent(QPaintEvent* e) {
  Skin::paintEvent(e);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  drawBackground(painter, width(), height());
}

void LightweightMobileSkinBase::drawBackground(QPainter& painter, int width, int height) {
  painter.fillRect(QRect(0, 0, width, height), isDownState() ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 3));
}

RYV_REGISTER_SKIN(LightweightMobileSkinBase)
