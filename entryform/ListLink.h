// What the entry window does on the list window: loading it, its member file
// (load, save, the bytes a save would write), registering and storing back a
// member, its open cell edit, its address-method choice. The entry window
// reaches the list window through these only, as the list window reaches the
// entry window through memberlist/EntryLink.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/automation/Variant.h"

namespace listlink {

// Loads the list window (it reads the current member file) if it is not loaded.
void load();
bool isLoaded();
// Unloads it, as the program ends.
void unload();
void show();
// The list window's SettingAdrSearchMethod2(index).
void applyAdrSearchMethod(int index);
// The open cell editor's text stored in its cell, every editor and pop-up hidden
// (nothing when the list window is not loaded).
void CommitCellEdit();
// Saves the list to `file`; false (the list window has said why) when it failed.
bool SaveMemberData(const QString& file);
// The list window's own save command.
void saveCommand();
// Whether the list may have changed since it was read from its file or last
// saved (false when the list window is not loaded).
bool changedSinceSaved();
// Reads CurrentFileName into the grid anew, with the column titles.
void loadMemberFile();
// The list that was edited is gone: its cell history, removed rows and the
// keyboard's undo and redo keys are forgotten.
void forgetListEdits();
// CheckStoreData: the duplicate flags of MemberData against the members.
void CheckStoreData(int16_t& chk1, int16_t& chk2, int16_t& chk3, int16_t& chk4);
// AddNewMember: false when the member could not be added (the list has said why).
bool AddNewMember(const Variant& row);
// SetDataToGrid: MemberData back into the row being modified.
void SetDataToGrid();
// The member number the list gives the next member it takes: one above the
// highest in it; 0 when no number can be given any more.
int nextMemberNumber();
// The member number of list row `row`, as the list shows it.
QString memberNumber(int row);

}  // namespace listlink
