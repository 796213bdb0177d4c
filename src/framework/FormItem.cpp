/*
 * Holds a form item's label, error text and controls independently of the skin, and copies them
 * into the skin's parts as these arrive. Setters store the value first and then update the part if
 * there is one, so they work before, between and after skins. The error, required and enabled
 * flags together select the skin state, and a change to one of them invalidates it.
 */
#include "framework/FormItem.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

FormItem::FormItem(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("labelDisplay"), false, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("sequenceLabelDisplay"), false, &QLabel::staticMetaObject);
  declareSkinPart(QStringLiteral("contentGroup"), false, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("helpContentGroup"), false, &QWidget::staticMetaObject);
  declareSkinPart(QStringLiteral("errorTextDisplay"), false, &QLabel::staticMetaObject);
}

void FormItem::setLabel(const QString& label) {
  m_label = label;
  if (m_labelDisplay) m_labelDisplay->setText(label);
}

void FormItem::setErrorString(const QString& error) {
  m_error = error;
  if (m_errorDisplay) m_errorDisplay->setText(error);
  invalidateSkinState();
}

void FormItem::setRequired(bool required) {
  m_required = required;
  invalidateSkinState();
}

void FormItem::addContent(QWidget* control) {
  m_content.append(control);
  // Without a group the control is only remembered, with its parent unchanged; partAdded() places
  // it later.
  if (!m_contentGroup) return;
  control->setParent(m_contentGroup);
  if (!m_contentGroup->layout()) new QVBoxLayout(m_contentGroup);
  m_contentGroup->layout()->addWidget(control);
  // Changing a widget's parent hides it, so it has to be shown again.
  control->show();
}

QString FormItem::getCurrentSkinState() const {
  // Disabled outranks error, and error outranks plain required: a required, disabled item with an
  // error text is "requiredAndDisabled".
  if (!isEnabled()) return m_required ? QStringLiteral("requiredAndDisabled") : QStringLiteral("disabled");
  if (!m_error.isEmpty()) return m_required ? QStringLiteral("requiredAndError") : QStringLiteral("error");
  return m_required ? QStringLiteral("required") : QStringLiteral("normal");
}

QStringList FormItem::skinStates() {
  return {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("error"), QStringLiteral("required"),
          QStringLiteral("requiredAndDisabled"), QStringLiteral("requiredAndError")};
}

bool FormItem::inDisabledStates(const QString& s) { return s == QLatin1String("disabled") || s == QLatin1String("requiredAndDisabled"); }
bool FormItem::inErrorStates(const QString& s) { return s == QLatin1String("error") || s == QLatin1String("requiredAndError"); }
bool FormItem::inRequiredStates(const QString& s) { return s.startsWith(QLatin1String("required")); }

void FormItem::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("labelDisplay")) {
    m_labelDisplay = static_cast<QLabel*>(instance);
    m_labelDisplay->setText(m_label);
  } else if (name == QLatin1String("errorTextDisplay")) {
    m_errorDisplay = static_cast<QLabel*>(instance);
    m_errorDisplay->setText(m_error);
  } else if (name == QLatin1String("contentGroup")) {
    m_contentGroup = static_cast<QWidget*>(instance);
    // addContent() appends to m_content again, so the loop runs over a copy and the list starts
    // empty; otherwise each control would be listed twice. Controls deleted meanwhile drop out
    // here.
    const auto content = m_content;
    m_content.clear();
    for (const QPointer<QWidget>& c : content)
      if (c) addContent(c);
  }
}

void FormItem::partRemoved(const QString& name, QObject* instance) {
  if (name == QLatin1String("labelDisplay")) m_labelDisplay = nullptr;
  else if (name == QLatin1String("errorTextDisplay")) m_errorDisplay = nullptr;
  else if (name == QLatin1String("contentGroup")) {
    // Takes the controls back from the group, since a parent widget deletes its children and they
    // would go with the old skin. They stay in m_content, ready for the next contentGroup.
    for (const QPointer<QWidget>& c : std::as_const(m_content))
      if (c) c->setParent(this);
    m_contentGroup = nullptr;
  }
  SkinnableComponent::partRemoved(name, instance);
}

void FormItem::changeEvent(QEvent* e) {
  SkinnableComponent::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) invalidateSkinState();
}
