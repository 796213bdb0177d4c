#pragma once

#include <QBoxLayout>

#include "framework/Skin.h"

class FilledRect;
class IconLabel;
class QLabel;

// The common form of the icon label skins: an optional rectangle drawn first,
// then contentHolder laid out in one direction (the host puts its icon first),
// an optional labelDisplay after it, and the factories iconBitmap and
// iconInstance (both make VectorIcon elements).
class IconLabelSkinBase : public Skin {
  Q_OBJECT
 public:
  const QMetaObject* hostType() const override;

  QBoxLayout* contentLayout() const { return m_contentLayout; }
  // The rectangle behind the content; nullptr when the skin has none (or removed it).
  FilledRect* backgroundRect() const { return m_background; }
  QLabel* labelDisplay() const { return m_label; }

 public:
  // How a skin of the family arranges itself.
  struct Form {
    QBoxLayout::Direction direction = QBoxLayout::LeftToRight;
    bool withLabel = true;
    bool withBackground = false;
    QMargins padding{0, 0, 0, 0};
    int gap = 6;
  };
 protected:
  IconLabelSkinBase(const Form& form, QWidget* parent);

  void createChildren() override;
  IconLabel* hostLabel() const;
  // The host's contentPadding [top, right, bottom, left] becomes the paddings
  // of the content layout: when set, or (zeroIsUnset) when set and not all 0.
  void applyContentPadding(bool zeroIsUnset);
  // Takes the rectangle away (a skin whose host gives it no colour).
  void removeBackground();
  // Lets the content be placed by a subclass (e.g. a movie between icon and text).
  QWidget* contentHolder() const { return m_holder; }

 private:
  Form m_form;
  QBoxLayout* m_contentLayout = nullptr;
  FilledRect* m_background = nullptr;
  QLabel* m_label = nullptr;
  QWidget* m_holder = nullptr;
};
