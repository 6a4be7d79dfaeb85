// The readings of kanji as the builders use them to align a written name (a
// town's, a person's) with its reading: KANJIDIC2's readings of each kanji, the
// forms a reading takes inside a word, and the alignment of a whole name.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

namespace kanjitable {

// Readings of each kanji of KANJIDIC2 (plain or gzip-compressed XML) in
// full-width katakana: on readings, kun readings (whole and the stem before the
// okurigana) and name readings. `nameKanji`, when given, receives the kanji a
// given name may be written with (jouyou and jinmeiyou, grades 1 to 10).
bool loadKanjiReadings(const QString& path, QHash<QChar, QStringList>& readings, QString& error,
                       QSet<QChar>* nameKanji = nullptr);

// Hiragana to katakana; everything else unchanged.
QString katakanaOf(const QString& text);

// The forms a reading takes inside a word: itself; voiced at its start (カ: ガ;
// ハ: バ, パ), unless it begins the word; its last kana shortened to ッ; ヂ and ヅ
// written ジ and ズ.
QStringList readingFormsInWord(const QString& reading, bool first);

// One character of a written name and the part of the reading it stands for
// (empty for a kana the reading leaves out).
using AlignedPiece = std::pair<QChar, QString>;

// How `written` reads as `reading` from end to end, when it does: each kanji
// takes one of its readings in one of its forms in a word, 々 repeats the kanji
// before it, ゝ and ゞ the kana before them (ゞ voiced); a kana stands for itself
// (hiragana as katakana; ヶ and ヵ for カ, ガ or ケ); and a ノ that the name does
// not write may stand between two characters (富士宮 フジノミヤ). Of several ways
// the one that gives the earlier characters the longest readings.
std::optional<std::vector<AlignedPiece>> alignWithReading(QStringView written, QStringView reading,
                                                          const QHash<QChar, QStringList>& kanjiReadings);

}  // namespace kanjitable
