// On the national address files, when the build wrote them: the postal numbers
// of Japan Post's data put into the entry window's postal box leave no address
// beside a number it does not belong to, and every number writes its address.
#include "support/EntryUser.h"
#include "support/NationalPostalNumbers.h"
#include "support/NationalTownTyping.h"

namespace {

class EntryPostalNational : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    if (!nationaltowns::progDb()) GTEST_SKIP() << "the national address files were not built";
    ASSERT_TRUE(nationaltowns::copyInto(path("ProgDB")));
    open();
  }
};

TEST_F(EntryPostalNational, EveryNumberWritesItsOwnAddressAndNoOther) {
  flexgrid::FlexGrid* list = grid(w->kit->SetPostNum41, "PostNumGrid");
  nationalpostal::Window entry{
      [&](const QString& line1) {
        for (forms::TextBox* b : {w->PostNum1Txt, w->Address2Txt, w->HomeTelNumTxt}) b->setText(QString());
        w->Address1Txt->setText(line1);
        w->fields->forgetResults();
        w->fields->tell(FieldPostNum, QString());
        clickBox(w->PostNum1Txt);
        w->HideSearchGrids();
      },
      [&](QChar digit) { type(w->PostNum1Txt, QString(digit)); },
      [&](const QString& number) {
        w->PostNum1Txt->setText(number);
        w->kit->setPostNum(number);
        return list->visible() ? list->rows() : 0;
      },
      [&](int row) {
        list->setTopRow(row);
        clickGridCell(list, row, 0);
      },
      [&] { return w->Address1Txt->text(); },
      [&] { return w->PostNum1Txt->text(); },
      [&] { return w->fields->lastNotice(); },
  };
  nationalpostal::expectAddressesOfTheirNumbers("entry window", entry, *nationaltowns::progDb());
}

}  // namespace
