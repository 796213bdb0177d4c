/*
 * Fills a skinned alert with its texts and buttons and reports the chosen value when one is
 * tapped. The setters store what they get, and the skin parts pick it up when they are attached.
 * The buttons are built once, when buttonWrapper arrives, so the button list and the layout type
 * have to be set before that. A tap then runs through onCustomAlertButtonClick(), which looks up
 * the value by the button's position, emits the close signal and only afterwards takes the view
 * off its layer.
 */
#include "kit/CustomAlert_View.h"

#include <QBoxLayout>
#include <QLabel>

#include "framework/ApplicationRoot.h"
#include "framework/Button.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlertRules.h"
#include "kit/TileButtonLayout.h"

namespace {
// A plain Qt part such as a QLabel has no setStyleName(), so its names are kept in a dynamic
// property instead.
void setStyleNameOf(QObject* object, const QString& names) {
  if (auto* c = qobject_cast<Component*>(object)) c->setStyleName(names);
  else object->setProperty("styleName", names);
}
}  // namespace

CustomAlert_View::CustomAlert_View(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("messageLb"), true, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("titleLb"), false, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("buttonWrapper"), true, &QWidget::staticMetaObject);
}

CustomAlert_View::~CustomAlert_View() = default;

void CustomAlert_View::setMessage(const QString& message) {
  m_message = message;
  applyMessage();
}

void CustomAlert_View::setTitle(const QString& title) {
  m_title = title;
  applyTitle();
}

void CustomAlert_View::setButtons(const std::optional<QList<CustomAlertButton>>& buttons) {
  if (buttons) m_buttons = buttons;
}

void CustomAlert_View::setLayoutType(const QString& layoutType) {
  if (CustomAlertRules::isLayoutName(layoutType)) m_layoutType = layoutType;
}

QList<Button*> CustomAlert_View::buttonControls() const {
  QList<Button*> out;
  // The entries are guarded pointers: a button that was destroyed elsewhere reads as null and is
  // skipped.
  for (const auto& b : m_buttonControls)
    if (b) out.append(b);
  return out;
}

void CustomAlert_View::applyMessage() {
  // The label may not be attached yet; partAdded() calls this again once it is, so a message set
  // earlier is not lost.
  if (m_messageLb) m_messageLb->setText(m_message);
}

void CustomAlert_View::applyTitle() {
  if (!m_titleLb) return;
  m_titleLb->setText(m_title);
  m_titleLb->setVisible(!m_title.isEmpty());  // an empty title takes no room
}

void CustomAlert_View::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  const StyleReader s = styles();
  if (name == QLatin1String("messageLb")) {
    m_messageLb = static_cast<QLabel*>(instance);
    applyMessage();
    if (s.has(QStringLiteral("messageStyleName")))
      setStyleNameOf(m_messageLb, s.text(QStringLiteral("messageStyleName")));
    const double maxWidth = s.number(QStringLiteral("maxMessageWidth"), 0);
    // Without a positive style value the label keeps the maximum width it came with.
    if (maxWidth > 0) m_messageLb->setMaximumWidth(int(maxWidth));
  } else if (name == QLatin1String("titleLb")) {
    m_titleLb = static_cast<QLabel*>(instance);
    applyTitle();
    if (s.has(QStringLiteral("titleStyleName")))
      setStyleNameOf(m_titleLb, s.text(QStringLiteral("titleStyleName")));
  } else if (name == QLatin1String("buttonWrapper")) {
    m_buttonWrapper = static_cast<QWidget*>(instance);
    buildButtons();
  }
}

void CustomAlert_View::partRemoved(const QString& name, QObject* instance) {
  // From here on the setters only store their text, until a label is attached again.
  if (name == QLatin1String("messageLb")) m_messageLb = nullptr;
  else if (name == QLatin1String("titleLb")) m_titleLb = nullptr;
  else if (name == QLatin1String("buttonWrapper")) m_buttonWrapper = nullptr;
  SkinnableComponent::partRemoved(name, instance);
}

