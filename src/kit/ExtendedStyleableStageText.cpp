/*
 * Shows a text input through a platform field borrowed from StageTextPool, and swaps that field
 * for a still picture while an ancestor is animated or a form in another window covers it. The
 * component keeps its own copy of text, settings and selection, so a field can go back to the pool
 * on leaving the stage and another be filled from the copy on return. Setters mostly mark work
 * that commitProperties later pushes to the field. After attaching or resizing, showing waits for
 * the field's completion or a backstop timer. Focus and default styles are shared by all
 * instances.
 */
#include "kit/ExtendedStyleableStageText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>

#include <cmath>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/StyleReader.h"
#include "kit/EffectNotifier.h"
#include "kit/FormWindowManager.h"
#include "kit/StageTextPool.h"
#include "kit/StageTextProxyImage.h"
#include "platform/NativeTextField.h"
#include "platform/RuntimeInfo.h"
#include "platform/OSUtils.h"

namespace {
// State shared by all instances. The two focus entries are QPointers, so they become null when a
// field is destroyed, but not when it merely returns to the pool; the destructor therefore clears
// them by hand.
struct ClassWide {
  bool flagsRead = false;
  bool isAndroid = false;
  bool isDesktop = false;
  std::optional<ExtendedStyleableStageText::DefaultStyles> defaultStyles;
  QPointer<NativeTextField> focused;
  QPointer<NativeTextField> pendingFocused;
  FormWindowManager* windowManager = nullptr;
};

// A function-local static is built on first use, so the record is ready even for a call made
// during static initialisation elsewhere.
ClassWide& classWide() {
  static ClassWide c;
  return c;
}

// Both flags are needed because they come from different strings: a runtime whose version starts
// with AND on a system reporting Windows sets isAndroid and isDesktop together, and must not get
// the transition handling meant for devices.
bool onAndroid() { return ExtendedStyleableStageText::isAndroid() && !ExtendedStyleableStageText::isDesktop(); }

QString nonEmpty(const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; }
}  // namespace

// ---- class-wide values ----

const QString& ExtendedStyleableStageText::supportedStyles() {
  static const QString styles = QStringLiteral("textAlign fontFamily fontWeight fontStyle fontSize color locale");
  return styles;
}

void ExtendedStyleableStageText::readPlatformFlags() {
  readPlatformFlags(RuntimeInfo::versionString(), OSUtils::runtimeOSText());
}

// Stores the flags and marks them as read, so isAndroid and isDesktop no longer query the system
// afterwards. Calling this overload with chosen strings therefore fixes the platform for all
// instances until it is called again.
void ExtendedStyleableStageText::readPlatformFlags(const QString& versionString,
                                                   const QString& operatingSystemName) {
  ClassWide& c = classWide();
  c.flagsRead = true;
  c.isAndroid = versionString.startsWith(QLatin1String("AND"));
  c.isDesktop = operatingSystemName.contains(QLatin1String("Windows")) ||
                operatingSystemName.contains(QLatin1String("Mac OS"));
}

bool ExtendedStyleableStageText::isAndroid() {
  if (!classWide().flagsRead) readPlatformFlags();
  return classWide().isAndroid;
}

bool ExtendedStyleableStageText::isDesktop() {
  if (!classWide().flagsRead) readPlatformFlags();
  return classWide().isDesktop;
}

NativeTextField* ExtendedStyleableStageText::focusedStageText() { return classWide().focused; }

NativeTextField* ExtendedStyleableStageText::pendingFocusedStageText() { return classWide().pendingFocused; }

const std::optional<ExtendedStyleableStageText::DefaultStyles>& ExtendedStyleableStageText::defaultStyles() {
  return classWide().defaultStyles;
}

// ---- construction ----

ExtendedStyleableStageText::ExtendedStyleableStageText(bool multiline, QWidget* parent)
    : Component(parent), m_multiline(multiline) {
  // Focus reaches the component when the framework gives it (setFocus of the
  // host), never by itself when the window is activated.
  setFocusPolicy(Qt::ClickFocus);
  // The field is taken at once, before the component is on stage, because the defaults and initial
  // property values below are read from it.
  NativeTextField* field = getStageText(true);
  ClassWide& c = classWide();
  // Only the first instance records the defaults, while its field has not yet been through
  // commitStyles. Later instances share them, and textFont and commitStyles dereference the
  // optional without a check, relying on this block having run.
  if (!c.defaultStyles) {
    DefaultStyles d;
    d.textAlign = field->textAlign();
    d.fontFamily = field->fontFamily();
    d.fontWeight = field->fontWeight();
    d.fontPosture = field->fontPosture();
    d.fontSize = field->fontSize();
    d.color = field->color();
    d.locale = field->locale();
    c.defaultStyles = d;
  }
  // These start from the field's own values, so restoreStageText can replay them into another
  // field without changing what an untouched component shows.
  m_displayAsPassword = field->displayAsPassword();
  m_maxChars = field->maxChars();
  m_restrict = field->restrict();
  field->setAutoCorrect(m_autoCorrect);
}

ExtendedStyleableStageText::~ExtendedStyleableStageText() {
  // A component destroyed while it holds its field gives it back (untied once
  // the component is gone), so that no field is lost.
  stopWaitingForNextFrame();
  // Clearing the wait also cancels the backstop timer and, during a transition on Android, lifts
  // the suspension of transitions. Without it other views could stay held up by a component that
  // no longer exists.
  setCompleteEventPending(false);
  disconnectStage();
  unwatchAllAncestors();
  for (const auto& connection : m_windowManagerConnections) disconnect(connection);
  if (NativeTextField* field = m_stageText) {
    // Cleared before the field is detached, so a handler that runs because of the detaching finds
    // no field and leaves the shared focus entries to the lines below.
    m_stageText = nullptr;
    field->setStage(nullptr);
    disconnectField();
    // The field lives on in the pool, so the shared pointers would not reset themselves. Left
    // alone, they would make the next component that gets this field look focused or waiting for
    // focus.
    if (classWide().focused == field) classWide().focused = nullptr;
    if (classWide().pendingFocused == field) classWide().pendingFocused = nullptr;
    StageTextPool::releaseStageText(this, field);
  }
}

