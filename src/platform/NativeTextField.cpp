/*
 * Keeps a field's settings and pushes them onto one Qt editor widget, which is reparented into the
 * layer of whichever stage the field is attached to. Settings live in members, so they can be
 * changed while detached and reapplied later. Positions and font sizes are kept in device pixels
 * and divided by the stage's ratio when applied. Editor events come back through handleKey,
 * handleFocus and acceptUserInput and leave as signals. After dispose() the editor pointer is
 * null, which the methods that use the editor check first.
 */
#include "platform/NativeTextField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>
#include <QTextCursor>
#include <QTextOption>
#include <QWidget>

#include <cmath>

#include "platform/NativeLineEdit.h"
#include "platform/NativePlainTextEdit.h"
#include "platform/NativeTextFieldLayer.h"

namespace {
// Shared by all fields. It is tested both when a completion is posted and when it is delivered, so
// switching it off also drops completions still in the queue.
bool g_reportsCompletion = true;

// Device pixels per logical pixel; a detached field counts as 1.0.
double stageRatio(const QWidget* stage) { return stage ? stage->devicePixelRatioF() : 1.0; }
}  // namespace

NativeTextField::NativeTextField(bool multiline, QObject* parent) : QObject(parent), m_multiline(multiline) {
  if (multiline) {
    m_editor = new NativePlainTextEdit(this);
    connect(static_cast<QPlainTextEdit*>(m_editor.data()), &QPlainTextEdit::textChanged, this,
            &NativeTextField::handleUserEdit);
  } else {
    m_editor = new NativeLineEdit(this);
    connect(static_cast<QLineEdit*>(m_editor.data()), &QLineEdit::textChanged, this,
            &NativeTextField::handleUserEdit);
  }
  m_editor->hide();
  m_editor->setAutoFillBackground(false);
  m_editor->setAttribute(Qt::WA_TranslucentBackground);
  m_fontFamily = m_editor->font().family();
  const QFont font = m_editor->font();
  // A font set in points reports a pixel size of -1, so points are converted at 96 dpi: 9 pt gives
  // 9 * 96 / 72 = 12 pixels.
  m_fontSize = font.pixelSize() > 0 ? font.pixelSize() : std::round(font.pointSizeF() * 96.0 / 72.0);
  // rgb() carries an alpha of 0xFF in its top byte; the mask leaves 0xRRGGBB.
  m_color = m_editor->palette().color(QPalette::Text).rgb() & 0xFFFFFF;
  // The input method is shared by the whole application, so each field hears of each change and
  // has to work out whether it is concerned.
  connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
          &NativeTextField::onInputPanelVisibleChanged);
  applyFont();
  applyAlignment();
  applyInputHints();
}

NativeTextField::~NativeTextField() { dispose(); }

// Can be called repeatedly; the destructor relies on that. The field leaves its layer before the
// editor is deleted, so the layer is told while the editor still exists.
void NativeTextField::dispose() {
  if (m_disposed) return;
  m_disposed = true;
  setStage(nullptr);
  delete m_editor.data();
  m_editor = nullptr;
}

QString NativeTextField::text() const {
  if (!m_editor) return {};
  if (m_multiline) return static_cast<QPlainTextEdit*>(m_editor.data())->toPlainText();
  return static_cast<QLineEdit*>(m_editor.data())->text();
}

void NativeTextField::setText(const QString& text) {
  if (!m_editor) return;
  // The editor emits textChanged synchronously while its text is replaced. The flag makes
  // handleUserEdit ignore that, so assigning text is not reported as a viewer's edit.
  m_settingText = true;
  if (m_multiline) static_cast<QPlainTextEdit*>(m_editor.data())->setPlainText(text);
  else static_cast<QLineEdit*>(m_editor.data())->setText(text);
  m_settingText = false;
}

