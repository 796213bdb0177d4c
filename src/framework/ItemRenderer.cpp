/*
 * Stores a renderer's record and selection, calls the subclass hooks when they are set, and turns
 * a left press and release into a tap for the owning list.
 */
#include "framework/ItemRenderer.h"

#include <QMouseEvent>

#include "framework/ListBase.h"

ItemRenderer::ItemRenderer(QWidget* parent) : Component(parent) {}

void ItemRenderer::setData(const QVariant& data) {
  m_data = data;
  dataChanged();
  update();
}

void ItemRenderer::setSelected(bool selected) {
  if (selected == m_selected) return;
  m_selected = selected;
  selectedChanged();
  update();
}

ListBase* ItemRenderer::owner() const { return ListBase::ownerOf(this); }

void ItemRenderer::mousePressEvent(QMouseEvent* e) {
  m_pressed = e->button() == Qt::LeftButton;
  m_pressAt = e->globalPosition().toPoint();
  Component::mousePressEvent(e);
}

void ItemRenderer::mouseReleaseEvent(QMouseEvent* e) {
  // Global positions measure the pointer's own travel even if the renderer moves; 6 across plus 4
  // down still counts, 6 plus 5 does not.
  const bool tap = m_pressed && (e->globalPosition().toPoint() - m_pressAt).manhattanLength() <= 10;
  m_pressed = false;
  Component::mouseReleaseEvent(e);
  if (!tap) return;
  emit clicked();
  if (ListBase* list = owner()) list->rendererClicked(this);
}