// Returns the tied field, which may be null when create is false. A field obtained here is on
// loan: leaveScreen or the destructor hands it back through releaseStageText.
NativeTextField* ExtendedStyleableStageText::getStageText(bool create) {
  if (!m_stageText && create) m_stageText = StageTextPool::acquireStageText(this, m_multiline);
  return m_stageText;
}

// ---- properties ----

void ExtendedStyleableStageText::setText(const QString& value) {
  const QString text = value.isNull() ? QString(QLatin1String("")) : value;
  if (text == m_text) return;
  if (m_stageText) {
    // The selection is read before the text is replaced and set again afterwards, so assigning
    // text from code does not by itself move the caret.
    const int anchor = m_stageText->selectionAnchorIndex();
    const int active = m_stageText->selectionActiveIndex();
    m_stageText->setText(text);
    m_stageText->selectRange(anchor, active);
  }
  m_text = text;
  emit change();
  updateProxyImage();
}

void ExtendedStyleableStageText::setDisplayAsPassword(bool value) {
  if (m_stageText) m_stageText->setDisplayAsPassword(value);
  m_displayAsPassword = value;
}

void ExtendedStyleableStageText::setMaxChars(int value) {
  if (m_stageText) m_stageText->setMaxChars(value);
  m_maxChars = value;
}

void ExtendedStyleableStageText::setRestrict(const QString& value) {
  if (m_stageText) m_stageText->setRestrict(value);
  m_restrict = value;
}

// While a field is tied its live value is the answer; otherwise the stored copy is. The setters
// write both, because the copy is what restoreStageText replays into a field that has never served
// this component.
QString ExtendedStyleableStageText::autoCapitalize() const {
  return m_stageText ? m_stageText->autoCapitalize() : m_autoCapitalize;
}

void ExtendedStyleableStageText::setAutoCapitalize(const QString& value) {
  const QString v = nonEmpty(value, QStringLiteral("none"));
  if (m_stageText) m_stageText->setAutoCapitalize(v);
  m_autoCapitalize = v;
}

bool ExtendedStyleableStageText::autoCorrect() const {
  return m_stageText ? m_stageText->autoCorrect() : m_autoCorrect;
}

void ExtendedStyleableStageText::setAutoCorrect(bool value) {
  if (m_stageText) m_stageText->setAutoCorrect(value);
  m_autoCorrect = value;
}

QString ExtendedStyleableStageText::returnKeyLabel() const {
  return m_stageText ? m_stageText->returnKeyLabel() : m_returnKeyLabel;
}

void ExtendedStyleableStageText::setReturnKeyLabel(const QString& value) {
  const QString v = nonEmpty(value, QStringLiteral("default"));
  if (m_stageText) m_stageText->setReturnKeyLabel(v);
  m_returnKeyLabel = v;
}

QString ExtendedStyleableStageText::softKeyboardType() const {
  return m_stageText ? m_stageText->softKeyboardType() : m_softKeyboardType;
}

void ExtendedStyleableStageText::setSoftKeyboardType(const QString& value) {
  const QString v = nonEmpty(value, QStringLiteral("default"));
  if (m_stageText) m_stageText->setSoftKeyboardType(v);
  m_softKeyboardType = v;
}

// Only records the wish. commitProperties combines it with effectiveEnabled, so a disabled
// component stays read-only even when editable is true.
void ExtendedStyleableStageText::setEditable(bool value) {
  m_editable = value;
  invalidateProperties();
}

int ExtendedStyleableStageText::selectionAnchorPosition() const {
  return m_stageText ? m_stageText->selectionAnchorIndex() : 0;
}

int ExtendedStyleableStageText::selectionActivePosition() const {
  return m_stageText ? m_stageText->selectionActiveIndex() : 0;
}

void ExtendedStyleableStageText::setX(double value) {
  if (value == x()) return;
  move(value, y());
}

void ExtendedStyleableStageText::setY(double value) {
  if (value == y()) return;
  move(x(), value);
}

void ExtendedStyleableStageText::setWidth(double value) {
  if (value == width()) return;
  setActualSize(value, height());
}

void ExtendedStyleableStageText::setHeight(double value) {
  if (value == height()) return;
  setActualSize(width(), value);
}

double ExtendedStyleableStageText::baselinePosition() const {
  const double h = QFontMetricsF(textFont()).height();
  return isAndroid() ? h * androidHeightMultiplier : h;
}

bool ExtendedStyleableStageText::effectiveEnabled() const {
  // The answer is cached until changeEvent or onAddedToStage sets the mark again. The component's
  // own disabled attribute is tested first, then that of its ancestors, of which only those that
  // are Components count.
  if (m_effectiveEnabledMark) {
    bool enabled = !testAttribute(Qt::WA_Disabled);
    for (const QWidget* p = parentWidget(); p && enabled; p = p->parentWidget()) {
      if (qobject_cast<const Component*>(p) && p->testAttribute(Qt::WA_Disabled)) enabled = false;
    }
    m_effectiveEnabled = enabled;
    m_effectiveEnabledMark = false;
  }
  return m_effectiveEnabled;
}

void ExtendedStyleableStageText::setVisible(bool visible) {
  Component::setVisible(visible);
  if (visible == m_visible) return;
  m_visible = visible;
  invalidateProperties();
}

// ---- operations ----

void ExtendedStyleableStageText::appendText(const QString& text) {
  // Unlike setText, this does nothing without a field, because the result is built from the
  // field's current text and not from m_text.
  if (!m_stageText || text.isEmpty()) return;
  const QString current = m_stageText->text();
  m_stageText->setText(current.isEmpty() ? text : current + text);
  // The text is read back instead of computed, so m_text and the caret position match what the
  // field really holds after the assignment.
  m_text = m_stageText->text();
  m_stageText->selectRange(m_text.size(), m_text.size());
  emit change();
  updateProxyImage();
}

void ExtendedStyleableStageText::insertText(const QString& text) {
  if (!m_stageText || text.isEmpty()) return;
  const QString t = m_stageText->text();
  const int a = m_stageText->selectionActiveIndex();
  const int b = m_stageText->selectionAnchorIndex();
  int start = t.size();
  int end = t.size();
  // A negative index means that end of the selection is unknown. With both known the selected
  // range is replaced, with one known the text goes in there, and with neither it is appended. For
  // "hello" with anchor 4 and active 1, inserting "X" keeps "h" and "o", giving "hXo" with the
  // caret at 2.
  if (a >= 0 && b >= 0) {
    start = std::min(a, b);
    end = std::max(a, b);
  } else if (a >= 0) {
    start = end = a;
  } else if (b >= 0) {
    start = end = b;
  }
  QString next;
  if (start > 0) next = t.left(start);
  next += text;
  if (end < t.size()) next += t.mid(end);
  m_stageText->setText(next);
  const int caret = start + static_cast<int>(text.size());
  m_stageText->selectRange(caret, caret);
  m_text = m_stageText->text();
  emit change();
  updateProxyImage();
}

