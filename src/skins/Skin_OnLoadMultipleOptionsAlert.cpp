/*
 * Extends the product alert with a spinner and a cancel button, both registered as parts under
 * their object names. createChildren lets the base build the box first, then works on its layout
 * and style sheet; childrenCreated settles the box's minimum width afterwards.
 */
#include "skins/Skin_OnLoadMultipleOptionsAlert.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "kit/IconLabel.h"
#include "kit/OnLoadMultipleOptionsAlertView.h"

RYV_REGISTER_SKIN(Skin_OnLoadMultipleOptionsAlert)

Skin_OnLoadMultipleOptionsAlert::Skin_OnLoadMultipleOptionsAlert(QWidget* parent) : Skin_CustomAlert(parent) {}

const QMetaObject* Skin_OnLoadMultipleOptionsAlert::hostType() const {
  return &OnLoadMultipleOptionsAlertView::staticMetaObject;
}

void Skin_OnLoadMultipleOptionsAlert::createChildren() {
  Skin_CustomAlert::createChildren();
  QFrame* box = contentWrapper();
  // setStyleSheet replaces the whole sheet, so the rules already on the box are put in front of
  // the new ones.
  box->setStyleSheet(box->styleSheet() +
                     QStringLiteral("QPushButton { color: #eeeeee; background: #2a313c; border: 1px solid #3a424f;"
                                    " border-radius: 4px; padding: 10px 16px; font-size: 14px; text-align: left; }"
                                    "QPushButton#cancelButton { background: #3a424f; text-align: center; }"));
  box->setMinimumWidth(kBoxWidth);
  // The cast is unchecked: the base must give the box a QVBoxLayout.
  auto* column = static_cast<QVBoxLayout*>(box->layout());

  auto* spinner = new IconLabel(box);
  spinner->setObjectName(QStringLiteral("messageIconLabel"));
  spinner->setStyleName(QStringLiteral("extendedIconLabel"));
  // Under the message, above the options.
  auto* options = qobject_cast<QWidget*>(findPart(QStringLiteral("buttonWrapper")));
  // Inserting at the options' own index pushes them down by one place.
  column->insertWidget(column->indexOf(options), spinner, 0, Qt::AlignHCenter);
  auto* cancel = new QPushButton(CANCEL_LABEL, box);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  column->addWidget(cancel);

  addPart(QStringLiteral("messageIconLabel"), spinner);
  addPart(QStringLiteral("cancelButton"), cancel);
}

void Skin_OnLoadMultipleOptionsAlert::childrenCreated() {
  Skin_CustomAlert::childrenCreated();
  QFrame* box = contentWrapper();
  // The minimum must not exceed the maximum: a box limited to 300 gets 300, a wider one keeps 380.
  box->setMinimumWidth(std::min(kBoxWidth, box->maximumWidth()));
}
