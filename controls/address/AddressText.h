// Cutting address texts: the part of a typed address already written out and the
// reading typed after it, and a town name at its parentheses.
#pragma once

#include <QString>
#include <QStringView>

#include "common/FixedArray.h"

namespace address {

// A full-width katakana (ァ to ヶ). The long-vowel mark, hiragana and half-width
// kana are not.
bool isKatakana(QChar ch);

// A kana of a reading: a full-width katakana or the long-vowel mark ー, the
// characters that mark a text as a reading still being typed (サンポー is typed
// as far as its ー as any other reading is).
bool isReadingKana(QChar ch);

// Whether a text is a reading being typed: it ends in a kana of a reading, or in
// what a reading holds besides kana (a digit, a ・, a Latin letter: ミナミ１,
// キタ１０, アカサカミッドタウン・, ハルミオフィスタワーＸ) typed after one. Any
// other text is read as written names.
bool isReadingText(QStringView text);

// Whether a text typed where a town's reading begins (the whole text, or what
// follows a written city or ward) is read as a reading: a reading being typed
// (isReadingText), or digits alone, either width, with which a reading may
// begin (三条北 ３ジョウキタ, 十一条東 １１ジョウヒガシ, １２線 １２セン).
bool isTownReadingText(QStringView text);

// Head = the text up to and including its last hiragana or kanji, Tail = the rest
// (the reading being typed). Returns Head.
QString SplitAtLastKanjiKana(QStringView Text, QString& Head, int& HeadLen, QString& Tail, int& TailLen);

// Cuts a text at the half-width "(" and ")" into ParenParts (every part trimmed;
// the last one stored also when empty). Returns the number of parentheses.
// Full-width parentheses are ordinary characters.
using ParenParts = FixedArray<QString, 11>;
int SplitAtParens(QStringView Text, ParenParts& parts);

}  // namespace address
