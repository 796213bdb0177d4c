/*
 * Collects labelled pictures and draws them into one image as a grid under a title. add() just
 * stores a picture; render() works out the grid from the number stored so far and can be called
 * again after further adds. It returns the image, and writing it to a file is left to the caller.
 */
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

// A contact sheet: pictures in a grid of labelled cells, saved as one PNG.
class ContactSheet {
 public:
  ContactSheet(const QString& title, QSize cell, int columns) : m_title(title), m_cell(cell), m_columns(columns) {}

  void add(const QString& label, const QImage& picture) { m_cells.append({label, picture}); }
  int size() const { return int(m_cells.size()); }

  QImage render() const {
    // Rounds up so that a part-filled last row gets its space: 7 cells in 3 columns give (7 + 2) /
    // 3 = 3 rows. The column count must not be 0.
    const int rows = (size() + m_columns - 1) / m_columns;
    QImage sheet(m_columns * m_cell.width(), TITLE + rows * m_cell.height(), QImage::Format_ARGB32);
    sheet.fill(QColor(0x14, 0x17, 0x1C));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0x7A, 0x3D));
    p.drawText(QRect(10, 0, sheet.width() - 20, TITLE), Qt::AlignVCenter, m_title);
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);
    for (int i = 0; i < size(); ++i) {
      const QRect cell(QPoint((i % m_columns) * m_cell.width(), TITLE + (i / m_columns) * m_cell.height()), m_cell);
      p.fillRect(cell.adjusted(2, 2, -2, -2), QColor(0x1E, 0x23, 0x2B));
      const QRect picture = cell.adjusted(6, 6, -6, -LABEL);
      const QImage& img = m_cells[i].second;
      // Pictures are made smaller to fit, keeping their proportions, but not enlarged, so small
      // ones show at their true pixel size.
      const QImage fitted = img.width() > picture.width() || img.height() > picture.height()
                                ? img.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                : img;
      p.drawImage(picture.x() + (picture.width() - fitted.width()) / 2,
                  picture.y() + (picture.height() - fitted.height()) / 2, fitted);
      p.setPen(QColor(0xCC, 0xCC, 0xCC));
      p.drawText(QRect(cell.left() + 4, cell.bottom() - LABEL, cell.width() - 8, LABEL - 2),
                 Qt::AlignCenter | Qt::TextWordWrap, m_cells[i].first);
    }
    return sheet;
  }

 private:
  static constexpr int TITLE = 34;
  static constexpr int LABEL = 30;
  QString m_title;
  QSize m_cell;
  int m_columns;
  QList<QPair<QString, QImage>> m_cells;
};
