#include "entryform/ListLink.h"

#include "memberlist/ShowListFrm.h"
#include "platform/forms/Form.h"

namespace listlink {

namespace {
ShowListFrm& list() { return forms::window<ShowListFrm>(); }
}  // namespace

void Load() { list(); }
bool IsLoaded() { return forms::isWindowLoaded<ShowListFrm>(); }
void Unload() { forms::unloadWindow<ShowListFrm>(); }
void Show() { list().show(); }
void ApplyAdrSearchMethod(int index) { list().SettingAdrSearchMethod2(Variant(int16_t(index))); }

void CommitCellEdit() {
  if (!IsLoaded()) return;
  list().CommitCellEdit();
  list().HideCellEditors();
}

bool SaveMemberData(const QString& file) { return list().SaveMemberData(file); }
void SaveCommand() { list().SaveDataCmd_Click(); }
bool ChangedSinceSaved() { return IsLoaded() && list().listChangedSinceSaved(); }

void LoadMemberFile() {
  list().LoadMemberData();
  list().SetGridHeader();
}

void ForgetListEdits() { list().forgetListEdits(); }

void CheckStoreData(int16_t& chk1, int16_t& chk2, int16_t& chk3, int16_t& chk4) {
  list().CheckStoreData(chk1, chk2, chk3, chk4);
}

bool AddNewMember(const Variant& row) { return list().AddNewMember(row); }
void SetDataToGrid() { list().SetDataToGrid(); }
int NextMemberNumber() { return list().nextMemberNumber(); }
QString MemberNumber(int row) { return list().memberNumber(row); }

}  // namespace listlink
