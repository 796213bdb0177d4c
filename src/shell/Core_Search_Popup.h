#pragma once

#include <QList>
#include <QPointer>

#include "framework/SkinnableComponent.h"

class QAbstractButton;
class TextInput;

// The full-screen search box. MobileUtils::showSearchPopup makes it (one at
// a time, a new empty one at each opening) and places it over the whole
// application at popup depth 1000; MobileUtils::hideSearchPopup destroys it.
// It installs no skin of its own; the style sheet gives it one.
//
// Skin parts (all required): "searchTextInput" (a TextInput: at most
// MAX_CHARS characters, default soft keyboard, return key "search"; it takes
// the focus one frame after its first completed update), "cancelButton"
// (labelled "Cancel") and "outsideHiArea" (the area around the box); a click
// on either of the last two closes the popup.
//
// Enter: the application's focus goes first, then the trimmed text of at
// least MIN_CHARS characters closes the popup and opens the search results
// ("searchContentView" with searchInput, no menu index); a shorter one shows
// SHORT_QUERY_MESSAGE as a warning and the popup stays as typed. The popup
// does not react to the back key.
class Core_Search_Popup : public SkinnableComponent {
  Q_OBJECT
 public:
  static constexpr int MAX_CHARS = 150;
  static constexpr int MIN_CHARS = 2;
  static constexpr int POPUP_DEPTH = 1000;
  static constexpr const char* SHORT_QUERY_MESSAGE = "Search query must contains at least 2 characters";

  explicit Core_Search_Popup(QWidget* parent = nullptr);
  ~Core_Search_Popup() override;

  // What MobileUtils::showSearchPopup makes: a popup 100 % wide and high,
  // placed on the application at POPUP_DEPTH.
  static QWidget* showOnApplication();

  TextInput* searchTextInput() const;
  QAbstractButton* cancelButton() const;
  QWidget* outsideHiArea() const;

  // Clears the stage focus, disables the popup, drops the parts' listeners
  // and removes the popup from the application (deleted later).
  Q_INVOKABLE void destroy();

  // The keyboard's Search key on the input.
  void onEnter();

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onFirstUpdateComplete();
  void close();

  QList<QMetaObject::Connection> m_inputConnections;
  QMetaObject::Connection m_cancelConnection;
  QMetaObject::Connection m_firstUpdateConnection;
  QPointer<QWidget> m_outside;
  bool m_outsidePressed = false;
  bool m_destroyed = false;
};
