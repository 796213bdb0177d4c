/*
 * Draws the frame of a text input and manages the two children inside it: the editable text
 * display, created once, and a prompt label that exists only in the "WithPrompt" states. The
 * constructor picks sizes by screen density, and measure and drawBackground work from them. Style
 * changes come in through styleChanged, which refreshes the border flag or asks for a new layout.
 * When the label gains focus, the event filter passes it on to the text display.
 */
#include "skins/ExtendedStageTextSkinBase.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/StyleReader.h"
#include "kit/ExtendedStyleableStageText.h"
#include "kit/TextInput.h"

ExtendedStageTextSkinBase::ExtendedStageTextSkinBase(QWidget* parent) : Skin(parent) {
  const DensityValues values = valuesForDensity(ApplicationRoot::applicationDpi());
  m_layoutCornerEllipseSize = values.cornerEllipse;
  m_layoutBorderSize = values.borderSize;
  m_defaultWidth = values.defaultWidth;
  m_defaultHeight = values.defaultHeight;
}

// A density that is not listed exactly takes the default row; there is no rounding to the nearest
// one.
ExtendedStageTextSkinBase::DensityValues ExtendedStageTextSkinBase::valuesForDensity(int dpi) {
  switch (dpi) {
    case 120: return {6, 220, 25, 1};
    case 240: return {12, 440, 50, 1};
    case 320: return {24, 600, 66, 2};
    case 480: return {32, 880, 100, 2};
    case 640: return {48, 1200, 132, 3};
    default: return {12, 300, 33, 1};
  }
}

const QMetaObject* ExtendedStageTextSkinBase::hostType() const { return &TextInput::staticMetaObject; }

QStringList ExtendedStageTextSkinBase::states() const {
  return {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("normalWithPrompt"),
          QStringLiteral("disabledWithPrompt")};
}

TextInput* ExtendedStageTextSkinBase::textInput() const { return host<TextInput>(); }

// A padding style that is not set counts as 0.
double ExtendedStageTextSkinBase::padding(const char* name) const {
  return StyleReader(this).number(QString::fromLatin1(name), 0);
}

void ExtendedStageTextSkinBase::createChildren() {
  Skin::createChildren();
  m_textDisplay = new ExtendedStyleableStageText(multiline(), this);
  // The display takes its styles from the skin and the host: they are its
  // parents, and its styles inherit.
  m_textDisplay->setEditable(true);
  addPart(QStringLiteral("textDisplay"), m_textDisplay);
  // Reads the border style once at creation, so the first painting does not depend on a later
  // style change.
  updateBorder();
}

void ExtendedStageTextSkinBase::updateBorder() {
  const bool wanted = StyleReader(this).flag(QStringLiteral("borderVisible"), false);
  // Repaints only when the flag really changes; drawBackground reads the stored flag, not the
  // style.
  if (wanted != m_borderShown) {
    m_borderShown = wanted;
    update();
  }
}

void ExtendedStageTextSkinBase::styleChanged(const QString& key) {
  Skin::styleChanged(key);
  // An empty key stands for a change of any style, so it triggers both the border check and the
  // layout.
  if (key.isEmpty() || key == QLatin1String("styleName") || key == QLatin1String("borderVisible")) updateBorder();
  if (key.isEmpty() || key.startsWith(QLatin1String("padding"))) invalidateDisplayList();
}

