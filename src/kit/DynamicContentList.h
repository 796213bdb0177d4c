#pragma once

#include <QPointer>

#include <functional>

#include "framework/ListBase.h"

#include "kit/IconLabel.h"
class ItemRenderer;
class QMouseEvent;

// The one list of the catalogue and library screens. It takes its renderer,
// size, layout, gaps, padding and scroll policies from styles and carries a
// message label (an IconLabel) for "Loading..." and warnings. It loads
// nothing itself: screens fill its data provider and drive the label.
//
// Skin parts: those of ListBase (scroller, dropIndicator, dataGroup) and
// iconLabel (IconLabel, required; hidden and out of the layout until a
// message shows). Default skin Skin_DynamicContentList; states "normal" and
// "disabled".
// Styles read at creation: listItemRenderer (a class), listWidth,
// listHeight, layout ("tile", "horizontal", else the layout in force),
// horizontalGap, verticalGap (always written; 0 when unset), padding (top,
// right, bottom, left); when the scroller is attached: verticalScrollPolicy,
// horizontalScrollPolicy ("off" is copied to the scroller).
class DynamicContentList : public ListBase {
  Q_OBJECT
 public:
  using WarningFunction = std::function<void(QMouseEvent*)>;
  static constexpr const char* DEFAULT_LOADING_MESSAGE = "Loading...";

  explicit DynamicContentList(QWidget* parent = nullptr);
  ~DynamicContentList() override;

  // The handler of a click on the warning label (unset by default).
  void setWarningMessageFunction(WarningFunction function);

  // The label with message (or "Loading..." for a null or empty one), spinning.
  void showLoadingAnimation(const QString& message = QString());
  // The label with message, not spinning; clickable when a warning function is set.
  void showWarningMessage(const QString& message);
  void hideMessage();

  IconLabel* iconLabel() const { return m_iconLabel; }
  // The list an item renderer belongs to: its owner when that is one of
  // these lists, else the nearest of them among its parents; none without.
  static DynamicContentList* owningListOf(const ItemRenderer* item);
  QString getCurrentSkinState() const override;

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("Skin_DynamicContentList"); }
  void childrenCreated() override;
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void setLabelClickable(bool on);

  QPointer<IconLabel> m_iconLabel;
  WarningFunction m_warningFunction;
  bool m_labelClickable = false;
};
