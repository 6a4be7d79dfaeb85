#include "controls/lookupdata/PostNumIndex.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <mutex>

namespace lookupdata {

using namespace addressfile;

namespace {

// The digits after the "-" of a number text (characters 5 on).
QStringView afterHyphen(QStringView number) { return number.size() > 4 ? number.sliced(4) : QStringView(); }

// The numbers of one head, decoded once.
struct HeadNumbers {
  std::vector<PostNumber> rows;  // the readable entries, in file order
  // The digits after "-" never descend: the numbers a narrowing keeps are one
  // unbroken stretch of the rows, found by halving.
  bool ascending = true;

  // The first row of each postal number that the row's own town record holds
  // (made for the look-up without the lists).
  mutable std::once_flag recordsRead;
  mutable QHash<QString, qsizetype> firstByRecordNumber;
};

// The head table of one image: every entry in table order (an unreadable one as
// an empty head), the first run of heads of each first character, the first
// readable entry of each head, and the numbers of each head once asked for.
struct PostIndexTables {
  std::vector<PostHead> heads;
  QHash<QChar, std::pair<qsizetype, qsizetype>> firstRuns;
  QHash<QString, qsizetype> firstOfHead;

  explicit PostIndexTables(const DataImage& image) {
    const auto p = image.number(kPostHeadTablePosition);
    if (!p || *p < 1) return;
    const auto n = image.number(*p);
    if (!n) return;
    const qint64 first = *p + kNumberSlot;
    const qint64 count = slotsThatFit(*n, first, kPostSlot, image.size());
    heads.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i) {
      const auto text = image.text(first + kPostSlot * i, kPostSlot);
      if (!text) {
        heads.push_back({});
        continue;
      }
      const QStringView t(*text);
      heads.push_back(
          {columns(t, 1, 3).toString(), int(fieldNumber(columns(t, 5, 10))), fieldNumber(lastColumns(t, 8))});
      if (!firstOfHead.contains(heads.back().head)) firstOfHead.insert(heads.back().head, qsizetype(i));
    }
    for (qsizetype i = 0; i < qsizetype(heads.size());) {
      const QString& h = heads[size_t(i)].head;
      if (h.isEmpty() || firstRuns.contains(h.front())) {
        ++i;
        continue;
      }
      qsizetype end = i;
      while (end < qsizetype(heads.size()) && !heads[size_t(end)].head.isEmpty() &&
             heads[size_t(end)].head.front() == h.front())
        ++end;
      firstRuns.insert(h.front(), {i, end});
      i = end;
    }
  }