void ExtendedStyleableStageText::selectAll() {
  if (m_stageText && !m_stageText->text().isEmpty()) m_stageText->selectRange(0, m_stageText->text().size());
  updateProxyImage();
}

void ExtendedStyleableStageText::selectRange(int anchorIndex, int activeIndex) {
  if (m_stageText) m_stageText->selectRange(anchorIndex, activeIndex);
  updateProxyImage();
}

void ExtendedStyleableStageText::setFocus() {
  // Shows the field now instead of on the next frame, since only a visible field is given focus
  // below. If it is still hidden, for instance because completion is pending, it becomes the
  // pending one and applyFocusRule focuses it once it appears.
  if (!m_showProxyImage) commitVisible(true);
  if (!effectiveEnabled() || !m_stageText) return;
  if (m_stageText->visible()) m_stageText->assignFocus();
  else classWide().pendingFocused = m_stageText;
}

void ExtendedStyleableStageText::focusInEvent(QFocusEvent* event) {
  Component::focusInEvent(event);
  // A field that already holds the focus is left alone, so focus arriving at the host widget does
  // not start a second assignment.
  if (m_stageText && m_stageText != classWide().focused && effectiveEnabled()) m_stageText->assignFocus();
}

QFont ExtendedStyleableStageText::textFont() const {
  const DefaultStyles& d = *classWide().defaultStyles;
  StyleReader s(this);
  QFont font = QWidget::font();
  font.setFamily(nonEmpty(s.text(QStringLiteral("fontFamily")), d.fontFamily));
  const double size = s.has(QStringLiteral("fontSize")) ? s.number(QStringLiteral("fontSize"))
                                                         : d.fontSize / densityScale();
  // QFont accepts only pixel sizes above zero, so a size such as 0.3, which rounds to 0, is raised
  // to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(nonEmpty(s.text(QStringLiteral("fontWeight")), d.fontWeight) == QLatin1String("bold"));
  font.setItalic(nonEmpty(s.text(QStringLiteral("fontStyle")), d.fontPosture) == QLatin1String("italic"));
  return font;
}

void ExtendedStyleableStageText::commitStyles() {
  if (!m_invalidateStyleFlag || !m_stageText) return;
  const DefaultStyles& d = *classWide().defaultStyles;
  StyleReader s(this);
  const QString align = s.text(QStringLiteral("textAlign"));
  if (!align.isEmpty()) {
    // The field gets only physical sides for start and end, so they are resolved here: with
    // layoutDirection rtl, start becomes right and end becomes left. Other values pass through
    // unchanged.
    const bool rtl = s.text(QStringLiteral("layoutDirection")) == QLatin1String("rtl");
    if (align == QLatin1String("start")) m_stageText->setTextAlign(rtl ? QStringLiteral("right") : QStringLiteral("left"));
    else if (align == QLatin1String("end")) m_stageText->setTextAlign(rtl ? QStringLiteral("left") : QStringLiteral("right"));
    else m_stageText->setTextAlign(align);
  } else {
    m_stageText->setTextAlign(d.textAlign);
  }
  m_stageText->setFontFamily(nonEmpty(s.text(QStringLiteral("fontFamily")), d.fontFamily));
  m_stageText->setFontPosture(nonEmpty(s.text(QStringLiteral("fontStyle")), d.fontPosture));
  m_stageText->setFontWeight(nonEmpty(s.text(QStringLiteral("fontWeight")), d.fontWeight));
  const double size = s.has(QStringLiteral("fontSize")) ? s.number(QStringLiteral("fontSize")) : d.fontSize;
  m_stageText->setFontSize(size * densityScale());
  m_stageText->setColor(s.has(QStringLiteral("color")) ? s.rgb(QStringLiteral("color")) : d.color);
  m_stageText->setLocale(s.has(QStringLiteral("locale")) ? s.text(QStringLiteral("locale")) : d.locale);
  // Must be cleared before updateProxyImage, which reaches captureBitmapData and from there this
  // method again. With the flag still set the two would call each other without end.
  m_invalidateStyleFlag = false;
  updateProxyImage();
}

// Only marks the styles; commitStyles applies them when measureText or captureBitmapData next
// calls it. An empty key or styleName may touch several styles, so both count as a change. The
// list is split into words so that a partial name such as "font" does not match.
void ExtendedStyleableStageText::styleChanged(const QString& key) {
  Component::styleChanged(key);
  if (key.isEmpty() || key == QLatin1String("styleName") ||
      supportedStyles().split(u' ').contains(key)) {
    m_invalidateStyleFlag = true;
  }
}

QSizeF ExtendedStyleableStageText::measureText() {
  commitStyles();
  const QFontMetricsF metrics(textFont());
  // The width of "Wj" is the least width returned, so an empty input still gets room for some
  // characters.
  const double lineWidth = metrics.horizontalAdvance(QStringLiteral("Wj"));
  const double lineHeight = metrics.height();
  double textWidth = 0;
  const QStringList lines = m_text.split(u'\n');
  for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  // The first line counts with its full height and each further one with the line spacing. With a
  // height of 20 and a spacing of 22, three lines give 20 + 2 * 22 = 64. Splitting empty text
  // yields one empty line, so the height never drops below one line.
  const double textHeight = lineHeight + (lines.size() - 1) * metrics.lineSpacing();
  const double factor = isAndroid() ? androidHeightMultiplier : 1.0;
  return {std::max(lineWidth, textWidth), std::max(lineHeight * factor, textHeight * factor)};
}

