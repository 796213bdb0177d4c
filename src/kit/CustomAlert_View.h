#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

#include "framework/Skin.h"  // also brings SkinnableComponent
#include "kit/CustomAlertButton.h"
#include "kit/CustomAlertEvent.h"

class Button;
class QLabel;
class QLayout;

// The alert view: a title, a message and a group of buttons drawn over
// everything else. Shown and closed through CustomAlert; also the base of the
// option picker.
//
// Skin parts: messageLb (QLabel, required), titleLb (QLabel, optional),
// buttonWrapper (QWidget that receives the buttons, required).
// Styles: skinClass (default Skin_CustomAlert_View), messageStyleName,
// titleStyleName, maxMessageWidth (> 0), buttonMinWidth (at least 80),
// buttonGap (whole number, default 20), useButtonFullWidth.
class CustomAlert_View : public SkinnableComponent {
  Q_OBJECT
 public:
  explicit CustomAlert_View(QWidget* parent = nullptr);
  ~CustomAlert_View() override;

  QString message() const { return m_message; }
  void setMessage(const QString& message);
  QString title() const { return m_title; }
  void setTitle(const QString& title);
  // No list (nullopt) is ignored: the earlier list stays.
  void setButtons(const std::optional<QList<CustomAlertButton>>& buttons);
  const std::optional<QList<CustomAlertButton>>& buttons() const { return m_buttons; }
  // "horizontal" (default), "vertical" or "tile"; any other text is ignored.
  void setLayoutType(const QString& layoutType);
  QString layoutType() const { return m_layoutType; }

  // What the buttons were built with (80 and 20 until then).
  int buttonGap() const { return m_buttonGap; }
  int minimumButtonWidth() const { return m_minButtonWidth; }
  // The buttons in the group, in order.
  QList<Button*> buttonControls() const;

  // The tap handler of every button; a call with nullptr closes without a
  // chosen button.
  virtual void onCustomAlertButtonClick(Button* tapped);

 signals:
  // "closeCustomAlertEvent", dispatched on the view while it is still shown.
  void closeCustomAlertEvent(const CustomAlertEvent& event);

 protected:
  // True here: an alert without buttons gets the default "Ok" button.
  virtual bool preferDefaultButton() const { return true; }
  // Appends one button to buttonWrapper (nullptr without that part).
  Button* addButton(const QString& label, const QString& styleName, bool fullWidth = false);

  QString defaultSkinClass() const override { return QStringLiteral("Skin_CustomAlert_View"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

  std::optional<QList<CustomAlertButton>> m_buttons;

 private:
  void applyMessage();
  void applyTitle();
  void buildButtons();
  void dispatchClose(const QVariant& value);

  QString m_message;
  QString m_title;
  QString m_layoutType = QStringLiteral("horizontal");
  int m_buttonGap = 20;
  int m_minButtonWidth = 80;
  bool m_fullWidth = false;
  bool m_buttonsBuilt = false;
  QPointer<QLabel> m_messageLb;
  QPointer<QLabel> m_titleLb;
  QPointer<QWidget> m_buttonWrapper;
  QList<QPointer<Button>> m_buttonControls;
};
