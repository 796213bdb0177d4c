#include "shell/PlaceholderScreen.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "shell/NavigationTable.h"
#include "shell/ViewController.h"

PlaceholderScreen::PlaceholderScreen(const QString& screenClass, QWidget* parent)
    : Core_View(parent), m_screenClass(screenClass) {
  setProperty("screenClass", screenClass);
}

void PlaceholderScreen::createChildren() {
  // A section screen class keeps the base class's own setting. For the others a missing
  // noBackButtonRequired reads as false, so the button shows.
  if (!NavigationTable::isSectionScreenClass(m_screenClass))
    setShowBackButton(!data()->value(QStringLiteral("noBackButtonRequired")).toBool());
  Core_View::createChildren();

  const QString title = data()->value(QStringLiteral("viewTitle")).toString();
  setTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 20);
  auto addLabel = [this, layout](const QString& id, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(id);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));  // readable on the dark backgrounds
    label->setPalette(palette);
    layout->addWidget(label);
    return label;
  };
  layout->addStretch(1);
  m_classLabel = addLabel(QStringLiteral("screenClassLabel"), m_screenClass);
  m_viewIdLabel = addLabel(QStringLiteral("viewIdLabel"), ViewController::viewIdOf(this));
  m_titleLabel = addLabel(QStringLiteral("viewTitleLabel"), title);
  QStringList keys = data()->keys();
  keys.sort();
  m_dataLabel = addLabel(QStringLiteral("dataKeysLabel"), keys.join(QStringLiteral(", ")));
  layout->addStretch(1);
  QFont big = m_classLabel->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  m_classLabel->setFont(big);
}

QString PlaceholderScreen::shownText() const {
  QStringList lines;
  // A deleted label is left out altogether, so it leaves no blank line.
  for (const QPointer<QLabel>& l : {m_classLabel, m_viewIdLabel, m_titleLabel, m_dataLabel})
    if (l) lines << l->text();
  return lines.join(QLatin1Char('\n'));
}
