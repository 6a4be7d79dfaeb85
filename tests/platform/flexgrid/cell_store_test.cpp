#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <vector>

#include "platform/flexgrid/CellStore.h"

using flexgrid::CellColours;
using flexgrid::CellTexts;

namespace {

// What the store must read as: a text per cell.
struct Model {
  std::vector<std::vector<QString>> cells;
  int cols = 0;
  void reshape(int rows, int c) {
    cells.resize(size_t(rows));
    for (auto& row : cells) row.resize(size_t(c));
    cols = c;
  }
};

::testing::AssertionResult sameAs(const CellTexts& store, const Model& model) {
  if (store.rows() != int(model.cells.size()) || store.cols() != model.cols)
    return ::testing::AssertionFailure() << "shape " << store.rows() << "x" << store.cols();
  for (int r = 0; r < store.rows(); ++r)
    for (int c = 0; c < store.cols(); ++c)
      if (store.at(r, c) != model.cells[size_t(r)][size_t(c)])
        return ::testing::AssertionFailure() << "cell " << r << "," << c << " reads \""
                                             << store.at(r, c).toString().left(40).toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace

// Every way a cell changes, in any order, against a text per cell: texts
// growing and shrinking in place and made anew, rows written whole, rows
// reordered, reshaped both ways, emptied; texts copied from the store itself
// (the same row and another); rows longer than 65,535 units; enough edits that
// the store moves its rows into new room more than once.
TEST(CellTexts, ReadsAsATextPerCellThroughEveryChange) {
  std::mt19937 random(7);
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  CellTexts store;
  Model model;
  store.reshape(6, 5);
  model.reshape(6, 5);
  const QString words[] = {QString(), QStringLiteral("a"), QString::fromUtf16(u"山田　太郎"),
                           QStringLiteral("03-3211-0001"), QString(300, u'x')};
  for (int step = 0; step < 6000; ++step) {
    const int r = pick(store.rows()), c = pick(store.cols());
    switch (pick(10)) {
      case 0:
      case 1:
      case 2: {
        const QString text = words[pick(5)] + QString::number(pick(3) ? 0 : step);
        store.set(r, c, text);
        model.cells[size_t(r)][size_t(c)] = text;
        break;
      }
      case 3: {  // a cell's text from the store itself
        const int fromRow = pick(2) ? r : pick(store.rows()), fromCol = pick(store.cols());
        const QString expected = model.cells[size_t(fromRow)][size_t(fromCol)];
        store.set(r, c, store.at(fromRow, fromCol));
        model.cells[size_t(r)][size_t(c)] = expected;
        break;
      }
      case 4: {  // a whole row, from its own cells in another order
        std::vector<QString> texts(model.cells[size_t(r)].rbegin(), model.cells[size_t(r)].rend());
        std::vector<QStringView> views;
        for (int k = 0; k < store.cols(); ++k) views.push_back(store.at(r, store.cols() - 1 - k));
        views.resize(size_t(pick(store.cols() + 1)));
        texts.resize(views.size());
        texts.resize(size_t(store.cols()));
        store.setRow(r, views);
        model.cells[size_t(r)] = texts;
        break;
      }
      case 5: {
        std::vector<int> order;
        for (int k = 1; k < store.rows(); ++k) order.push_back(k);
        std::shuffle(order.begin(), order.end(), random);
        store.reorderRows(1, order);
        std::vector<std::vector<QString>> moved;
        for (int k : order) moved.push_back(model.cells[size_t(k)]);
        std::copy(moved.begin(), moved.end(), model.cells.begin() + 1);
        break;
      }
      case 6: {
        const int rows = 2 + pick(8), cols = 1 + pick(7);
        store.reshape(rows, cols);
        model.reshape(rows, cols);
        break;
      }
      case 7:
        if (pick(40) == 0) {
          store.clear();
          for (auto& row : model.cells) std::fill(row.begin(), row.end(), QString());
        }
        break;
      case 8:
        if (pick(200) == 0) {  // rows long, and too long for ends of one unit
          const QString longText((pick(2) ? 40000 : 70000) + pick(10), u'z');
          store.set(r, c, longText);
          model.cells[size_t(r)][size_t(c)] = longText;
        }
        break;
      default: break;
    }
    ASSERT_TRUE(sameAs(store, model)) << "after step " << step;
  }
}

TEST(CellTexts, ASetTellsWhetherTheTextChangedAndARowItsLastChangedColumn) {
  CellTexts store;
  store.reshape(2, 4);
  EXPECT_TRUE(store.set(1, 2, QStringLiteral("x")));
  EXPECT_FALSE(store.set(1, 2, QStringLiteral("x")));
  EXPECT_FALSE(store.set(1, 3, QString()));
  const QStringView same[] = {{}, {}, u"x"};
  EXPECT_EQ(store.setRow(1, same), -1);
  const QStringView other[] = {u"n", {}, u"x"};
  EXPECT_EQ(store.setRow(1, other), 0);
  const QStringView fewer[] = {u"n"};
  EXPECT_EQ(store.setRow(1, fewer), 2);  // the cells after the texts are emptied
  EXPECT_EQ(store.at(1, 2), u"");
}

TEST(CellColours, AColourPerCellThroughMoreColoursThanAByteNames) {
  CellColours colours;
  colours.reshape(20, 20);
  EXPECT_EQ(colours.at(5), 0u);
  colours.set(5, 0);  // the default: nothing kept
  for (uint32_t k = 0; k < 400; ++k) colours.set(k, 0x10000 + k);
  for (uint32_t k = 0; k < 400; ++k) EXPECT_EQ(colours.at(k), 0x10000 + k) << k;

  colours.reshape(10, 30);  // rows cut, columns added: each cell keeps its place
  EXPECT_EQ(colours.at(31), 0x10000u + 21);
  EXPECT_EQ(colours.at(30 + 25), 0u);
  colours.reorderRows(0, {1, 0});
  EXPECT_EQ(colours.at(1), 0x10000u + 21);
  colours.clear();
  EXPECT_EQ(colours.at(1), 0u);
  colours.set(3, 0xE3C8C8);
  EXPECT_EQ(colours.at(3), 0xE3C8C8u);
}