void ExtendedStyleableStageText::measure() {
  const QSizeF size = measureText();
  setMeasuredSize(QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
}

void ExtendedStyleableStageText::move(double x, double y) {
  QRectF r = m_localViewPort.value_or(QRectF());
  r.moveTo(x, y);
  m_localViewPort = r;
  QWidget::move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  invalidateViewPort();
}

void ExtendedStyleableStageText::setActualSize(double width, double height) {
  QRectF r = m_localViewPort.value_or(QRectF());
  // Negative sizes become zero, so the view port is never inverted. captureBitmapData takes a zero
  // width or height as nothing to draw.
  r.setSize(QSizeF(std::max(0.0, width), std::max(0.0, height)));
  m_localViewPort = r;
  QWidget::resize(static_cast<int>(std::lround(r.width())), static_cast<int>(std::lround(r.height())));
  invalidateViewPort();
}

QList<QWidget*> ExtendedStyleableStageText::watchedAncestors() const {
  QList<QWidget*> out;
  for (const QPointer<QWidget>& w : m_watchedAncestors) {
    if (w) out.append(w);
  }
  return out;
}

// ---- commit, viewport, showing ----

void ExtendedStyleableStageText::commitProperties() {
  Component::commitProperties();
  if (m_stageText) m_stageText->setEditable(m_editable && effectiveEnabled());
  commitVisible(false);
  // The flag is cleared even if updateViewPort could not act for want of a stage. In that case
  // m_deferredViewPortUpdate remembers the work, and onAddedToStage does it once the field is
  // attached.
  if (m_invalidateViewPortFlag) {
    updateViewPort();
    m_invalidateViewPortFlag = false;
    updateProxyImageForTopmostForm();
  }
  if (m_showProxyImage) updateProxyImage();
}

double ExtendedStyleableStageText::densityScale() const {
  if (!m_densityScale) {
    ApplicationRoot* root = ApplicationRoot::instance();
    // Without an application root the scale is unknown, so 1.0 is returned but not cached; a later
    // call can still pick up the real ratio.
    if (!root) return 1.0;
    m_densityScale = root->window()->devicePixelRatioF();
  }
  return *m_densityScale;
}

void ExtendedStyleableStageText::invalidateViewPort() {
  m_invalidateViewPortFlag = true;
  invalidateProperties();
}

// Maps the local rectangle to window coordinates in device pixels. The origin is rounded down and
// the size up, so fractions do not shrink the field: at scale 1.5, x from 10 to 31 becomes 15 to
// 46.5, giving an origin of 15 and a width of 32. The result is empty without a parent or a view
// port.
QRect ExtendedStyleableStageText::globalViewPort() const {
  if (!m_localViewPort || !parentWidget()) return {};
  const QWidget* parent = parentWidget();
  const QWidget* top = window();
  const double scale = densityScale();
  const QPointF a = parent->mapTo(top, m_localViewPort->topLeft()) * scale;
  const QPointF b = parent->mapTo(top, m_localViewPort->bottomRight()) * scale;
  return QRect(static_cast<int>(std::floor(std::min(a.x(), b.x()))),
               static_cast<int>(std::floor(std::min(a.y(), b.y()))),
               static_cast<int>(std::ceil(std::abs(b.x() - a.x()))),
               static_cast<int>(std::ceil(std::abs(b.y() - a.y()))));
}

void ExtendedStyleableStageText::updateViewPort() {
  if (!parentWidget() || !m_localViewPort || !m_stageText) return;
  if (!m_stageText->stage()) {
    m_deferredViewPortUpdate = true;
    return;
  }
  const QRect rect = globalViewPort();
  if (rect != m_stageText->viewPort()) {
    // Only a change of size starts a wait for completion; a mere move does not. The wait begins
    // before the new rectangle is set, so a completion reported during that call already finds it
    // pending.
    if (rect.size() != m_stageText->viewPort().size()) setCompleteEventPending(true);
    m_stageText->setViewPort(rect);
  }
  m_deferredViewPortUpdate = false;
}

bool ExtendedStyleableStageText::calcAncestorsVisible() {
  if (m_ancestorsVisibleMark) {
    bool visible = m_visible;
    for (const QWidget* p = parentWidget(); p && visible; p = p->parentWidget()) {
      if (p->isHidden()) visible = false;
    }
    m_ancestorsVisible = visible;
    m_ancestorsVisibleMark = false;
  }
  return m_ancestorsVisible;
}

// Decides between picture and field. While the picture stands in, the field is hidden at once and
// any planned change dropped. Otherwise showing is put off until completion if one is pending,
// while hiding is not held back. With immediate set the change happens here, else onNextFrame
// makes it.
void ExtendedStyleableStageText::commitVisible(bool immediate) {
  if (m_showProxyImage) {
    if (m_proxyImage) {
      m_proxyImage->move(0, 0);
      if (m_stageText) {
        m_stageText->setVisible(false);
        m_stageTextVisibleChangePending = false;
        stopWaitingForNextFrame();
      }
    }
    return;
  }
  if (!m_stageText) return;
  const bool visible = m_visible && calcAncestorsVisible();
  if (m_completeEventPending && visible) {
    m_showOnComplete = true;
  } else if (immediate) {
    m_stageText->setVisible(visible);
    applyFocusRule();
    disposeProxyImage();
    m_stageTextVisibleChangePending = false;
    stopWaitingForNextFrame();
  } else {
    m_stageTextVisible = visible;
    m_stageTextVisibleChangePending = true;
    waitForNextFrame();
  }
}

void ExtendedStyleableStageText::applyFocusRule() {
  NativeTextField* field = m_stageText;
  if (!field || !field->visible()) return;
  // A field that just became visible gets the focus again if it was the focused one and the soft
  // keyboard is still up, or if setFocus had asked for it while it was hidden.
  const bool keyboardUp = NativeTextField::softKeyboardRect().height() > 0;
  if ((field == classWide().focused && keyboardUp) || field == classWide().pendingFocused) field->assignFocus();
}

void ExtendedStyleableStageText::waitForNextFrame() {
  if (m_waitingForFrame) return;
  m_waitingForFrame = true;
  // The token tells a current callback from a stale one. If the wait starts with token 5 and is
  // then stopped, the counter goes to 6; a new wait uses 7, so the callback holding 5 does nothing
  // when it arrives.
  const quint64 token = ++m_frameToken;
  CallLater::run([this, token] {
    if (token == m_frameToken && m_waitingForFrame) onNextFrame();
  }, this);
}

void ExtendedStyleableStageText::stopWaitingForNextFrame() {
  m_waitingForFrame = false;
  ++m_frameToken;
}

void ExtendedStyleableStageText::onNextFrame() {
  stopWaitingForNextFrame();
  // During a view transition the planned change is kept, not dropped: the pending flag stays set
  // and onViewTransitionEnd calls this method again.
  if (m_viewTransitionRunning || !m_stageTextVisibleChangePending) return;
  if (m_stageText) {
    m_stageText->setVisible(m_stageTextVisible);
    applyFocusRule();
  }
  disposeProxyImage();
  m_stageTextVisibleChangePending = false;
}

// ---- completion ----

void ExtendedStyleableStageText::setCompleteEventPending(bool pending) {
  Scheduler& scheduler = Scheduler::instance();
  if (pending) {
    scheduler.cancel(m_completeEventBackstop);
    m_completeEventPending = true;
    m_completeEventBackstop = scheduler.after(completeEventBackstopMs, [this] { onCompleteBackstop(); }, this);
    return;
  }
  if (!m_completeEventPending) return;
  m_completeEventPending = false;
  scheduler.cancel(m_completeEventBackstop);
  m_completeEventBackstop = 0;
  if (m_viewTransitionRunning && onAndroid()) {
    EffectNotifier::instance().setTransitionsSuspended(false);
    m_suspendedViewTransitions = false;
  }
}

void ExtendedStyleableStageText::onCompleteBackstop() {
  m_completeEventBackstop = 0;
  // The wait has to end before commitVisible runs, since that method would otherwise find it
  // pending and merely postpone the showing again.
  setCompleteEventPending(false);
  if (m_showOnComplete) {
    commitVisible(true);
    m_showOnComplete = false;
  }
}

void ExtendedStyleableStageText::onFieldComplete() {
  // On Android the picture is normally left alone during a transition. A completion that comes
  // when none was awaited opens that lock for the single refresh below, after which it is closed
  // again.
  if (!m_completeEventPending && m_viewTransitionRunning && onAndroid()) {
    m_ignoreProxyUpdatesDuringTransition = false;
  }
  setCompleteEventPending(false);
  updateProxyImage();
  if (m_viewTransitionRunning && onAndroid()) m_ignoreProxyUpdatesDuringTransition = true;
  if (m_showOnComplete) {
    commitVisible(true);
    m_showOnComplete = false;
  }
}

// ---- ancestors ----

void ExtendedStyleableStageText::updateWatchedAncestors() {
  QList<QWidget*> gathered;
  for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<Component*>(p)) gathered.append(p);
  }
  // Filters are taken off widgets that are no longer ancestors before the new ones are added, so
  // after a move in the tree the former parents stop driving this component.
  for (const QPointer<QWidget>& w : m_watchedAncestors) {
    if (w && !gathered.contains(w.data())) w->removeEventFilter(this);
  }
  QList<QWidget*> watched = watchedAncestors();
  bool creationWatched = false;
  // Gathered runs from the nearest parent outwards, so this walks from the outermost inwards. The
  // creation watch thus goes to the outermost newly watched ancestor that is not yet created, and
  // replaces the previous watch.
  for (auto it = gathered.rbegin(); it != gathered.rend(); ++it) {
    QWidget* ancestor = *it;
    if (watched.contains(ancestor)) continue;
    ancestor->installEventFilter(this);
    auto* component = static_cast<Component*>(ancestor);
    if (!creationWatched && !component->isCreationComplete()) {
      creationWatched = true;
      disconnect(m_creationWatch);
      m_creationWatch = connect(component, &Component::creationCompleted, this, [this] {
        if (!m_ancestorsVisibleMark) {
          m_ancestorsVisibleMark = true;
          invalidateProperties();
        }
      });
    }
  }
  m_watchedAncestors.clear();
  for (QWidget* w : gathered) m_watchedAncestors.append(w);
}

