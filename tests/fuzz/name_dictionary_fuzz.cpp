// The name dictionary: any bytes give fewer names, never a read outside the
// file. The walk goes as the name control goes: the tree of every head kana of
// both parts, the readings of each second and third kana, their spellings, and
// the head-kanji index of a few leading kanji.
#include "FuzzInput.h"
#include "controls/kanjiname/SetNameBas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetNameBas names;
  names.useBytes(fuzzinput::bytes(data, size));
  for (namedict::Part part : {namedict::Part::Family, namedict::Part::Given}) {
    for (const char16_t* head : {u"ヤ", u"ハ", u"タ", u"ア"}) {
      names.loadNameTree(part, QStringView(head));
      for (int i = 0; i < names.ReadingCount && i < 16; ++i) {
        names.selectNameReading(names.ReadingList[i].Reading);
        qint64 pos = names.ReadingList[i].SpellingPos;
        names.LoadKanjiSpellings(names.ReadingList[i].SpellingCount, pos);
      }
    }
    for (const char16_t* kanji : {u"山", u"高", u"髙", u"大", u""})
      names.readHeadKanji(part, QStringView(kanji));
  }
  return 0;
}
