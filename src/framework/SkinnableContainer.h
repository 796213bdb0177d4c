#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>

#include "framework/SkinnableComponent.h"

class QVBoxLayout;

// A container whose look is a skin: its elements are laid out one below the
// other in the skin's part "contentGroup" (optional; without it, or without a
// skin, in the container itself). Skin states "normal" and "disabled" (the
// container or an ancestor disabled).
class SkinnableContainer : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit SkinnableContainer(QWidget* parent = nullptr);

  // Adds an element after the others.
  void addElement(QWidget* element);
  QList<QWidget*> elements() const;
  // Where the elements are laid out now.
  QWidget* contentGroup() const;
  // The layout of the elements (margins and spacing are the owner's).
  QVBoxLayout* contentLayout() const { return m_layout.data(); }
  void setContentMargins(int left, int top, int right, int bottom);
  void setGap(int gap);

  QString getCurrentSkinState() const override;

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void changeEvent(QEvent* event) override;

 private:
  void moveElementsTo(QWidget* group);

  QList<QPointer<QWidget>> m_elements;
  QPointer<QWidget> m_group;
  QPointer<QVBoxLayout> m_layout;
  QMargins m_margins;
  int m_gap = 0;
};
