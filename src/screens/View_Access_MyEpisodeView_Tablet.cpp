/*
 * Lays out the episode library as a row: a column of packshot and title, then the episode list
 * from the base class. createLayoutParts ends by handing the row and both labels to the base
 * class.
 */
#include "screens/View_Access_MyEpisodeView_Tablet.h"

#include <QBoxLayout>
#include <QLabel>

#include "kit/DynamicContentList.h"
#include "screens/DetailViewParts.h"
#include "shell/ScreenRegistry.h"

View_Access_MyEpisodeView_Tablet::View_Access_MyEpisodeView_Tablet(QWidget* parent) : Core_Access_MyEpisodeView(parent) {}

void View_Access_MyEpisodeView_Tablet::createLayoutParts() {
  const StyleReader s = styles();
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_detailGroup = new QWidget(this);
  m_detailGroup->setObjectName(QStringLiteral("detailGroup"));
  outer->addWidget(m_detailGroup);
  auto* row = new QHBoxLayout(m_detailGroup);
  auto* show = new QVBoxLayout;
  show->setSpacing(12);
  auto* image = new QLabel(m_detailGroup);
  show->addWidget(image, 0, Qt::AlignTop);
  QLabel* title = DetailViewParts::label(m_detailGroup, s, QStringLiteral("title"));
  show->addWidget(title);
  // The stretch takes up the spare height, so the title stays right under the packshot instead of
  // drifting down beside a tall list.
  show->addStretch(1);
  row->addLayout(show);
  if (DynamicContentList* list = itemList()) row->addWidget(list, 1);
  setParts(row, title, image);
  // The title's column is as wide as the packshot.
  title->setMaximumWidth(s.integerNonZero(QStringLiteral("imageWidth"), 280));
}

RYV_REGISTER_SCREEN(View_Access_MyEpisodeView_Tablet)
