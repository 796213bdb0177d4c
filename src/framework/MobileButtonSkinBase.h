#pragma once

#include <QPointer>
#include <QSize>

#include "framework/Padding.h"
#include "framework/Skin.h"

class Button;
class QLabel;
class QPainter;
class VectorIcon;

// The base of the skins that dress a Button with an icon and a label: it
// makes both parts (labelDisplay, and iconDisplay, shown only while the
// button has an icon), lays them out side by side (icon first, then the gap,
// then the label) inside the paddings, centred unless the style textAlign is
// "left", measures the button from them, and draws its background for the
// current state, again at each change of state.
//
// Styles of the button: paddingTop, paddingRight, paddingBottom, paddingLeft
// (default 10 each), gap (default 5), iconWidth and iconHeight (default the
// icon's own size), color, fontSize and fontWeight (the label's), textAlign. Subclasses override the
// layout (layoutContents, after calling it), the measure (measure, adding to
// it) and the background (drawBackground), and hear a new icon in iconChanged().
class MobileButtonSkinBase : public Skin {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_PADDING = 10;
  static constexpr int DEFAULT_GAP = 5;
  static constexpr int MINIMUM_SIZE = 21;

  explicit MobileButtonSkinBase(QWidget* parent = nullptr);

  const QMetaObject* hostType() const override;

  QLabel* labelDisplay() const { return m_label; }
  VectorIcon* iconDisplay() const { return m_icon; }
  bool hasIcon() const;

  // The content's paddings and the icon-label gap: the styles, unless set here.
  Padding layoutPadding() const;
  void setLayoutPadding(const Padding& padding);
  int layoutGap() const;
  void setLayoutGap(int gap);
  // The icon's shown size: set here, else the styles iconWidth/iconHeight,
  // else the icon's own size; 0 x 0 without icon.
  QSize iconSize() const;
  void setIconSize(const QSize& size);
  // Icon and label centred (the style textAlign is not "left"); skins may read another style.
  virtual bool centred() const;
  // The label's preferred size (its text in its font).
  QSize labelPreferredSize() const;

 protected:
  void createChildren() override;
  void measure() override;
  void updateDisplayList(int width, int height) override;
  void commitCurrentState() override;
  void hostStyleChanged(const QString& key) override;
  void paintEvent(QPaintEvent* e) override;

  // Places icon and label in a button of this size.
  virtual void layoutContents(int width, int height);
  // Paints the background for currentState(); the plain one fills a rounded
  // rectangle in the style chromeColor (default 0xE0E0E0), darker while
  // down and in the style selectionColor (default 0x4E84DE) while selected.
  virtual void drawBackground(QPainter& painter, int width, int height);
  // The button's icon changed (after iconDisplay shows it).
  virtual void iconChanged() {}

  bool isDownState() const;
  bool isSelectedState() const;
  bool isDisabledState() const;

 private:
  void onHostIconChanged();
  void applyLabelFont();
  void contentChanged();

  QPointer<QLabel> m_label;
  QPointer<VectorIcon> m_icon;
  bool m_paddingSet = false;
  Padding m_padding;
  int m_gap = -1;
  QSize m_iconSize;
};