void ExtendedStyleableStageText::unwatchAllAncestors() {
  for (const QPointer<QWidget>& w : m_watchedAncestors) {
    if (w) w->removeEventFilter(this);
  }
  m_watchedAncestors.clear();
  disconnect(m_creationWatch);
}

bool ExtendedStyleableStageText::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      invalidateViewPort();
      break;
    case QEvent::Show:
      // One ancestor being shown does not prove that the others are, so the answer is only marked
      // for recomputing. A hidden ancestor settles it at once, which is why the Hide case stores
      // false without a walk.
      m_ancestorsVisibleMark = true;
      invalidateProperties();
      break;
    case QEvent::Hide:
      m_ancestorsVisible = false;
      m_ancestorsVisibleMark = false;
      invalidateProperties();
      break;
    case QEvent::ParentChange:
      if (isOnStage()) updateWatchedAncestors();
      break;
    default:
      break;
  }
  return Component::eventFilter(watched, event);
}

void ExtendedStyleableStageText::changeEvent(QEvent* event) {
  Component::changeEvent(event);
  // Re-evaluates the enabled state at the next commit, where commitProperties passes the result on
  // to the field's editable setting.
  if (event->type() == QEvent::EnabledChange) {
    m_effectiveEnabledMark = true;
    invalidateProperties();
  } else if (event->type() == QEvent::ParentChange && isOnStage()) {
    updateWatchedAncestors();
    invalidateViewPort();
  }
}

// ---- coming on screen and leaving ----

