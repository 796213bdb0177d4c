/*
 * Builds the widgets of the genre callout, a button row over a list, as children of the callout.
 * It connects no signals itself: the widgets are handed on through the member pointers set at the
 * end.
 */
#include "shell/CalloutButton_Genre.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ListBase.h"
#include "framework/ListLayout.h"

CalloutButton_Genre::CalloutButton_Genre(QWidget* parent) : Core_Genre_CalloutButton(parent) {
  setVerticalPosition(QStringLiteral("after"));
  setHorizontalPosition(QStringLiteral("end"));
}

void CalloutButton_Genre::createCalloutContent() {
  auto* row = new QWidget(callout());
  auto* buttons = new QHBoxLayout(row);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto* clear = new QPushButton(QStringLiteral("Clear"), row);
  clear->setObjectName(QStringLiteral("clearSortButton"));
  auto* close = new QPushButton(QStringLiteral("Close"), row);
  close->setObjectName(QStringLiteral("closeButton"));
  buttons->addWidget(clear);
  // The stretch takes the spare width, which puts "Clear" at one end and "Close" at the other.
  buttons->addStretch(1);
  buttons->addWidget(close);
  calloutLayout()->addWidget(row);

  auto* list = new ListBase(callout());
  list->setObjectName(QStringLiteral("itemList"));
  auto layout = std::make_shared<VerticalLayout>();
  layout->gap = 0;
  list->setListLayout(layout);
  list->setMinimumSize(220, 260);
  // "text" is the key under which AIRAppUtils stores each genre's label, so the two must change
  // together.
  list->setStyle(QStringLiteral("labelField"), QStringLiteral("text"));
  list->initialize();
  // Stretch 1 gives the list the height the button row leaves.
  calloutLayout()->addWidget(list, 1);

  m_clearSortButton = clear;
  m_closeButton = close;
  m_itemList = list;
}
