// The shared module: every variable that more than one window or routine of the
// program uses. One object, TavimoBas, read and written directly; reset() puts
// every variable back to its start value (tests use it between cases).
#pragma once

#include <QString>
#include <cstdint>

#include "common/FixedArray.h"
#include "platform/automation/Variant.h"

// Field numbers of the sixteen entry fields (ActiveTextNo, the undo histories).
enum EntryField : int16_t {
  FieldReading = 1,
  FieldName,
  FieldPostNum,
  FieldAddress1,
  FieldAddress2,
  FieldAddress3,
  FieldMail,
  FieldRegYear,
  FieldRegMonth,
  FieldRegDay,
  FieldHomeTel,
  FieldJobTel,
  FieldFax,
  FieldBirthYear,
  FieldBirthMonth,
  FieldBirthDay
};

// Flags hold -1 for true and 0 for false.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// The empty mark of the undo and redo slots.
inline const QString kEmptySlot = QStringLiteral("////");

struct TavimoBasModule {
  TavimoBasModule() { ListUndoText.fill(Variant(kEmptySlot)); }
  void reset() { *this = TavimoBasModule(); }

  // The member record: elements 0-19 map onto list-grid columns 1-20.
  FixedArray<QString, 51> MemberData;

  // Entry window state
  int16_t ActiveTextNo = 0;
  int16_t FixedLen = 0;
  Variant DMYesNoSts;
  int16_t FastLateSts = 0;
  int16_t ModifyDataMode = 0;
  int16_t ModifyRowNum = 0;

  // Settings values (the settings file)
  int16_t AdrSearchMethod = 0;
  Variant DefaultPrefNo;
  int16_t KeyMoveSetting = 0;
  Variant NameAutoInput;
  int16_t AddressAutoInput = 0;
  Variant SpareSetting101;
  QString SpareSetting201;
  Variant SpareSetting301;
  QString CurrentFileName;

  // Counters and flags
  QString ProgPath;
  Variant InputNum;
  int16_t LoadedInputNum = 0;
  Variant LastGridRow;
  int16_t ProgressStep = 0;
  int16_t ChangeDataFlag = 0;
  int16_t QuittingFlag = 0;
  int16_t CellEditActive = 0;
  Variant ShiftKeySts;
  int32_t SearchHitRow = 0;  // a grid row: past 32,767 in a long list

  // Entry-field history: 41 slots, slot 0 the newest.
  FixedArray<Variant, 41> UndoText;
  FixedArray<Variant, 41> UndoCaret;
  FixedArray<Variant, 41> UndoFieldNo;
  FixedArray<QString, 41> RedoText;
  FixedArray<int16_t, 41> RedoCaret;
  FixedArray<int16_t, 41> RedoFieldNo;
  Variant UndoPtr;
  int16_t UndoCount = 0;
  // Whether each undo slot's entry is one step with the entry in the slot above
  // it (one user action that changed several fields).
  FixedArray<bool, 41> UndoJoined;

  // List-cell history: 14 slots, slot 0 the newest.
  FixedArray<Variant, 14> ListUndoText;
  FixedArray<Variant, 14> ListUndoRow;
  FixedArray<int16_t, 14> ListUndoCol;
  FixedArray<QString, 14> ListRedoText;
  FixedArray<Variant, 14> ListRedoRow;
  FixedArray<int16_t, 14> ListRedoCol;
  Variant ListUndoPtr;
  int16_t ListUndoCount = 0;
  // Whether each undo slot's entry is one step with the entry in the slot above
  // it (one edit of a row that changed several cells).
  FixedArray<bool, 14> ListUndoJoined;

  // Deleted-row store
  FixedArray<int16_t, 11> DeletedRowNo;
  FixedArray<FixedArray<QString, 31>, 11> DeletedRowText;

  // Look-up tables and shared buffers
  FixedArray<Variant, 51> FieldItems;
  FixedArray<QString, 51> StrItems;
  FixedArray<QString, 51> PrefNames;
  FixedArray<Variant, 101> HalfKana;
  FixedArray<int16_t, 101> HalfToFullMap;
  FixedArray<QString, 101> FullKana;
  FixedArray<Variant, 111> NarrowCode;
  FixedArray<Variant, 111> NarrowFlag;
  // The romaji table, one row a key (core/Romaji.cpp holds the rows and
  // checks their number).
  static constexpr int kRomajiRows = 275;
  FixedArray<Variant, kRomajiRows> RomajiKey;
  FixedArray<Variant, kRomajiRows> RomajiKana;
  FixedArray<Variant, 101> RomajiStart;
  FixedArray<Variant, 101> RomajiCount;

  // Print choices
  FixedArray<QString, 31> PrintItemName;
  FixedArray<int16_t, 31> PrintItemOn;
  FixedArray<float, 31> PrintItemWidth;
  Variant PrintStartNo;
  int16_t PrintEndNo = 0;
  int16_t PrintRequested = 0;

  // A path below ProgPath, given as "\Folder\File.ext", in the file system's form.
  QString progFile(const QString& relative) const;
};

extern TavimoBasModule TavimoBas;