void ExtendedStyleableStageText::onAddedToStage() {
  // leaveScreen let go of nothing while the transition was running, so coming back only has to
  // cancel the postponed removal. The field and its connections are still in place.
  if (m_viewTransitionRunning) {
    m_removedDuringTransition = false;
    return;
  }
  ClassWide& c = classWide();
  if (!c.windowManager && ApplicationRoot::instance()) c.windowManager = &FormWindowManager::instance();
  if (FormWindowManager* wm = c.windowManager; wm && m_windowManagerConnections.isEmpty()) {
    m_windowManagerConnections << connect(wm, &FormWindowManager::activatedForm, this, [this](QWidget*) {
      updateProxyImageForTopmostForm();
    });
    m_windowManagerConnections << connect(wm, &FormWindowManager::deactivatedForm, this,
                                          [this](QWidget* form) { updateProxyImageForForm(form); });
    m_windowManagerConnections << connect(wm, &FormWindowManager::removeFocusManager, this,
                                          [this](QWidget* form) { updateProxyImageForTopmostForm(form); });
    m_windowManagerConnections << connect(wm, &FormWindowManager::formGeometryChanged, this,
                                          [this](QWidget*) { updateProxyImageForTopmostForm(); });
  }
  bool keptByPool = true;
  if (!m_stageText) {
    // This has to be asked before getStageText, which takes the field out of the pool. The answer
    // decides between a full restore and putting back only text and selection. A field still held
    // from a frozen leave counts as kept.
    keptByPool = StageTextPool::hasCachedStageText(this);
    getStageText(true);
  }
  m_stageText->setVisible(false);
  // A visibility change planned before the component came on screen would
  // show the field before its completion; the commit below plans it anew.
  m_stageTextVisibleChangePending = false;
  stopWaitingForNextFrame();
  // The completion signal is connected before the field is attached, so a completion raised by
  // attaching is not missed. The other signals wait for connectField, after text and selection are
  // restored, so the restore itself is not reported as user input.
  if (m_fieldConnections.isEmpty()) {
    m_fieldConnections << connect(m_stageText, &NativeTextField::complete, this,
                                  &ExtendedStyleableStageText::onFieldComplete);
  }
  m_stage = window();
  m_stageText->setStage(m_stage);
  setCompleteEventPending(true);
  connectStage();
  updateWatchedAncestors();
  if (!keptByPool) {
    restoreStageText();
  } else {
    m_stageText->setText(m_text);  // the pool keeps no text in a field given back
  }
  if (keptByPool && (m_savedSelectionAnchorIndex > 0 || m_savedSelectionActiveIndex > 0)) {
    // The text may have been replaced while the component was off screen. A saved selection from 5
    // to 8 is dropped when the text now has 6 characters, because both ends must lie within it.
    if (m_savedSelectionAnchorIndex <= m_text.size() && m_savedSelectionActiveIndex <= m_text.size()) {
      m_stageText->selectRange(m_savedSelectionAnchorIndex, m_savedSelectionActiveIndex);
    }
    m_savedSelectionAnchorIndex = m_savedSelectionActiveIndex = 0;
  }
  if (m_deferredViewPortUpdate) updateViewPort();
  connectField();
  m_ancestorsVisibleMark = true;
  m_effectiveEnabledMark = true;
  invalidateProperties();
}

// Fills a field that carries none of this component's settings from the stored copies. The text
// goes in before the selection, whose indexes refer to it. Styles and view port are only marked
// here, and follow through commitStyles and commitProperties.
void ExtendedStyleableStageText::restoreStageText() {
  NativeTextField* f = m_stageText;
  f->setEditable(m_editable && effectiveEnabled());
  f->setText(m_text);
  if (m_savedSelectionAnchorIndex <= m_text.size() && m_savedSelectionActiveIndex <= m_text.size()) {
    f->selectRange(m_savedSelectionAnchorIndex, m_savedSelectionActiveIndex);
  }
  m_savedSelectionAnchorIndex = m_savedSelectionActiveIndex = 0;
  f->setDisplayAsPassword(m_displayAsPassword);
  f->setMaxChars(m_maxChars);
  f->setRestrict(m_restrict);
  f->setAutoCapitalize(m_autoCapitalize);
  f->setAutoCorrect(m_autoCorrect);
  f->setReturnKeyLabel(m_returnKeyLabel);
  f->setSoftKeyboardType(m_softKeyboardType);
  m_invalidateStyleFlag = true;
  m_invalidateViewPortFlag = true;
  m_ancestorsVisibleMark = true;
  invalidateProperties();
}

// The number of connections serves as the state: one is the completion signal made in
// onAddedToStage, more than one means the whole set exists, and connecting again would deliver
// each signal twice.
void ExtendedStyleableStageText::connectField() {
  if (m_fieldConnections.size() > 1) return;  // still heard from before a frozen leave
  NativeTextField* f = m_stageText;
  m_fieldConnections << connect(f, &NativeTextField::textChanged, this,
                                &ExtendedStyleableStageText::onFieldTextChanged);
  m_fieldConnections << connect(f, &NativeTextField::focusIn, this, &ExtendedStyleableStageText::onFieldFocusIn);
  m_fieldConnections << connect(f, &NativeTextField::focusOut, this,
                                &ExtendedStyleableStageText::onFieldFocusOut);
  m_fieldConnections << connect(f, &NativeTextField::keyDown, this, &ExtendedStyleableStageText::onFieldKey);
  m_fieldConnections << connect(f, &NativeTextField::keyUp, this, &ExtendedStyleableStageText::onFieldKey);
  // Builds a handler that passes a keyboard event on with this component as the related object in
  // place of the field's own value. The copy lives on the stack, so a listener must not keep the
  // pointer after the signal returns.
  const auto relay = [this](void (ExtendedStyleableStageText::*signal)(NativeSoftKeyboardEvent*)) {
    return [this, signal](NativeSoftKeyboardEvent* event) {
      NativeSoftKeyboardEvent copy = *event;
      copy.relatedObject = this;
      emit(this->*signal)(&copy);
    };
  };
  m_fieldConnections << connect(f, &NativeTextField::softKeyboardActivating, this,
                                relay(&ExtendedStyleableStageText::softKeyboardActivating));
  m_fieldConnections << connect(f, &NativeTextField::softKeyboardActivate, this,
                                relay(&ExtendedStyleableStageText::softKeyboardActivate));
  m_fieldConnections << connect(f, &NativeTextField::softKeyboardDeactivate, this,
                                relay(&ExtendedStyleableStageText::softKeyboardDeactivate));
}

void ExtendedStyleableStageText::disconnectField() {
  for (const auto& connection : m_fieldConnections) disconnect(connection);
  m_fieldConnections.clear();
}

void ExtendedStyleableStageText::connectStage() {
  if (!m_stageConnections.isEmpty()) return;
  EffectNotifier& effects = EffectNotifier::instance();
  m_stageConnections << connect(&effects, &EffectNotifier::effectStarted, this,
                                &ExtendedStyleableStageText::onEffectStart);
  m_stageConnections << connect(&effects, &EffectNotifier::effectEnded, this,
                                &ExtendedStyleableStageText::onEffectEnd);
  m_stageConnections << connect(&effects, &EffectNotifier::viewTransitionEnd, this,
                                [this](QWidget*) { onViewTransitionEnd(); });
  m_stageConnections << connect(&effects, &EffectNotifier::viewTransitionPrepare, this,
                                [this](QWidget*) { onViewTransitionPrepare(); });
}

void ExtendedStyleableStageText::disconnectStage() {
  for (const auto& connection : m_stageConnections) disconnect(connection);
  m_stageConnections.clear();
}

