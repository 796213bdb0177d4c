#pragma once

#include <QString>

#include "framework/SkinnableComponent.h"
#include "platform/NativeFocusEvent.h"
#include "platform/NativeKeyEvent.h"
#include "platform/NativeSoftKeyboardEvent.h"

class ExtendedStyleableStageText;

// The forms' text input: a skinnable component whose skin supplies the text
// display (the part "textDisplay", an ExtendedStyleableStageText) and, in the
// prompt states, the prompt. It forwards its text and editing settings to the
// display and relays the display's signals. The style sheet gives it its
// skin (Skin_MobileStageTextInput).
//
// Skin states: "normal", "disabled", and with the prompt shown (an empty text
// and a prompt): "normalWithPrompt", "disabledWithPrompt". Disabled means the
// input or one of its ancestors is disabled.
class TextInput : public SkinnableComponent {
  Q_OBJECT

 public:
  explicit TextInput(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  QString prompt() const { return m_prompt; }
  void setPrompt(const QString& prompt);
  int maxChars() const { return m_maxChars; }
  void setMaxChars(int value);
  bool displayAsPassword() const { return m_displayAsPassword; }
  void setDisplayAsPassword(bool value);
  QString restrict() const { return m_restrict; }
  void setRestrict(const QString& value);
  QString softKeyboardType() const { return m_softKeyboardType; }
  void setSoftKeyboardType(const QString& value);
  QString returnKeyLabel() const { return m_returnKeyLabel; }
  void setReturnKeyLabel(const QString& value);
  QString autoCapitalize() const { return m_autoCapitalize; }
  void setAutoCapitalize(const QString& value);
  bool autoCorrect() const { return m_autoCorrect; }
  void setAutoCorrect(bool value);
  bool editable() const { return m_editable; }
  void setEditable(bool value);

  ExtendedStyleableStageText* textDisplay() const;
  // Gives the focus to the text display.
  void setFocus();

  QString getCurrentSkinState() const override;

 signals:
  void change();
  void enter();
  void focusIn(NativeFocusEvent* event);
  void focusOut(NativeFocusEvent* event);
  void keyDown(NativeKeyEvent* event);
  void keyUp(NativeKeyEvent* event);
  void softKeyboardActivating(NativeSoftKeyboardEvent* event);
  void softKeyboardActivate(NativeSoftKeyboardEvent* event);
  void softKeyboardDeactivate(NativeSoftKeyboardEvent* event);

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void changeEvent(QEvent* event) override;

 private:
  void pushAll(ExtendedStyleableStageText* display);

  QString m_text;
  QString m_prompt;
  int m_maxChars = 0;
  bool m_displayAsPassword = false;
  QString m_restrict;
  QString m_softKeyboardType = QStringLiteral("default");
  QString m_returnKeyLabel = QStringLiteral("default");
  QString m_autoCapitalize = QStringLiteral("none");
  bool m_autoCorrect = true;
  bool m_editable = true;
  QList<QMetaObject::Connection> m_relays;
};
