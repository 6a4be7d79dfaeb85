// On the national address files, when the build wrote them: the postal numbers
// of Japan Post's data put into the list window's postal cell leave no address
// beside a number it does not belong to, and every number writes its address
// (entry_postal_national_test: the same in the entry window).
#include "support/CellEditingFixture.h"
#include "support/NationalPostalNumbers.h"
#include "support/NationalTownTyping.h"

namespace {

class CellPostalNational : public NamedCellEditingTest<true> {
 protected:
  void SetUp() override {
    NamedCellEditingTest<true>::SetUp();
    if (!nationaltowns::progDb()) GTEST_SKIP() << "the national address files were not built";
    ASSERT_TRUE(nationaltowns::copyInto(path("ProgDB")));
  }
};

TEST_F(CellPostalNational, EveryNumberWritesItsOwnAddressAndNoOther) {
  open();
  showKeyboard();
  auto* list = this->list->kit->SetPostNum41->control()->findChild<flexgrid::FlexGrid*>("PostNumGrid");
  forms::TextBox* post = nullptr;
  nationalpostal::Window cellWindow{
      [&](const QString& line1) {
        for (int col : {5, 11}) this->list->MemberGrid->setTextMatrix(1, col, QString());
        this->list->MemberGrid->setTextMatrix(1, 4, line1);
        post = &openCell(1, 3);
        functionKey("Clear");
        cells().HideSearchGrids();
        cells().tell(3, QString());
      },
      [&](QChar digit) { type(3, QString(digit)); },
      [&](const QString& number) {
        this->list->kit->setPostNum(number);
        return list->visible() ? list->rows() : 0;
      },
      [&](int row) {
        list->setTopRow(row);
        clickGridCell(list, row, 0);
      },
      [&] { return cell(1, 4); },
      [&] { return post->text(); },
      [&] { return cells().lastNotice(); },
  };
  nationalpostal::expectAddressesOfTheirNumbers("list window", cellWindow, *nationaltowns::progDb());
}

}  // namespace