  // The `size` number entries from `position` (as many as the file holds).
  std::shared_ptr<const HeadNumbers> numbers(const DataImage& image, qint64 size, qint64 position) const {
    const qint64 n = slotsThatFit(size, position, kPostSlot, image.size());
    std::lock_guard lock(mutex_);
    std::shared_ptr<HeadNumbers>& made = byPosition_[{position, n}];
    if (made) return made;
    made = std::make_shared<HeadNumbers>();
    made->rows.reserve(size_t(n));
    for (qint64 j = 0; j < n; ++j) {
      const auto text = image.text(position + kPostSlot * j, kPostSlot);
      if (!text) continue;
      const QStringView t(*text);
      made->rows.push_back({columns(t, 1, 8).toString(), fieldNumber(lastColumns(t, 8))});
    }
    for (size_t j = 1; j < made->rows.size() && made->ascending; ++j)
      made->ascending = afterHyphen(made->rows[j - 1].number).compare(afterHyphen(made->rows[j].number)) <= 0;
    return made;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::map<std::pair<qint64, qint64>, std::shared_ptr<HeadNumbers>> byPosition_;
};

// The rows of a head whose town record holds `postNum` as its own number: the first of them.
std::optional<size_t> firstRowWithRecordNumber(const DataImage& image, const HeadNumbers& numbers,
                                               QStringView postNum) {
  std::call_once(numbers.recordsRead, [&] {
    for (qsizetype j = qsizetype(numbers.rows.size()) - 1; j >= 0; --j) {
      const TownRecord town = AddressDataFile::readTownRecord(&image, numbers.rows[size_t(j)].townPosition);
      if (town.read) numbers.firstByRecordNumber.insert(town.postNum, j);
    }
  });
  const auto it = numbers.firstByRecordNumber.constFind(postNum.toString());
  if (it == numbers.firstByRecordNumber.cend()) return std::nullopt;
  return size_t(*it);
}

}  // namespace

void PostNumIndex::preload(const QString& path) {
  // The heads and every head's numbers: the first digits typed pick from them.
  DataImage::preload(path, [](const DataImage& image) {
    const PostIndexTables& tables = image.derived<PostIndexTables>();
    for (const PostHead& h : tables.heads)
      if (!h.head.isEmpty()) tables.numbers(image, h.size, h.position);
  });
}

void PostNumIndex::LoadPostHeads(QStringView firstDigit) {
  heads_ = {};
  file_.refresh();
  const std::shared_ptr<const DataImage> image = file_.image();
  if (!image || firstDigit.size() != 1) return;
  const PostIndexTables& tables = image->derived<PostIndexTables>();
  const auto run = tables.firstRuns.constFind(firstDigit.front());
  if (run == tables.firstRuns.cend()) return;
  heads_ = {
      image,
      std::span<const PostHead>(tables.heads).subspan(size_t(run->first), size_t(run->second - run->first))};
}

bool PostNumIndex::FindPostHead(QStringView head, int& size, qint64& position) const {
  for (const PostHead& h : heads_.rows) {
    if (h.head == head) {
      size = h.size;
      position = h.position;
      return true;
    }
  }
  return false;
}

void PostNumIndex::LoadPostNumbers(qint64 size, qint64 position) {
  numbers_ = {};
  const std::shared_ptr<const DataImage> img = file_.image();
  if (!img) return;
  auto numbers = img->derived<PostIndexTables>().numbers(*img, size, position);
  numbers_ = {numbers, numbers->rows};
}

void PostNumIndex::FilterPostNumbers(QStringView digits) {
  narrowed_ = {};
  const auto* head = static_cast<const HeadNumbers*>(numbers_.keeper.get());
  const std::span<const PostNumber> rows = numbers_.rows;
  // The digits after "-" that a number is compared by: as many as were typed.
  auto typedPart = [&](const PostNumber& n) { return afterHyphen(n.number).left(digits.size()); };
  if (head && head->ascending) {
    const auto from = std::partition_point(
        rows.begin(), rows.end(), [&](const PostNumber& n) { return typedPart(n).compare(digits) < 0; });
    const auto to = std::partition_point(
        from, rows.end(), [&](const PostNumber& n) { return typedPart(n).compare(digits) == 0; });
    narrowed_ = {numbers_.keeper, rows.subspan(size_t(from - rows.begin()), size_t(to - from))};
    return;
  }
  auto kept = std::make_shared<std::vector<PostNumber>>();
  for (const PostNumber& n : rows)
    if (typedPart(n) == digits) kept->push_back(n);
  narrowed_ = {kept, *kept};
}

PostAddress PostNumIndex::ReadAddressRecord(qint64 position, TownRecord* record) const {
  const std::shared_ptr<const DataImage> img = file_.image();
  TownRecord town = AddressDataFile::readTownRecord(img.get(), position);
  TownPlace place = AddressDataFile::placeOfTown(img.get(), town);
  PostAddress a{place.postNum, place.prefecture, place.city, town.name, place.telNum};
  if (record) *record = std::move(town);
  return a;
}

PostNumIndex::LookUp PostNumIndex::LookUpAddressByPostNum(QStringView postNum, PostAddress& out,
                                                          FoundTown* found) const {
  // A look-up of its own: the lists and the file they came from stay as they are.
  const std::shared_ptr<const DataImage> img = DataImage::load(file_.path());
  if (!img) return LookUp::NoHead;
  const PostIndexTables& tables = img->derived<PostIndexTables>();
  const auto head = tables.firstOfHead.constFind(postNum.left(3).toString());
  if (head == tables.firstOfHead.cend()) return LookUp::NoHead;
  const PostHead& h = tables.heads[size_t(*head)];
  const auto numbers = tables.numbers(*img, h.size, h.position);
  const std::optional<size_t> row = firstRowWithRecordNumber(*img, *numbers, postNum);
  if (!row) return LookUp::NotFound;
  const TownRecord town = AddressDataFile::readTownRecord(img.get(), numbers->rows[*row].townPosition);
  // The town's own telephone prefix, as the digit-by-digit search reports it: a
  // municipality of several numbering zones has its whole code in its city slot,
  // which is wrong for the towns of its other zones.
  const TownPlace place = AddressDataFile::placeOfTown(img.get(), town);
  out = PostAddress{town.postNum, place.prefecture, place.city, town.name, place.telNum};
  if (found) *found = {town, img};
  return LookUp::Found;
}

}  // namespace lookupdata