void ExtendedStyleableStageText::onRemovedFromStage() { leaveScreen(); }

// Gives the field back to the pool, or postpones this while a view transition runs; endAnimation
// then calls it again. The order matters: the selection is read while the field is still tied, and
// the field is detached before its connections go, so a focus loss caused by detaching is still
// handled.
void ExtendedStyleableStageText::leaveScreen() {
  if (m_viewTransitionRunning) {
    m_removedDuringTransition = true;
    return;
  }
  for (const auto& connection : m_windowManagerConnections) disconnect(connection);
  m_windowManagerConnections.clear();
  NativeTextField* field = m_stageText;
  if (!field) return;
  m_savedSelectionAnchorIndex = field->selectionAnchorIndex();
  m_savedSelectionActiveIndex = field->selectionActiveIndex();
  if (!field->stage()) return;  // frozen: the field stays with the component
  disconnectStage();
  unwatchAllAncestors();
  field->setStage(nullptr);
  disconnectField();
  StageTextPool::releaseStageText(this, field);
  m_stageText = nullptr;
  // A next-frame callback still on its way must not act on a component without a field, so the
  // wait is ended along with the planned change. The counters and flags below are reset so the
  // next stay on stage begins without leftovers.
  stopWaitingForNextFrame();
  m_stageTextVisibleChangePending = false;
  m_showProxyImage = false;
  m_frozenWithPicture = false;
  removeProxyImageNow();
  m_numEffectsRunning = 0;
  m_removedDuringTransition = false;
}

// ---- the field's notifications ----

void ExtendedStyleableStageText::onFieldTextChanged() {
  if (!m_stageText) return;
  const QString text = m_stageText->text();
  if (text == m_text) return;
  m_text = text;
  emit change();
}

void ExtendedStyleableStageText::onFieldFocusIn(NativeFocusEvent* event) {
  classWide().focused = m_stageText;
  classWide().pendingFocused = nullptr;
  NativeFocusEvent copy = *event;
  emit focusIn(&copy);
}

void ExtendedStyleableStageText::onFieldFocusOut(NativeFocusEvent* event) {
  // The entry is cleared only if it still names this field. When focus moves between two inputs,
  // the other may already have registered itself, and its entry must survive.
  if (m_stageText && classWide().focused == m_stageText) {
    classWide().focused = nullptr;
    // The window must not give the focus back to this input by itself when
    // it is activated again.
    if (m_stage) {
      QWidget* remembered = m_stage->focusWidget();
      if (remembered && (remembered == m_stageText->editor() || remembered == this)) remembered->clearFocus();
    }
  }
  NativeFocusEvent copy = *event;
  emit focusOut(&copy);
}

void ExtendedStyleableStageText::onFieldKey(NativeKeyEvent* event) {
  // In a single-line input Enter and Next count as submitting: key down emits enter before the
  // general keyDown signal. Off the desktop the default action is prevented on press and release
  // alike. In a multiline input they are ordinary keys.
  const bool enterOrNext = (event->isEnter() || event->isNext()) && !m_multiline;
  if (event->keyDown && enterOrNext) emit enter();
  NativeKeyEvent copy = *event;
  copy.defaultPrevented = false;
  if (event->keyDown) emit keyDown(&copy);
  else emit keyUp(&copy);
  if (enterOrNext && !isDesktop()) event->preventDefault();
}

// ---- the picture ----

QImage ExtendedStyleableStageText::captureBitmapData() {
  if (!m_stageText || !m_stageText->stage() || !m_localViewPort || m_localViewPort->width() == 0 ||
      m_localViewPort->height() == 0) {
    return {};
  }
  if (m_stageText->viewPort().width() == 0 || m_stageText->viewPort().height() == 0) updateViewPort();
  commitStyles();
  return m_stageText->drawViewPortToBitmap();
}

void ExtendedStyleableStageText::createProxyImage() {
  // A picture that is still fading out is taken back instead of building a second one: the fade
  // stops, the image is refreshed and the field is hidden at once.
  if (m_proxyImage && !m_showProxyImage) {
    m_showProxyImage = true;
    m_proxyImage->stopFadeAndShow();
    updateProxyImage();
    commitVisible(true);
    return;
  }
  if (m_proxyImage) return;
  const QImage bitmap = captureBitmapData();
  // Without an image m_showProxyImage stays false, so the live field remains visible instead of
  // leaving a gap.
  if (bitmap.isNull()) return;
  m_proxyImage = new StageTextProxyImage(bitmap, densityScale(), this);
  m_showProxyImage = true;
  // With the picture and its flag both set, this hides the field at once even though immediate is
  // false.
  commitVisible(false);
  m_proxyImage->show();
  m_proxyImage->raise();
}

void ExtendedStyleableStageText::updateProxyImage() {
  // While completion is pending the field may not have drawn its new size yet, so the old picture
  // stays; onFieldComplete calls this again when the wait is over.
  if (!m_stageText || m_completeEventPending || m_ignoreProxyUpdatesDuringTransition) return;
  if (!m_proxyImage) return;
  const QImage bitmap = captureBitmapData();
  if (!bitmap.isNull()) m_proxyImage->setBitmap(bitmap);
}

void ExtendedStyleableStageText::disposeProxyImage() {
  if (!m_proxyImage) return;
  m_proxyImage->fadeOut(proxyFadeMs, [this] { removeProxyImageNow(); });
}

void ExtendedStyleableStageText::removeProxyImageNow() {
  if (!m_proxyImage) return;
  StageTextProxyImage* picture = m_proxyImage;
  // The member is cleared first, so calls made while the picture is being taken down see none.
  // Deletion is deferred because this also runs as the picture's own fade callback, and deleting
  // it there could destroy an object still in use.
  m_proxyImage = nullptr;
  picture->hide();
  picture->setParent(nullptr);
  picture->deleteLater();
}

void ExtendedStyleableStageText::disposeProxyImageLater() {
  // A frozen field is detached and draws nothing: its picture stays until
  // the field is unfrozen, whatever the form checks and animations find.
  if (!m_showProxyImage || m_frozenWithPicture) return;
  // Nothing is removed here. The next commit finds the flag down and plans the field's showing,
  // and the picture fades only once the field has been made visible, so the input does not
  // flicker.
  m_showProxyImage = false;
  invalidateProperties();
}

