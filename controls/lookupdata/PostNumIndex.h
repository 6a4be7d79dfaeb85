// The postal-number index of the address file, and the address of a postal number.
//
// Layout (in the address file, see AddressDataFile.h):
//   171          number P: position of the head table
//   P            number N: how many heads
//   P+10+30*i    head i, text: 1-3 the head (first three digits of a postal number)
//                | 5-10 S, how many numbers it has | last 8 Q, position of its first
//                number entry
//   Q+30*j       number entry j of that head, text: 1-8 the postal number "NNN-NNNN"
//                | last 8 the position of its town record
// The heads of one first digit stand in one unbroken run. A number that several
// towns share has one entry per town record, all with the same number text.
//
// One PostNumIndex keeps the lists of one search: the heads of one first digit,
// the numbers of one head, and those numbers narrowed by the digits typed after
// "-". Each list holds exactly the rows read, and grows as far as the file goes.
//
// A search starts with LoadPostHeads (or LookUpAddressByPostNum), which takes the
// file as it is now; the rest of the search reads that same image, so the
// positions a list shows are read back from the file they came from. The head
// table and the numbers of each head are decoded once per image and kept with it
// (DataImage::derived): a keystroke only picks rows out of them. preload reads
// the file and decodes its head table and every head's numbers on a worker
// thread before the first search.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <span>
#include <vector>

#include "controls/lookupdata/AddressDataFile.h"

namespace lookupdata {

struct PostHead {
  QString head;
  int size = 0;         // S
  qint64 position = 0;  // Q
};

struct PostNumber {
  QString number;  // "NNN-NNNN"
  qint64 townPosition = 0;
};

// The address of one postal number or town record.
struct PostAddress {
  QString postNum;
  QString prefecture;
  QString city;
  QString town;
  QString telNum;  // "0" & area code & "-"; empty when there is no area code
};

class PostNumIndex {
 public:
  PostNumIndex() = default;
  explicit PostNumIndex(QString path) : file_(std::move(path)) {}

  const QString& path() const { return file_.path(); }
  void setPath(QString path) { file_.setPath(std::move(path)); }

  // Reads the file at `path` ahead, with its head table and every head's numbers,
  // on a worker thread.
  static void preload(const QString& path);

  // The heads whose first character equals `firstDigit`: the first unbroken run of
  // them in table order (heads of the digit after that run are not loaded).
  void LoadPostHeads(QStringView firstDigit);
  // The first loaded head equal to `head`: its S and Q into size and position.
  // False, with size and position untouched, when no loaded head equals it.
  bool FindPostHead(QStringView head, int& size, qint64& position) const;
  // The `size` number entries from `position`, in file order.
  void LoadPostNumbers(qint64 size, qint64 position);
  // The loaded numbers whose digits after "-" begin with `digits` (empty keeps
  // every number; five or more digits keep none), in their order.
  void FilterPostNumbers(QStringView digits);

  // The address of the town record at `position`: its own postal number, town
  // name and area code, the names of its prefecture and city; the record itself
  // into `record` when asked.
  PostAddress ReadAddressRecord(qint64 position, TownRecord* record = nullptr) const;

  enum class LookUp { NoHead, NotFound, Found };
  // The address of a full postal number, without the lists: NoHead when no head
  // of the table equals its first three characters; NotFound when the head has no
  // town record whose own postal number equals `postNum`; Found with `out` set from
  // the first such town record, its own telephone prefix included. `out` is
  // untouched unless Found. `found`, when given, takes the town record and the
  // image it was read from, for a caller that reads more of the file.
  struct FoundTown {
    TownRecord record;
    std::shared_ptr<const DataImage> image;
  };
  LookUp LookUpAddressByPostNum(QStringView postNum, PostAddress& out, FoundTown* found = nullptr) const;

  // The image of the file the search under way reads (what a control derives
  // its own tables from); nullptr when the file cannot be read.
  std::shared_ptr<const DataImage> image() const { return file_.image(); }

  std::span<const PostHead> PostHeadList() const { return heads_.rows; }
  std::span<const PostNumber> PostNumberList() const { return numbers_.rows; }
  std::span<const PostNumber> NarrowedList() const { return narrowed_.rows; }
  int PostHeadCount() const { return int(heads_.rows.size()); }
  int PostNumberCount() const { return int(numbers_.rows.size()); }
  int NarrowedCount() const { return int(narrowed_.rows.size()); }

 private:
  // Rows that live in a table kept elsewhere, with what keeps it alive.
  template <class T>
  struct Rows {
    std::shared_ptr<const void> keeper;
    std::span<const T> rows;
  };
  // The file of the search under way (see DataFile).
  DataFile file_;
  Rows<PostHead> heads_;
  Rows<PostNumber> numbers_;
  Rows<PostNumber> narrowed_;
};

}  // namespace lookupdata
