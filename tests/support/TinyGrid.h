// A grid of texts only, for the list's row, search and print routines that need
// no window.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "listmodel/MemberNumber.h"

class TinyGrid {
 public:
  explicit TinyGrid(int rows, int cols = 25) : cols_(cols) { setRows(rows); }
  int rows() const { return cells_.size(); }
  void setRows(int n) {
    cells_.resize(n);
    for (auto& r : cells_) r.resize(cols_);
  }
  QString textMatrix(int r, int c) const {
    return r >= 0 && r < rows() && c >= 0 && c < cols_ ? cells_[r][c] : QString();
  }
  void setTextMatrix(int r, int c, const QString& t) {
    if (r >= 0 && r < rows() && c >= 0 && c < cols_) cells_[r][c] = t;
  }
  // Fills row r from column 1 on.
  void member(int r, const QStringList& texts) {
    for (int k = 0; k < texts.size(); ++k) setTextMatrix(r, k + 1, texts[k]);
  }
  // Each row's member number is its row number.
  void numberRows() {
    for (int r = 1; r < rows(); ++r) membernumber::set(*this, r, QString::number(r));
  }
  QStringList column(int c, int from, int to) const {
    QStringList out;
    for (int r = from; r <= to; ++r) out << textMatrix(r, c);
    return out;
  }

 private:
  int cols_;
  QList<QStringList> cells_;
};
