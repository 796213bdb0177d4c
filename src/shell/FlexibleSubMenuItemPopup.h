#pragma once

#include <QPointer>
#include <QVariantList>

#include "framework/SkinnableComponent.h"

class FlexibleMenuItem_Mobile;
class FlexibleMenuItem_Tablet;

// The drop-down of one bar entry: one full-width FlexibleMenuItem_Mobile per
// sub-item record in "contentGroup", built anew for each opening (so the
// entries follow the sign-in state of that moment). Once its creation is
// complete it listens for the next click anywhere on the application (its
// own background too) and then asks its parent entry to close it; the tap
// that opened it therefore never closes it. A tapped sub-item first acts as a
// selectable entry; then the drop-down stops listening, marks its parent
// entry selected and closes.
class FlexibleSubMenuItemPopup : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit FlexibleSubMenuItemPopup(QWidget* parent = nullptr);
  ~FlexibleSubMenuItemPopup() override;

  void setPopupParent(FlexibleMenuItem_Tablet* parent);
  FlexibleMenuItem_Tablet* popupParent() const;
  void setDataProvider(const QVariantList& records);
  QList<FlexibleMenuItem_Mobile*> entries() const;

  // "normal", or "disabled" while disabled.
  QString getCurrentSkinState() const override;

  bool isListening() const { return m_listening; }
  void stopListening();

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void initializationComplete() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build();
  void onApplicationClick();
  void onSubItemTapped();

  QPointer<FlexibleMenuItem_Tablet> m_popupParent;
  QVariantList m_dataProvider;
  QList<QPointer<FlexibleMenuItem_Mobile>> m_entries;
  bool m_listening = false;
};
