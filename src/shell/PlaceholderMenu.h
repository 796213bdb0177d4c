#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

#include "shell/IApplicationMenu.h"

// The main menu while the tablet menu bar and the phone side menu are not
// built: it keeps its entries' records, the highlight and one observer as a
// menu does, and shows nothing.
class PlaceholderMenu : public QWidget, public IApplicationMenu {
  Q_OBJECT

 public:
  explicit PlaceholderMenu(QWidget* parent = nullptr);

  QWidget* menuWidget() override { return this; }
  void setDataProvider(const QVariantList& records) override { m_dataProvider = records; }
  QVariantList dataProvider() const override { return m_dataProvider; }
  QVariantMap selectedItem() const override { return m_selectedItem; }
  void setSelectedForItemByIndex(int index) override;
  void reset() override { m_selectedItem.clear(); }
  void refresh() override { ++m_refreshCount; }
  int refreshCount() const { return m_refreshCount; }

  void registerObserver(IMenuObserver* observer) override;
  void notifyObserver(const QString& message) override;
  void removeObserver(IMenuObserver* observer) override;
  void showMenu() override { setVisible(true); }
  void hideMenu() override { setVisible(false); }

  bool isMoving() const override { return false; }
  void setAppViewNavigator(QWidget* navigator) override { m_navigator = navigator; }
  QWidget* appViewNavigator() const { return m_navigator; }

 private:
  QVariantList m_dataProvider;
  QVariantMap m_selectedItem;
  IMenuObserver* m_observer = nullptr;
  QWidget* m_navigator = nullptr;
  int m_refreshCount = 0;
};
