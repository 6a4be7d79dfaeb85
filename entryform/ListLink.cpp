/*
 * Forwards each entry-window request to the list window ShowListFrm through list(). load() is
 * nothing but that call, so each forwarder that goes through list() works on a loaded window.
 * CommitCellEdit and changedSinceSaved check isLoaded first, and do nothing or answer false when
 * the window is not loaded.
 */
#include "entryform/ListLink.h"

#include "memberlist/ShowListFrm.h"
#include "platform/forms/Form.h"

namespace listlink {

namespace {
ShowListFrm& list() { return forms::window<ShowListFrm>(); }
}  // namespace

void load() { list(); }
bool isLoaded() { return forms::isWindowLoaded<ShowListFrm>(); }
void unload() { forms::unloadWindow<ShowListFrm>(); }
void show() { list().show(); }
// The list window receives the index as a 16-bit Variant.
void applyAdrSearchMethod(int index) { list().SettingAdrSearchMethod2(Variant(int16_t(index))); }

void CommitCellEdit() {
  if (!isLoaded()) return;
  list().CommitCellEdit();
  list().HideCellEditors();
}

bool SaveMemberData(const QString& file) { return list().SaveMemberData(file); }
void saveCommand() { list().SaveDataCmd_Click(); }
bool changedSinceSaved() { return isLoaded() && list().listChangedSinceSaved(); }

// The column titles are set after the load, over the grid the file has just filled.
void loadMemberFile() {
  list().LoadMemberData();
  list().SetGridHeader();
}

void forgetListEdits() { list().forgetListEdits(); }

void CheckStoreData(int16_t& chk1, int16_t& chk2, int16_t& chk3, int16_t& chk4) {
  list().CheckStoreData(chk1, chk2, chk3, chk4);
}

bool AddNewMember(const Variant& row) { return list().AddNewMember(row); }
void SetDataToGrid() { list().SetDataToGrid(); }
int nextMemberNumber() { return list().nextMemberNumber(); }
QString memberNumber(int row) { return list().memberNumber(row); }

}  // namespace listlink
