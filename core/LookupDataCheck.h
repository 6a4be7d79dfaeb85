// The look-up data files the windows hand to their look-ups ("\ProgDB\..."),
// checked once at start: a look-up whose file is missing, or of the wrong size
// or shape, shows nothing, and the user is told which and why instead.
//
//   名前の漢字検索  VNameDB.sdb
//   郵便番号検索    JpnAdrDB4.sdb
//   住所検索        JpnAdrDB4.sdb, VAdrNameDB4.sdb, TownHeadKana2.sdb
//   漢字一字検索    OneKanjiFrigana.sdb
//
// The shape is checked by each format's header as the look-ups read it: the
// header's values are numbers, the positions they give lie in the file, and the
// tables they count end inside it (a file cut short fails there).
#pragma once

#include <QString>
#include <vector>

enum class LookupDataFault {
  Missing,     // no such file, or it cannot be read
  WrongShape,  // too short for its header, or its header points outside the file
};

struct LookupDataProblem {
  QString lookup;  // the look-up, in the user's words
  QString file;    // the file's name
  LookupDataFault fault;
};

// Every look-up data file under `base` "\ProgDB" that is missing or of the wrong
// size or shape, look-up by look-up in the order above.
std::vector<LookupDataProblem> checkLookupData(const QString& base);

// What the user reads at start about the look-ups that cannot work; empty when
// every look-up has its data.
QString lookupDataMessage(const QString& base);
