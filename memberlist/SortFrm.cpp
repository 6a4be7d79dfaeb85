#include "memberlist/SortFrm.h"

#include "core/TavimoBas.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Fonts.h"

namespace {
}

SortFrm::SortFrm() {
  setCaption(QStringLiteral("並び替え"));
  setBorderStyle(forms::vbFixedDialog);
  setShowInTaskbar(false);
  setBackColor(0xFFD9D9);
  setClientSize(4215, 795);

  struct Design {
    forms::Command3D*& button;
    const char* caption;
    double left;
  } designs[] = {{Sort1Cmd, "昇順", 120}, {Sort2Cmd, "降順", 1440}, {ResetCmd, "ﾘｾｯﾄ(&R)", 2760}};
  for (const Design& d : designs) {
    d.button = new forms::Command3D(this);
    d.button->setCaption(QString::fromUtf8(d.caption));
    d.button->setBounds(d.left, 180, 1215, 375);
    d.button->setFont(forms::kDefaultFaceName, 11.25, true);
  }
  connect(Sort1Cmd, &forms::Command3D::Click, this, &SortFrm::Sort1Cmd_Click);
  connect(Sort2Cmd, &forms::Command3D::Click, this, &SortFrm::Sort2Cmd_Click);
  connect(ResetCmd, &forms::Command3D::Click, this, &SortFrm::ResetCmd_Click);
}

template <class F>
void SortFrm::runSort(F sort) {
  TavimoBas.ShiftKeySts = Variant(int16_t(0));
  setMousePointer(forms::vbHourglass);
  sort(forms::window<ShowListFrm>());
  setMousePointer(forms::vbDefault);
}

// The two sorting buttons mark the list as changed whether or not a row moved.
// The reset marks it only when it moved a row (the list window does that for
// every reordering): a reset of a list in input order changes nothing.
void SortFrm::Sort1Cmd_Click() {
  runSort([](ShowListFrm& list) { list.SortPlusGrid(); });
  TavimoBas.ChangeDataFlag = kTrue;
}

void SortFrm::Sort2Cmd_Click() {
  runSort([](ShowListFrm& list) { list.SortMinusGrid(); });
  TavimoBas.ChangeDataFlag = kTrue;
}

void SortFrm::ResetCmd_Click() {
  runSort([](ShowListFrm& list) { list.ResetSortGrid(); });
}

void SortFrm::Form_MouseMove(int, int, float, float) { TavimoBas.ShiftKeySts = Variant(int16_t(0)); }

void SortFrm::Form_QueryUnload(int&, int) {
  TavimoBas.ShiftKeySts = Variant(int16_t(0));
  if (forms::isWindowLoaded<ShowListFrm>()) forms::window<ShowListFrm>().SearchCmd->setEnabled(true);
}
