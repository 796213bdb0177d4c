/*
 * Lays out the episode library in one column, with the episode list that the base class supplies.
 * createLayoutParts makes the image and title labels, then setParts passes them and the column to
 * the base class.
 */
#include "screens/View_Access_MyEpisodeView_Mobile.h"

#include <QBoxLayout>
#include <QLabel>

#include "kit/DynamicContentList.h"
#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_Access_MyEpisodeView_Mobile::View_Access_MyEpisodeView_Mobile(QWidget* parent) : Core_Access_MyEpisodeView(parent) {}

void View_Access_MyEpisodeView_Mobile::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_detailGroup = new QWidget(this);
  m_detailGroup->setObjectName(QStringLiteral("detailGroup"));
  outer->addWidget(m_detailGroup);
  auto* column = new QVBoxLayout(m_detailGroup);
  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  auto* image = new QLabel(m_detailGroup);
  header->addWidget(image, 0, Qt::AlignTop);
  QLabel* title = DetailViewParts::label(m_detailGroup, s, QStringLiteral("title"));
  header->addWidget(title, 1, Qt::AlignTop);
  column->addLayout(header);
  // itemList() may be null, and then the column holds just the header; otherwise the list's
  // stretch of 1 takes the spare height.
  if (DynamicContentList* list = itemList()) column->addWidget(list, 1);
  setParts(column, title, image);
}

RYV_REGISTER_SCREEN(View_Access_MyEpisodeView_Mobile)