void ExtendedStyleableStageText::freezeStageText() {
  if (!m_stageText) return;
  if (m_stageText->visible()) {
    // The picture has to be taken before the field loses its stage, since captureBitmapData
    // returns nothing for a detached field. A hidden field needs none. The missing stage is also
    // how leaveScreen recognises a frozen field and lets the component keep it.
    createProxyImage();
    m_frozenWithPicture = m_showProxyImage;
  }
  m_stageText->setVisible(false);
  m_stageText->setStage(nullptr);
}

void ExtendedStyleableStageText::unFreezeStageText() {
  if (!m_stageText) return;
  m_frozenWithPicture = false;
  if (!m_stageText->visible()) disposeProxyImage();
  m_stageText->setVisible(true);
  m_stageText->setStage(window());
}

// ---- animations and transitions ----

bool ExtendedStyleableStageText::isAncestor(const QWidget* widget) const {
  // The component itself and its picture are left out, so an effect on either, such as one that
  // targets only the picture, does not count as an ancestor moving.
  return widget && widget != this && widget != m_proxyImage.data() && widget->isAncestorOf(this);
}

void ExtendedStyleableStageText::beginAnimation() {
  // Overlapping effects are counted and only the first creates the picture. If a second starts
  // before the first ends, the count goes 1, 2, 1, 0 and the picture is given up only at 0. A
  // pending view port is applied first so the picture has the current geometry.
  if (++m_numEffectsRunning != 1) return;
  if (m_invalidateViewPortFlag) {
    updateViewPort();
    m_invalidateViewPortFlag = false;
  }
  createProxyImage();
}

void ExtendedStyleableStageText::endAnimation() {
  // leaveScreen resets the count to zero, and an effect may have begun before this component was
  // listening, so an end without a counted start is ignored.
  if (m_numEffectsRunning <= 0) return;
  if (--m_numEffectsRunning != 0) return;
  if (m_removedDuringTransition) {
    leaveScreen();
    return;
  }
  updateViewPort();
  // With a window manager the forms decide, since one may still cover the input after the
  // animation. Without one nothing else calls for the picture.
  if (classWide().windowManager) updateProxyImageForTopmostForm();
  else disposeProxyImageLater();
}

void ExtendedStyleableStageText::onEffectStart(QWidget* target) {
  if (isAncestor(target)) beginAnimation();
}

void ExtendedStyleableStageText::onEffectEnd(QWidget* target) {
  if (isAncestor(target)) endAnimation();
}

void ExtendedStyleableStageText::onViewTransitionPrepare() {
  if (onAndroid()) {
    // If the field has not completed yet, a picture taken now could be unfinished, so transitions
    // are held until setCompleteEventPending releases them. If it has, the picture is locked
    // against updates for the length of the transition.
    if (m_completeEventPending && !m_suspendedViewTransitions) {
      EffectNotifier::instance().setTransitionsSuspended(true);
      m_suspendedViewTransitions = true;
    } else {
      m_ignoreProxyUpdatesDuringTransition = true;
    }
  }
  m_viewTransitionRunning = true;
  beginAnimation();
}

void ExtendedStyleableStageText::onViewTransitionEnd() {
  if (m_viewTransitionRunning) {
    // Must be cleared before endAnimation, which may carry out a postponed leaveScreen; with the
    // flag still set that would only postpone itself again and the field would not be given back.
    m_viewTransitionRunning = false;
    endAnimation();
  }
  m_ignoreProxyUpdatesDuringTransition = false;
  if (m_stageTextVisibleChangePending) onNextFrame();
}

// ---- forms ----

void ExtendedStyleableStageText::updateProxyImageForTopmostForm(QWidget* leaveOut) {
  FormWindowManager* wm = classWide().windowManager;
  if (!wm) return;
  QWidget* form = wm->activeForm();
  const QWidget* application = ApplicationRoot::instance() ? ApplicationRoot::instance()->window() : window();
  // An active form inside the application's own window says nothing about forms in other windows,
  // so the search goes on among the later ones.
  if (!form || form->window() == application) form = findTopmostForm(leaveOut);
  updateProxyImageForForm(form);
}

QWidget* ExtendedStyleableStageText::findTopmostForm(QWidget* leaveOut) const {
  FormWindowManager* wm = classWide().windowManager;
  if (!wm) return nullptr;
  QWidget* topmost = wm->activeForm();
  int index = wm->indexOf(topmost);
  const QList<QWidget*> forms = wm->forms();
  // Later entries replace earlier ones, so the last form after the active one wins, except the one
  // to leave out. With the active form at index 1, four forms in all and index 3 left out, the
  // result is the form at index 2.
  for (int i = 0; i < forms.size(); ++i) {
    if (i > index && forms[i] != leaveOut) {
      topmost = forms[i];
      index = i;
    }
  }
  return topmost;
}

void ExtendedStyleableStageText::updateProxyImageForForm(QWidget* form) {
  if (!form) return;
  QWidget* focusManager = FormWindowManager::focusManagerOf(form);
  if (!focusManager) return;
  QWidget* owner = FormWindowManager::ownerOf(form);
  const bool ownedByAncestor = owner && (owner == this || owner->isAncestorOf(this));
  // The picture is needed when the form's focus manager belongs to another window, as a native
  // field could otherwise show through it. A form owned by this component or an ancestor, such as
  // a drop-down, is tolerated as long as no form overlaps the input.
  if (focusManager != window() && (!ownedByAncestor || hasOverlappingForm())) createProxyImage();
  else disposeProxyImageLater();
}

bool ExtendedStyleableStageText::hasOverlappingForm() const {
  FormWindowManager* wm = classWide().windowManager;
  if (!m_localViewPort || !parentWidget() || !m_stageText || !wm) return false;
  // A modal window counts as overlapping wherever it lies, so geometry is compared only when there
  // is none.
  if (wm->modalWindowCount() > 0) return true;
  const QRect mine(parentWidget()->mapToGlobal(m_localViewPort->topLeft().toPoint()),
                   m_localViewPort->size().toSize());
  for (QWidget* form : wm->forms()) {
    QWidget* focusManager = FormWindowManager::focusManagerOf(form);
    // Forms managed by this component's own window are skipped, since only those of other windows
    // can call for the picture.
    if (focusManager == window()) continue;
    if (form->frameGeometry().intersects(mine)) return true;
  }
  return false;
}