int NativeTextField::selectionAnchorIndex() const {
  if (!m_editor) return 0;
  if (m_multiline) return static_cast<QPlainTextEdit*>(m_editor.data())->textCursor().anchor();
  auto* edit = static_cast<QLineEdit*>(m_editor.data());
  // QLineEdit does not expose its anchor, so it is taken as the end of the selection where the
  // caret is not. With 2 to 5 selected and the caret at 2, the anchor is 5.
  if (!edit->hasSelectedText()) return edit->cursorPosition();
  const int start = edit->selectionStart();
  const int end = edit->selectionEnd();
  return edit->cursorPosition() == start ? end : start;
}

int NativeTextField::selectionActiveIndex() const {
  if (!m_editor) return 0;
  if (m_multiline) return static_cast<QPlainTextEdit*>(m_editor.data())->textCursor().position();
  return static_cast<QLineEdit*>(m_editor.data())->cursorPosition();
}

void NativeTextField::selectRange(int anchorIndex, int activeIndex) {
  if (!m_editor) return;
  const int length = text().size();
  const int anchor = std::clamp(anchorIndex, 0, length);
  const int active = std::clamp(activeIndex, 0, length);
  if (m_multiline) {
    auto* edit = static_cast<QPlainTextEdit*>(m_editor.data());
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(active, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  } else {
    // A negative length selects backwards and leaves the caret at the active end: anchor 5 and
    // active 2 give setSelection(5, -3), with the caret at 2.
    static_cast<QLineEdit*>(m_editor.data())->setSelection(anchor, active - anchor);
  }
}

void NativeTextField::setDisplayAsPassword(bool value) {
  m_displayAsPassword = value;
  // Only the line edit has an echo mode; a multi-line field gets just the password input hints.
  if (!m_multiline && m_editor) {
    static_cast<QLineEdit*>(m_editor.data())->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
  }
  applyInputHints();
}

// A negative limit becomes 0, meaning no limit. Text already in the field is not shortened.
void NativeTextField::setMaxChars(int value) { m_maxChars = std::max(0, value); }

void NativeTextField::setRestrict(const QString& pattern) { m_restrict = RestrictPattern(pattern); }

void NativeTextField::setEditable(bool value) {
  m_editable = value;
  if (!m_editor) return;
  if (m_multiline) static_cast<QPlainTextEdit*>(m_editor.data())->setReadOnly(!value);
  else static_cast<QLineEdit*>(m_editor.data())->setReadOnly(!value);
}

void NativeTextField::setSoftKeyboardType(const QString& value) {
  m_softKeyboardType = value;
  applyInputHints();
}

void NativeTextField::setReturnKeyLabel(const QString& value) {
  m_returnKeyLabel = value;
  // The label is read when the input method queries the editor, so a focused editor has to
  // announce the change to have it queried again.
  if (m_editor && m_editor->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnterKeyType);
}

void NativeTextField::setAutoCapitalize(const QString& value) {
  m_autoCapitalize = value;
  applyInputHints();
}

void NativeTextField::setAutoCorrect(bool value) {
  m_autoCorrect = value;
  applyInputHints();
}

void NativeTextField::setFontFamily(const QString& value) {
  m_fontFamily = value;
  applyFont();
}

void NativeTextField::setFontSize(double value) {
  m_fontSize = value;
  applyFont();
}

void NativeTextField::setFontWeight(const QString& value) {
  m_fontWeight = value;
  applyFont();
}

void NativeTextField::setFontPosture(const QString& value) {
  m_fontPosture = value;
  applyFont();
}

void NativeTextField::setColor(uint value) {
  m_color = value & 0xFFFFFF;
  if (!m_editor) return;
  QPalette palette = m_editor->palette();
  palette.setColor(QPalette::Text, QColor::fromRgb(m_color));
  palette.setColor(QPalette::Base, Qt::transparent);
  m_editor->setPalette(palette);
}

void NativeTextField::setTextAlign(const QString& value) {
  m_textAlign = value;
  applyAlignment();
}

void NativeTextField::setLocale(const QString& value) {
  m_locale = value;
  if (m_editor) m_editor->setLocale(QLocale(value));
}

void NativeTextField::setVisible(bool value) {
  if (m_visible == value) return;
  m_visible = value;
  updateEditorPlacement();
}

void NativeTextField::setStage(QWidget* stage) {
  // Any widget may be passed; its top-level window becomes the stage. Once disposed, the field can
  // only be detached.
  if (stage) stage = stage->window();
  if (m_disposed) stage = nullptr;
  if (m_stage == stage) return;
  // The old layer is looked up through m_stage, so this must happen before m_stage is overwritten.
  if (NativeTextFieldLayer* old = NativeTextFieldLayer::existingForStage(m_stage)) old->removeField(this);
  m_stage = stage;
  if (!m_editor) return;
  if (stage) {
    NativeTextFieldLayer* layer = NativeTextFieldLayer::forStage(stage);
    // setParent() hides a widget, so updateEditorPlacement() below is also what makes the editor
    // visible again.
    m_editor->setParent(layer);
    layer->addField(this);
    updateEditorPlacement();
    postCompletion();
  } else {
    m_editor->hide();
    // Without a parent the editor is not deleted along with the layer and can be attached to
    // another stage.
    m_editor->setParent(nullptr);
  }
}

void NativeTextField::setViewPort(const QRect& rect) {
  // Compared before the new rectangle is stored. Moving without a change of size reports no
  // completion.
  const bool resized = rect.size() != m_viewPort.size();
  m_viewPort = rect;
  updateEditorPlacement();
  if (resized && m_stage) postCompletion();
}

void NativeTextField::assignFocus() {
  if (!m_editor || !m_stage) return;
  // Cleared before the focus moves, so a keyboard raised by this call is reported as
  // "contentTriggered".
  m_userFocus = false;
  m_editor->setFocus(Qt::OtherFocusReason);
}

bool NativeTextField::hasFocus() const { return m_editor && m_editor->hasFocus(); }

QImage NativeTextField::drawViewPortToBitmap() const {
  if (!m_editor || !m_stage || m_viewPort.isEmpty()) return {};
  const double ratio = stageRatio(m_stage);
  // The image has the view port's size in device pixels. Setting the ratio lets the editor paint
  // in logical coordinates: at ratio 2, a 300 pixel wide image is 150 units wide to the painter.
  QImage image(m_viewPort.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(255, 255, 255, 0));
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    // DrawChildren without DrawWindowBackground leaves out the editor's background, so the
    // transparent fill shows through.
    m_editor->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  // Callers get a plain bitmap in which one unit is one pixel.
  image.setDevicePixelRatio(1.0);
  return image;
}

QRect NativeTextField::softKeyboardRect() {
  return QGuiApplication::inputMethod()->keyboardRectangle().toAlignedRect();
}

void NativeTextField::setReportsCompletion(bool value) { g_reportsCompletion = value; }

void NativeTextField::applyInputHints() {
  if (!m_editor) return;
  // Rebuilt from nothing on each call, so a setting that was switched off leaves no hint behind.
  // Values without a branch, such as "contact" or "sentence", add none.
  Qt::InputMethodHints hints = Qt::ImhNone;
  const QString& type = m_softKeyboardType;
  if (type == QLatin1String("number")) hints |= Qt::ImhDigitsOnly;
  else if (type == QLatin1String("decimalpad")) hints |= Qt::ImhFormattedNumbersOnly;
  else if (type == QLatin1String("phone")) hints |= Qt::ImhDialableCharactersOnly;
  else if (type == QLatin1String("email")) hints |= Qt::ImhEmailCharactersOnly;
  else if (type == QLatin1String("url")) hints |= Qt::ImhUrlCharactersOnly;
  else if (type == QLatin1String("punctuation")) hints |= Qt::ImhPreferNumbers;
  const QString& caps = m_autoCapitalize;
  if (caps == QLatin1String("none")) hints |= Qt::ImhNoAutoUppercase;
  else if (caps == QLatin1String("all")) hints |= Qt::ImhPreferUppercase;
  if (!m_autoCorrect) hints |= Qt::ImhNoPredictiveText;
  if (m_displayAsPassword) hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
  if (m_multiline) hints |= Qt::ImhMultiLine;
  m_editor->setInputMethodHints(hints);
}

void NativeTextField::applyFont() {
  if (!m_editor) return;
  QFont font = m_editor->font();
  if (!m_fontFamily.isEmpty()) font.setFamily(m_fontFamily);
  const double ratio = stageRatio(m_stage);
  // A size of 24 at ratio 2 becomes 12 logical pixels. The minimum of 1 is needed because Qt
  // rejects pixel sizes of zero or less.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_fontSize / ratio))));
  font.setBold(m_fontWeight == QLatin1String("bold"));
  font.setItalic(m_fontPosture == QLatin1String("italic"));
  m_editor->setFont(font);
}

void NativeTextField::applyAlignment() {
  if (!m_editor) return;
  Qt::Alignment horizontal = Qt::AlignLeading;
  // AlignAbsolute keeps left and right from being swapped in a right-to-left layout. "start" and
  // unknown values stay at AlignLeading, which does follow the layout direction.
  if (m_textAlign == QLatin1String("left")) horizontal = Qt::AlignLeft | Qt::AlignAbsolute;
  else if (m_textAlign == QLatin1String("right")) horizontal = Qt::AlignRight | Qt::AlignAbsolute;
  else if (m_textAlign == QLatin1String("center")) horizontal = Qt::AlignHCenter;
  else if (m_textAlign == QLatin1String("justify")) horizontal = Qt::AlignJustify;
  else if (m_textAlign == QLatin1String("end")) horizontal = Qt::AlignTrailing;
  if (m_multiline) {
    auto* edit = static_cast<QPlainTextEdit*>(m_editor.data());
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(horizontal);
    edit->document()->setDefaultTextOption(option);
  } else {
    static_cast<QLineEdit*>(m_editor.data())->setAlignment(horizontal | Qt::AlignVCenter);
  }
}

double NativeTextField::singleLineHeight() const {
  // The line edit's own margins above and below its text: one pixel each.
  return m_editor ? m_editor->fontMetrics().height() + 2 : 0;
}

void NativeTextField::updateEditorPlacement() {
  if (!m_editor) return;
  if (m_stage) {
    const double ratio = stageRatio(m_stage);
    // At ratio 2, a view port at (100, 40) of 300 x 60 becomes (50, 20) of 150 x 30.
    QRectF logical(m_viewPort.x() / ratio, m_viewPort.y() / ratio, m_viewPort.width() / ratio,
                   m_viewPort.height() / ratio);
    // The ratio may differ from the one the font was last sized for, and singleLineHeight()
    // measures that font, so it is refreshed first.
    applyFont();
    // A single line stands at the top of its view port, one line high: the
    // owner places the view port for that, and the field reaches no further.
    if (!m_multiline) logical.setHeight(std::min(logical.height(), singleLineHeight()));
    // toAlignedRect() rounds outwards, so fractional edges never cut into the rectangle.
    m_editor->setGeometry(logical.toAlignedRect());
    m_editor->setVisible(m_visible);
  } else {
    m_editor->hide();
  }
  if (NativeTextFieldLayer* layer = NativeTextFieldLayer::existingForStage(m_stage)) layer->updateMask();
}

void NativeTextField::postCompletion() {
  // Several changes within one turn of the event loop share a single queued completion.
  if (m_completionPosted || !g_reportsCompletion) return;
  m_completionPosted = true;
  QMetaObject::invokeMethod(this, &NativeTextField::deliverCompletion, Qt::QueuedConnection);
}

void NativeTextField::deliverCompletion() {
  // Cleared before the signal, so a listener that resizes the field can queue another completion.
  // The stage is tested again because the field may have been detached in the meantime.
  m_completionPosted = false;
  if (m_disposed || !m_stage || !g_reportsCompletion) return;
  emit complete();
}

// Drops the stage without calling back into the layer, unlike setStage(nullptr), which asks the
// layer to remove the field.
void NativeTextField::detachedByLayer() {
  m_stage = nullptr;
  if (m_editor) {
    m_editor->hide();
    m_editor->setParent(nullptr);
  }
}

void NativeTextField::onInputPanelVisibleChanged() {
  const bool shown = QGuiApplication::inputMethod()->isVisible();
  // m_softKeyboardShown pairs the notifications: only the focused field reports activation, and
  // only a field that did so reports deactivation, even if it has lost the focus since.
  if (shown && hasFocus() && !m_softKeyboardShown) {
    m_softKeyboardShown = true;
    NativeSoftKeyboardEvent activating;
    activating.cancelable = true;
    activating.triggerType =
        m_userFocus ? QStringLiteral("userTriggered") : QStringLiteral("contentTriggered");
    // The event lives on the stack, so listeners must not keep the pointer after the signal
    // returns.
    emit softKeyboardActivating(&activating);
    NativeSoftKeyboardEvent activated;
    activated.triggerType = activating.triggerType;
    emit softKeyboardActivate(&activated);
  } else if (!shown && m_softKeyboardShown) {
    m_softKeyboardShown = false;
    NativeSoftKeyboardEvent gone;
    gone.triggerType = m_userFocus ? QStringLiteral("userTriggered") : QStringLiteral("contentTriggered");
    emit softKeyboardDeactivate(&gone);
  }
}

QString NativeTextField::acceptUserInput(const QString& input, int replacedLength) const {
  // Restricting comes first, so rejected characters use up none of the remaining room.
  QString accepted = m_restrict.filter(input);
  if (!m_multiline) accepted.remove(u'\n').remove(u'\r');
  if (m_maxChars > 0) {
    // Replaced characters free their room: with a limit of 10, 8 characters present and 3
    // selected, 10 - (8 - 3) leaves 5. Text already over the limit leaves 0, not a negative count.
    const int room = std::max(0, m_maxChars - (static_cast<int>(text().size()) - replacedLength));
    if (accepted.size() > room) accepted.truncate(room);
  }
  return accepted;
}

bool NativeTextField::handleKey(QKeyEvent* event, bool down) {
  NativeKeyEvent key;
  key.keyDown = down;
  key.keyCode = event->key();
  key.charCode = event->text().isEmpty() ? 0u : event->text().at(0).unicode();
  key.keyLocation = (event->modifiers() & Qt::KeypadModifier) ? 3 : 0;
  const Qt::KeyboardModifiers mods = event->modifiers();
  key.shiftKey = mods & Qt::ShiftModifier;
  key.altKey = mods & Qt::AltModifier;
  key.controlKey = mods & Qt::ControlModifier;
  key.commandKey = mods & Qt::MetaModifier;
  key.ctrlKey = key.controlKey || key.commandKey;
  if (down) emit keyDown(&key);
  else emit keyUp(&key);
  // Signals to directly connected listeners have returned by now, so their preventDefault()
  // decides whether the editor still sees the key.
  return key.defaultPrevented;
}

void NativeTextField::handleFocus(QFocusEvent* event, bool in) {
  NativeFocusEvent focus;
  // When focus is lost, Qt has already recorded the new focus widget; it is null if nothing took
  // the focus.
  focus.relatedObject = in ? nullptr : QApplication::focusWidget();
  focus.shiftKey = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  if (event->reason() == Qt::TabFocusReason) focus.direction = QStringLiteral("top");
  else if (event->reason() == Qt::BacktabFocusReason) focus.direction = QStringLiteral("bottom");
  if (in) {
    emit focusIn(&focus);
  } else {
    m_userFocus = false;
    emit focusOut(&focus);
  }
}

void NativeTextField::handleUserEdit() {
  if (m_settingText) return;
  emit textChanged();
}
