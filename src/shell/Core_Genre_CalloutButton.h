#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QVariant>

#include <functional>

#include "framework/CalloutButton.h"
#include "framework/ListBase.h"

class QAbstractButton;

// The "Filter By Genre" behaviour: a callout holding the model's genre list
// (ModelLocator::genreArray; each item a map with "text" shown and "value"
// filtered by), a clear button and a close button. Picking a genre other
// than the one last chosen calls the selection callback with it; the clear
// button calls it with an invalid QVariant. The callout closes after either.
// The content comes from createCalloutContent() (CalloutButton_Genre).
// Styles at creation: calloutWidth, calloutHeight (the component's own
// size), itemListPadding (top, right, bottom, left of the list's layout).
class Core_Genre_CalloutButton : public CalloutButton {
  Q_OBJECT
 public:
  using GenreCallback = std::function<void(const QVariant& genre)>;

  explicit Core_Genre_CalloutButton(QWidget* parent = nullptr);
  ~Core_Genre_CalloutButton() override;

  void setGenreSelectedCallback(GenreCallback callback) { m_callback = std::move(callback); }
  // The genre last chosen (also written by setSelectedGenre).
  void setSelectedGenre(const QVariant& genre);
  QVariant chosenGenre() const { return m_chosen; }

  // The list's selected genre, invalid when none is selected or there is no list.
  QVariant getSelectedSortByGenreItem() const;
  // Selects the first genre whose text equals text (no callback); null or ""
  // clears the selection; an unknown text leaves it as it was.
  void setSelectedSortByGenreItem(const QString& text);

  ListBase* itemList() const { return m_itemList; }
  QAbstractButton* clearSortButton() const { return m_clearSortButton; }
  QAbstractButton* closeButton() const { return m_closeButton; }

  // Refills the list from the model's genre list (left as it is when the model has none).
  void fillFromModel();

 protected:
  virtual void createCalloutContent() {}
  void createChildren() override;
  void childrenCreated() override;
  void initializationComplete() override;
  void onRemovedFromStage() override;

  QPointer<ListBase> m_itemList;
  QPointer<QAbstractButton> m_clearSortButton;
  QPointer<QAbstractButton> m_closeButton;

 private:
  void onListClicked();
  void onClear();
  void findChosenIndex();

  GenreCallback m_callback;
  QVariant m_chosen;
  int m_chosenIndex = -1;
  bool m_listenersRemoved = false;
  QList<QMetaObject::Connection> m_listeners;
};
