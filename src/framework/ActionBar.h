#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include "framework/SkinnableComponent.h"

class QLabel;

// The bar at the top of a navigator: navigation content on the left, the
// title (or title content) in the middle, action content on the right.
// Optional skin parts: navigationGroup, titleGroup, actionGroup (widgets the
// content is put into, through their QBoxLayout when they have one) and
// titleDisplay (a QLabel showing the title).
// Skin states: "title" or "titleContent" (title content present), followed by
// "WithActionAndNavigation", "WithNavigation" or "WithAction" after what is
// present: "titleWithNavigation", "titleContentWithActionAndNavigation", ...
// Default skin: ActionBarSkin.
class ActionBar : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit ActionBar(QWidget* parent = nullptr);
  ~ActionBar() override;

  QString title() const { return m_title; }
  void setTitle(const QString& title);

  // The content shown (the widgets are lent: returning them puts each back
  // into the widget it came from, hidden).
  QList<QWidget*> navigationContent() const;
  QList<QWidget*> titleContent() const;
  QList<QWidget*> actionContent() const;
  void setNavigationContent(const QList<QWidget*>& widgets);
  void setTitleContent(const QList<QWidget*>& widgets);
  void setActionContent(const QList<QWidget*>& widgets);
  // Returns all content to its owners.
  void clearContent();

  // A fixed bar height (0: the skin's measured height).
  int barHeight() const { return m_barHeight; }
  void setBarHeight(int height);

  QString getCurrentSkinState() const override;

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("ActionBarSkin"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void measure() override;

 private:
  enum Area { Navigation, TitleArea, Action };
  void setContent(Area area, const QList<QWidget*>& widgets);
  QWidget* groupFor(Area area) const;
  void placeContent(Area area);
  void returnWidget(QWidget* w);

  QString m_title;
  QList<QPointer<QWidget>> m_content[3];
  QPointer<QLabel> m_titleDisplay;
  QHash<QWidget*, QPointer<QWidget>> m_owners;  // where lent content goes back to
  int m_barHeight = 0;
};