void CustomAlert_View::buildButtons() {
  if (m_buttonsBuilt || !m_buttonWrapper) return;
  // Set before a button is added, so another call returns at once and no button appears twice.
  m_buttonsBuilt = true;
  const StyleReader s = styles();

  // Stays empty when the style is unset; minimumButtonWidth() treats that and an explicit 0 alike.
  std::optional<double> minWidth;
  if (s.has(QStringLiteral("buttonMinWidth"))) minWidth = s.number(QStringLiteral("buttonMinWidth"), 0);
  m_minButtonWidth = CustomAlertRules::minimumButtonWidth(minWidth);
  m_buttonGap = CustomAlertRules::buttonGap(s.value(QStringLiteral("buttonGap")));

  setStyleNameOf(m_buttonWrapper, m_layoutType);
  // A Qt widget holds one layout at a time and does not accept a second, so one that came with the
  // skin has to go first. Deleting a null layout does nothing.
  delete m_buttonWrapper->layout();
  QLayout* layout = nullptr;
  if (m_layoutType == QLatin1String("tile")) {
    auto* tile = new TileButtonLayout(m_buttonWrapper);
    tile->setGap(m_buttonGap);
    layout = tile;
  } else {
    auto* box = new QBoxLayout(m_layoutType == QLatin1String("vertical") ? QBoxLayout::TopToBottom
                                                                          : QBoxLayout::LeftToRight,
                               m_buttonWrapper);
    box->setSpacing(m_buttonGap);
    box->setAlignment(Qt::AlignCenter);
    layout = box;
  }
  layout->setContentsMargins(0, 0, 0, 0);
  m_fullWidth = CustomAlertRules::buttonsTakeFullWidth(
      m_layoutType, s.flag(QStringLiteral("useButtonFullWidth"), false));

  const QList<CustomAlertButton> list = m_buttons.value_or(QList<CustomAlertButton>());
  // No list and an empty list are treated alike. A subclass that returns false from
  // preferDefaultButton() starts with no button at all.
  if (list.isEmpty()) {
    if (preferDefaultButton()) addButton(QStringLiteral("Ok"), QStringLiteral("first"), m_fullWidth);
    return;
  }
  // The buttons are added in list order, which the click handler relies on to find their values.
  // Three entries get "first", "middle" and "last".
  for (int i = 0; i < list.size(); ++i)
    addButton(list[i].label, CustomAlertRules::buttonStyleName(i, int(list.size()), list[i].styleName),
              m_fullWidth);
}

Button* CustomAlert_View::addButton(const QString& label, const QString& styleName, bool fullWidth) {
  if (!m_buttonWrapper) return nullptr;
  // buildButtons() installs a layout before it adds buttons; this row serves a call that finds the
  // wrapper without one.
  if (!m_buttonWrapper->layout()) {
    auto* box = new QHBoxLayout(m_buttonWrapper);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(m_buttonGap);
    box->setAlignment(Qt::AlignCenter);
  }
  auto* button = new Button(label, m_buttonWrapper);
  button->setObjectName(QStringLiteral("alertButton"));
  button->setStyleName(styleName);
  button->setMinimumWidth(m_minButtonWidth);
  button->setFocusPolicy(Qt::StrongFocus);
  if (fullWidth) button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The style sheet dresses the button (its skin) and may mark it by its
  // style names (e.g. the kind of device of a choice) with the style "icon".
  connect(button, &Button::clicked, this, [this, button] { onCustomAlertButtonClick(button); });
  QLayout* layout = m_buttonWrapper->layout();
  if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
    // A full-width button fills the row or column; others sit in the middle.
    box->addWidget(button, fullWidth ? 1 : 0, fullWidth ? Qt::Alignment() : Qt::AlignCenter);
  } else {
    layout->addWidget(button);
  }
  // The position in this list is the button's only link to its entry in m_buttons, so the order
  // must not change afterwards.
  m_buttonControls.append(button);
  return button;
}

// Closes the alert for a tap, or without a choice for nullptr. The buttons are disconnected before
// the close signal goes out, so a further tap during the callback cannot start a second close.
// That works because each click connection was made with this view as its receiver.
void CustomAlert_View::onCustomAlertButtonClick(Button* tapped) {
  // Later taps on this alert do nothing.
  for (const auto& b : m_buttonControls)
    if (b) b->disconnect(this);
  QVariant value;
  // The default "Ok" button has no entry in the list, so its tap reports a null value.
  if (tapped && m_buttons && !m_buttons->isEmpty()) {
    const int index = int(m_buttonControls.indexOf(tapped));
    // With values "a" and "b", tapping the second button gives index 1 and reports "b". The range
    // check covers an unknown button, whose index is -1, and buttons added beyond the end of the
    // list.
    if (index >= 0 && index < m_buttons->size()) value = m_buttons->at(index).value;
  }
  dispatchClose(value);
  // The close event (and with it the caller's callback) ran while the view was
  // still shown; now it leaves the application. Not being a layer any more is
  // no error.
  if (ApplicationRoot* root = ApplicationRoot::instance()) root->layers()->removeLayer(this);
  // A view that no widget owns has to free itself. It waits for the event loop, because this code
  // may still be running inside the clicked signal of one of its own buttons.
  if (!parentWidget()) deleteLater();
}

void CustomAlert_View::dispatchClose(const QVariant& value) {
  emit closeCustomAlertEvent(CustomAlertEvent(CustomAlertEvent::CLOSE_CUSTOM_ALERT_EVENT, value));
}
