#include "controls/lookupdata/PostNumIndex.h"

#include <algorithm>

namespace lookupdata {

using namespace addressfile;

namespace {

// The head table: its first entry's position and how many entries the file holds.
struct HeadTable {
  qint64 first = 0;
  qint64 count = 0;
};

HeadTable headTable(const DataImage& image) {
  HeadTable t;
  auto p = image.number(kPostHeadTablePosition);
  if (!p || *p < 1) return t;
  auto n = image.number(*p);
  if (!n) return t;
  t.first = *p + kNumberSlot;
  t.count = slotsThatFit(*n, t.first, kPostSlot, image.size());
  return t;
}

std::optional<PostHead> readHead(const DataImage& image, qint64 pos) {
  auto text = image.text(pos, kPostSlot);
  if (!text) return std::nullopt;
  const QStringView t(*text);
  return PostHead{columns(t, 1, 3).toString(), int(fieldNumber(columns(t, 5, 10))),
                  fieldNumber(lastColumns(t, 8))};
}

std::optional<PostNumber> readNumber(const DataImage& image, qint64 pos) {
  auto text = image.text(pos, kPostSlot);
  if (!text) return std::nullopt;
  const QStringView t(*text);
  return PostNumber{columns(t, 1, 8).toString(), fieldNumber(lastColumns(t, 8))};
}

}  // namespace

void PostNumIndex::LoadPostHeads(QStringView firstDigit) {
  heads_.clear();
  auto img = file_.image();
  if (!img) return;
  const HeadTable table = headTable(*img);
  bool inRun = false;
  for (qint64 i = 0; i < table.count; ++i) {
    auto head = readHead(*img, table.first + kPostSlot * i);
    const bool matches = head && !head->head.isEmpty() && QStringView(head->head).left(1) == firstDigit;
    if (matches) {
      heads_.push_back(*head);
      inRun = true;
    } else if (inRun) {
      break;
    }
  }
}

bool PostNumIndex::FindPostHead(QStringView head, int& size, qint64& position) const {
  for (const PostHead& h : heads_) {
    if (h.head == head) {
      size = h.size;
      position = h.position;
      return true;
    }
  }
  return false;
}

void PostNumIndex::LoadPostNumbers(qint64 size, qint64 position) {
  numbers_.clear();
  auto img = file_.image();
  if (!img) return;
  const qint64 n = slotsThatFit(size, position, kPostSlot, img->size());
  for (qint64 j = 0; j < n; ++j)
    if (auto number = readNumber(*img, position + kPostSlot * j)) numbers_.push_back(*number);
}

void PostNumIndex::FilterPostNumbers(QStringView digits) {
  narrowed_.clear();
  for (const PostNumber& n : numbers_) {
    const QStringView after = columns(n.number, 5, 4 + int(digits.size()));
    if (after.size() == digits.size() && after == digits) narrowed_.push_back(n);
  }
}

PostAddress PostNumIndex::ReadAddressRecord(qint64 position) const {
  auto img = file_.image();
  TownRecord town = AddressDataFile::readTownRecord(img.get(), position);
  TownPlace place = AddressDataFile::placeOfTown(img.get(), town);
  return PostAddress{place.postNum, place.prefecture, place.city, town.name, place.telNum};
}

PostNumIndex::LookUp PostNumIndex::LookUpAddressByPostNum(QStringView postNum, PostAddress& out) const {
  auto img = file_.image();
  if (!img) return LookUp::NoHead;
  const QStringView head = postNum.left(3);
  const HeadTable table = headTable(*img);
  // Heads are digits: compared byte for byte, and decoded only where they match.
  const bool ascii =
      head.size() == 3 && std::all_of(head.begin(), head.end(), [](QChar c) { return c.unicode() < 0x80; });
  const QByteArray headBytes = head.toLatin1();
  std::optional<PostHead> found;
  for (qint64 i = 0; i < table.count && !found; ++i) {
    const qint64 pos = table.first + kPostSlot * i;
    if (ascii && !img->textBeginsWith(pos, kPostSlot, headBytes)) continue;
    auto h = readHead(*img, pos);
    if (h && h->head == head) found = h;
  }
  if (!found) return LookUp::NoHead;
  const qint64 n = slotsThatFit(found->size, found->position, kPostSlot, img->size());
  for (qint64 j = 0; j < n; ++j) {
    auto number = readNumber(*img, found->position + kPostSlot * j);
    if (!number) continue;
    TownRecord town = AddressDataFile::readTownRecord(img.get(), number->townPosition);
    if (!town.read || town.postNum != postNum) continue;
    // The town's own telephone prefix, as the digit-by-digit search reports it: a
    // municipality of several numbering zones has its whole code in its city slot,
    // which is wrong for the towns of its other zones.
    const TownPlace place = AddressDataFile::placeOfTown(img.get(), town);
    out = PostAddress{town.postNum, place.prefecture, place.city, town.name, place.telNum};
    return LookUp::Found;
  }
  return LookUp::NotFound;
}

}  // namespace lookupdata
