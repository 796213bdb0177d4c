/*
 * Keeps the text and the editing settings in members and mirrors them to a text display that the
 * skin can add and remove. Setters store the value and pass it on when a display is present;
 * partAdded pushes the stored set into a new display and then connects its signals, and
 * partRemoved drops those connections. The prompt is not forwarded: it only takes part in the
 * state name, so a change of text, prompt or enabled state invalidates the skin state.
 */
#include "kit/TextInput.h"

#include <QEvent>

#include "framework/Skin.h"
#include "kit/ExtendedStyleableStageText.h"

TextInput::TextInput(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("textDisplay"), true, &ExtendedStyleableStageText::staticMetaObject);
  declareSkinPart(QStringLiteral("promptDisplay"), false);
  setFocusPolicy(Qt::NoFocus);
}

ExtendedStyleableStageText* TextInput::textDisplay() const {
  return part<ExtendedStyleableStageText>(QStringLiteral("textDisplay"));
}

QString TextInput::text() const {
  // The display's text wins while there is one; m_text answers before the part is added and after
  // it is gone.
  if (ExtendedStyleableStageText* display = textDisplay()) return display->text();
  return m_text;
}

void TextInput::setText(const QString& text) {
  m_text = text;
  if (ExtendedStyleableStageText* display = textDisplay()) display->setText(text);
  // A text that becomes empty or stops being empty can change the state name.
  invalidateSkinState();
}

void TextInput::setPrompt(const QString& prompt) {
  m_prompt = prompt;
  invalidateSkinState();
}

// Both statements use the setter's parameter, which must be called value. The member is stored
// even when a display is present, because pushAll fills the next display from it.
#define RYV_FORWARD(setter, member)                                            \
  member = value;                                                              \
  if (ExtendedStyleableStageText* display = textDisplay()) display->setter(value);

void TextInput::setMaxChars(int value) {
  RYV_FORWARD(setMaxChars, m_maxChars)
  if (skin()) skin()->invalidateSize();
  invalidateSize();
}
void TextInput::setDisplayAsPassword(bool value) { RYV_FORWARD(setDisplayAsPassword, m_displayAsPassword) }
void TextInput::setRestrict(const QString& value) { RYV_FORWARD(setRestrict, m_restrict) }
void TextInput::setSoftKeyboardType(const QString& value) { RYV_FORWARD(setSoftKeyboardType, m_softKeyboardType) }
void TextInput::setReturnKeyLabel(const QString& value) { RYV_FORWARD(setReturnKeyLabel, m_returnKeyLabel) }
void TextInput::setAutoCapitalize(const QString& value) { RYV_FORWARD(setAutoCapitalize, m_autoCapitalize) }
void TextInput::setAutoCorrect(bool value) { RYV_FORWARD(setAutoCorrect, m_autoCorrect) }
void TextInput::setEditable(bool value) { RYV_FORWARD(setEditable, m_editable) }

#undef RYV_FORWARD

void TextInput::setFocus() {
  if (ExtendedStyleableStageText* display = textDisplay()) display->setFocus();
}

QString TextInput::getCurrentSkinState() const {
  // With the prompt "Name", an empty text and a disabled input the answer is "disabledWithPrompt";
  // a text of one character makes it "disabled".
  const bool withPrompt = !m_prompt.isEmpty() && text().isEmpty();
  const QString base = isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
  return withPrompt ? base + QStringLiteral("WithPrompt") : base;
}

void TextInput::pushAll(ExtendedStyleableStageText* display) {
  display->setText(m_text);
  display->setMaxChars(m_maxChars);
  display->setDisplayAsPassword(m_displayAsPassword);
  display->setRestrict(m_restrict);
  display->setSoftKeyboardType(m_softKeyboardType);
  display->setReturnKeyLabel(m_returnKeyLabel);
  display->setAutoCapitalize(m_autoCapitalize);
  display->setAutoCorrect(m_autoCorrect);
  display->setEditable(m_editable);
}

void TextInput::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  auto* display = qobject_cast<ExtendedStyleableStageText*>(instance);
  // Other parts, and a "textDisplay" of another class, get neither the settings nor the relays.
  if (name != QLatin1String("textDisplay") || !display) return;
  pushAll(display);
  using D = ExtendedStyleableStageText;
  // Connected after pushAll, so a change signal raised by the push is not relayed. The copy in
  // m_text is made before change() goes out and carries typed text over to a later display.
  m_relays << connect(display, &D::change, this, [this, display] {
    m_text = display->text();
    invalidateSkinState();
    emit change();
  });
  m_relays << connect(display, &D::enter, this, &TextInput::enter);
  m_relays << connect(display, &D::focusIn, this, &TextInput::focusIn);
  m_relays << connect(display, &D::focusOut, this, &TextInput::focusOut);
  m_relays << connect(display, &D::keyDown, this, &TextInput::keyDown);
  m_relays << connect(display, &D::keyUp, this, &TextInput::keyUp);
  m_relays << connect(display, &D::softKeyboardActivating, this, &TextInput::softKeyboardActivating);
  m_relays << connect(display, &D::softKeyboardActivate, this, &TextInput::softKeyboardActivate);
  m_relays << connect(display, &D::softKeyboardDeactivate, this, &TextInput::softKeyboardDeactivate);
}

void TextInput::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("textDisplay")) {
    // Without this, a removed display that lives on would still overwrite m_text and emit through
    // this input.
    for (const auto& relay : m_relays) disconnect(relay);
    m_relays.clear();
  }
  SkinnableComponent::partRemoved(name, instance);
}

void TextInput::changeEvent(QEvent* event) {
  SkinnableComponent::changeEvent(event);
  // Qt sends this event also when an ancestor is enabled or disabled, so the inherited state is
  // covered.
  if (event->type() == QEvent::EnabledChange) invalidateSkinState();
}
