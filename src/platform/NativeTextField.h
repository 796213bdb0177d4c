#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include "platform/NativeFocusEvent.h"
#include "platform/NativeKeyEvent.h"
#include "platform/NativeSoftKeyboardEvent.h"
#include "platform/RestrictPattern.h"

class QWidget;
class NativeTextFieldLayer;

// A native text field: an editor that floats above the whole user interface
// of a stage (a top-level window) on its NativeTextFieldLayer, at a rectangle
// given in the stage's device pixels, and takes no part in the application's
// drawing order. It is created single-line (a line edit) or multi-line (a
// plain text edit) and disposed of explicitly.
//
// Its settings are those of a device's native field: password mode, maximum
// length (0 means no limit) and character restriction for what the viewer
// types, editable, soft keyboard type and return-key label (input-method
// hints), auto-capitalisation and auto-correction, font, colour, alignment,
// locale, visibility. After it is attached to a stage or resized it reports
// that it finished updating (complete) on a later turn of the event loop.
class NativeTextField : public QObject {
  Q_OBJECT

 public:
  explicit NativeTextField(bool multiline = false, QObject* parent = nullptr);
  ~NativeTextField() override;

  bool multiline() const { return m_multiline; }
  // Destroys the editor; the field does nothing afterwards.
  void dispose();
  bool isDisposed() const { return m_disposed; }

  QString text() const;
  void setText(const QString& text);
  int selectionAnchorIndex() const;
  int selectionActiveIndex() const;
  // Selects from anchor to active (the caret); indices are clamped to the text.
  void selectRange(int anchorIndex, int activeIndex);

  bool displayAsPassword() const { return m_displayAsPassword; }
  void setDisplayAsPassword(bool value);
  int maxChars() const { return m_maxChars; }
  void setMaxChars(int value);
  QString restrict() const { return m_restrict.pattern(); }
  void setRestrict(const QString& pattern);
  bool editable() const { return m_editable; }
  void setEditable(bool value);

  // "default", "punctuation", "url", "number", "contact", "email", "phone",
  // "decimalpad"; other values are kept and hint nothing.
  QString softKeyboardType() const { return m_softKeyboardType; }
  void setSoftKeyboardType(const QString& value);
  // "default", "done", "go", "next", "search" (also "send", "return").
  QString returnKeyLabel() const { return m_returnKeyLabel; }
  void setReturnKeyLabel(const QString& value);
  // "none", "word", "sentence", "all".
  QString autoCapitalize() const { return m_autoCapitalize; }
  void setAutoCapitalize(const QString& value);
  bool autoCorrect() const { return m_autoCorrect; }
  void setAutoCorrect(bool value);

  QString fontFamily() const { return m_fontFamily; }
  void setFontFamily(const QString& value);
  // In the stage's device pixels.
  double fontSize() const { return m_fontSize; }
  void setFontSize(double value);
  QString fontWeight() const { return m_fontWeight; }  // "normal" or "bold"
  void setFontWeight(const QString& value);
  QString fontPosture() const { return m_fontPosture; }  // "normal" or "italic"
  void setFontPosture(const QString& value);
  uint color() const { return m_color; }  // 0xRRGGBB
  void setColor(uint value);
  // "left", "right", "center", "justify", "start", "end".
  QString textAlign() const { return m_textAlign; }
  void setTextAlign(const QString& value);
  QString locale() const { return m_locale; }
  void setLocale(const QString& value);

  bool visible() const { return m_visible; }
  void setVisible(bool value);

  // The stage the field is attached to; none while detached.
  QWidget* stage() const { return m_stage; }
  void setStage(QWidget* stage);

  // In the stage's device pixels.
  QRect viewPort() const { return m_viewPort; }
  void setViewPort(const QRect& rect);

  void assignFocus();
  bool hasFocus() const;

  // The field's viewport drawn into a bitmap of the viewport's size in device
  // pixels; it starts fully transparent white, so what the editor leaves
  // unpainted stays see-through. A null image without a stage or viewport.
  QImage drawViewPortToBitmap() const;

  // The soft keyboard's rectangle on the screen, in device pixels (empty when
  // none shows or the device has none).
  static QRect softKeyboardRect();

  // Whether fields report their completion (on by default). Devices exist
  // whose fields never report it; tests use this switch to be one.
  static void setReportsCompletion(bool value);

  // The editor widget, for the layer and for tests that type into it.
  QWidget* editor() const { return m_editor; }

 signals:
  // The viewer changed the text.
  void textChanged();
  void complete();
  void focusIn(NativeFocusEvent* event);
  void focusOut(NativeFocusEvent* event);
  void softKeyboardActivating(NativeSoftKeyboardEvent* event);
  void softKeyboardActivate(NativeSoftKeyboardEvent* event);
  void softKeyboardDeactivate(NativeSoftKeyboardEvent* event);
  void keyDown(NativeKeyEvent* event);
  void keyUp(NativeKeyEvent* event);

 private:
  friend class NativeTextFieldEditorHooks;
  friend class NativeTextFieldLayer;

  void applyInputHints();
  void applyFont();
  void applyAlignment();
  void updateEditorPlacement();
  // The editor's height for one line of text in its font.
  double singleLineHeight() const;
  void postCompletion();
  void deliverCompletion();
  void detachedByLayer();
  void onInputPanelVisibleChanged();
  // The viewer's input with the restriction and the maximum length applied,
  // given how many characters the insertion replaces.
  QString acceptUserInput(const QString& input, int replacedLength) const;
  bool handleKey(QKeyEvent* event, bool down);
  void handleFocus(QFocusEvent* event, bool in);
  void handleUserEdit();

  bool m_multiline;
  bool m_disposed = false;
  QPointer<QWidget> m_editor;
  QPointer<QWidget> m_stage;
  QRect m_viewPort;
  bool m_visible = true;
  bool m_displayAsPassword = false;
  int m_maxChars = 0;
  RestrictPattern m_restrict;
  bool m_editable = true;
  QString m_softKeyboardType = QStringLiteral("default");
  QString m_returnKeyLabel = QStringLiteral("default");
  QString m_autoCapitalize = QStringLiteral("none");
  bool m_autoCorrect = false;
  QString m_fontFamily;
  double m_fontSize = 12;
  QString m_fontWeight = QStringLiteral("normal");
  QString m_fontPosture = QStringLiteral("normal");
  uint m_color = 0x000000;
  QString m_textAlign = QStringLiteral("start");
  QString m_locale = QStringLiteral("en");
  bool m_settingText = false;
  bool m_completionPosted = false;
  bool m_softKeyboardShown = false;
  bool m_userFocus = false;
};