void ExtendedStageTextSkinBase::commitCurrentState() {
  Skin::commitCurrentState();
  const QString state = currentState();
  // Matches "disabled" and "disabledWithPrompt" alike, so the prompt fades together with the
  // field.
  setAlpha(state.contains(QLatin1String("disabled")) ? 0.5 : 1.0);
  const bool withPrompt = state.contains(QLatin1String("WithPrompt"));
  // The label is made on entering a prompt state and deleted on leaving it. Moving between
  // "normalWithPrompt" and "disabledWithPrompt" keeps the same label.
  if (withPrompt && !m_promptDisplay) {
    m_promptDisplay = new QLabel(this);
    m_promptDisplay->setObjectName(QStringLiteral("promptDisplay"));
    m_promptDisplay->setTextInteractionFlags(Qt::NoTextInteraction);
    m_promptDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_promptDisplay->setFocusPolicy(Qt::ClickFocus);
    m_promptDisplay->installEventFilter(this);
    StyleReader styles(this);
    QFont font = m_promptDisplay->font();
    // Qt accepts only pixel sizes above 0, hence the lower bound of 1.
    font.setPixelSize(std::max(1, styles.integer(QStringLiteral("fontSize"), 14)));
    m_promptDisplay->setFont(font);
    QPalette palette = m_promptDisplay->palette();
    // Dimmer than typed text, so that a prompt never reads as filled in.
    QColor promptColor = styles.color(QStringLiteral("promptColor"));
    // An explicit promptColor is used as it is; only the fallback, the text colour or grey, is set
    // to half opacity.
    if (!promptColor.isValid()) {
      promptColor = styles.color(QStringLiteral("color"), QColor(0x999999));
      promptColor.setAlphaF(0.5);
    }
    palette.setColor(QPalette::WindowText, promptColor);
    m_promptDisplay->setPalette(palette);
    m_promptDisplay->show();
    addPart(QStringLiteral("promptDisplay"), m_promptDisplay);
    invalidateDisplayList();
  } else if (!withPrompt && m_promptDisplay) {
    // The label's own destructor still sends events: the skin must not be
    // its filter by then.
    m_promptDisplay->removeEventFilter(this);
    delete m_promptDisplay.data();
    invalidateDisplayList();
  }
  // Runs on every commit, so a label that was kept also picks up a changed prompt.
  if (m_promptDisplay) m_promptDisplay->setText(textInput() ? textInput()->prompt() : QString());
}

bool ExtendedStageTextSkinBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_promptDisplay && event->type() == QEvent::FocusIn) {
    // The focus moves after this event has been handled, and the display may be gone by then; the
    // guarded pointer turns null in that case.
    QPointer<ExtendedStyleableStageText> display = m_textDisplay;
    CallLater::run([display] {
      if (display) display->setFocus();
    }, this);
  }
  return Skin::eventFilter(watched, event);
}

// The height passed in is always replaced, and the width only when maxChars is above 0. Each
// character is then allowed the line height less 2: a line height of 20, 10 characters and
// paddings of 5 and 5 give 18 * 10 + 10 = 190.
QSizeF ExtendedStageTextSkinBase::measureTextComponent(QSizeF measured) {
  // Before createChildren has made the display, the font size stands in for the line height.
  const double lineHeight = m_textDisplay ? m_textDisplay->preferredHeight()
                                          : StyleReader(this).number(QStringLiteral("fontSize"), 0);
  const int maxChars = textInput() ? textInput()->maxChars() : 0;
  if (maxChars > 0) {
    measured.setWidth(std::floor(std::max(1.0, lineHeight - 2)) * maxChars + padding("paddingLeft") +
                      padding("paddingRight"));
  }
  measured.setHeight(padding("paddingTop") + lineHeight + padding("paddingBottom"));
  return measured;
}

void ExtendedStageTextSkinBase::measure() {
  const QSizeF size = measureTextComponent(QSizeF(m_defaultWidth, m_defaultHeight));
  // Rounded up, so that a fractional size never cuts into the content.
  setMeasuredSize(QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
}

void ExtendedStageTextSkinBase::drawBackground(QPainter& painter, int width, int height) {
  StyleReader styles(this);
  // With a border the fill starts inside it, so the two do not overlap along the straight edges.
  const double inset = m_borderShown ? m_layoutBorderSize : 0;
  double alpha = 1.0;
  // A missing or non-numeric alpha means opaque; the clamp below keeps numbers within the 0 to 1
  // that setAlphaF accepts.
  if (!StyleReader::toNumber(styles.value(QStringLiteral("contentBackgroundAlpha")), &alpha)) alpha = 1.0;
  QColor fill = styles.color(QStringLiteral("contentBackgroundColor"), QColor(0xFFFFFF));
  fill.setAlphaF(std::clamp(alpha, 0.0, 1.0));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  const double radius = m_layoutCornerEllipseSize / 2.0;
  painter.drawRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), radius, radius);
  if (m_borderShown) {
    QPen pen(QColor(0x696969));
    pen.setWidthF(m_layoutBorderSize);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen paints half its width on either side of the line. With a border of 2 and a width of
    // 100 the line runs from 1 to 99, and the stroke fills 0 to 2 and 98 to 100, staying inside
    // the widget.
    const double half = m_layoutBorderSize / 2.0;
    painter.drawRoundedRect(QRectF(half, half, width - m_layoutBorderSize, height - m_layoutBorderSize),
                            radius, radius);
  }
}

void ExtendedStageTextSkinBase::paintEvent(QPaintEvent* event) {
  // The base paints first, so the background lies over whatever it drew.
  Skin::paintEvent(event);
  QPainter painter(this);
  drawBackground(painter, QWidget::width(), QWidget::height());
}
