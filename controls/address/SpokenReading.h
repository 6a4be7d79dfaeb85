// A town's reading as a user types it. The address file keeps readings as Japan
// Post writes them: the numbers of a name in digits (南一条西 ミナミ１ジョウニシ) and
// the names of buildings with ・ between their words. A user types the number
// as it is said and leaves the ・ out:
//
//   ミナミイチジョウニシ, ミナミ１ジョウニシ and ミナミ1ジョウニシ all read 南一条西;
//   イッチョウメ reads １チョウメ, ロッカク ６カク, ハッセン and ハチセン ８セン;
//   アカサカミッドタウンタ reads アカサカミッドタウン・タワー.
//
// A number is said in the words of its digits (イチ, ニ, サン, ヨン/シ/ヨ, ゴ, ロク,
// ナナ/シチ, ハチ, キュウ/ク, ジュウ, ヒャク, セン: ２１ ニジュウイチ), and before a
// kana of the カ, サ, タ and ハ rows its last word may run into it as Japanese
// says it (イチ イッ, ハチ ハッ, ジュウ ジッ/ジュッ, ロク ロッ, ヒャク ヒャッ), the
// plain form staying as well; after such a run the ハ row may be said as パ
// (１ホン イッポン), after a word ending in ン the カ, サ and ハ rows voiced
// (３カイ サンガイ). A typed digit, half- or full-width, reads the digit itself.
//
// A kana Japan Post writes otherwise than users type it (ヅ, ヂ, ヲ) reads as
// they type it (ズ, ジ, オ): カミオイノズカ reads カミオイノヅカ.
//
// A Latin letter of a building's reading (ハルミオフィスタワーＸ, コウナンシナガワ
// インターシティＡトウ) is said by its name (エックス, エー or エイ) or typed as the
// letter, in either width and case.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace address {

// The typed text as it is compared with readings: without ・, its digits in
// full width, its letters as full-width capitals, its kana as users type them.
QString typedReading(QStringView typed);

// Whether `reading` (as the address file keeps it) begins with `typed` (a
// typedReading()) said as a user says it.
bool readingBegins(QStringView reading, QStringView typed);

// Whether a reading holds what is typed otherwise than it is written: a digit,
// a ・, a Latin letter or a kana users type otherwise (ヅ). Other readings begin with a typed text exactly
// when they start with it.
bool readingSaidOtherwise(QStringView reading);

// The readings of a town taken for `typed` (the kana typed for it), as the
// user may go on typing it: `typed` as it stands followed by the rest of the
// reading in each form that goes on from it (a number in words where they said
// it so, in digits where they typed digits; a number not reached yet in
// digits and in words), its ・ kept. A reading that no form of begins with
// `typed` (or an empty `typed`) is given as the file keeps it.
// ミナミイチジョ of ミナミ１ジョウニシ gives ミナミイチジョウニシ; アカサカミ of
// アカサカミッドタウン・タワー gives the whole reading; サンシャイ of サンシャイン６０
// gives サンシャイン６０ and サンシャインロクジュウ.
QStringList readingsAsTyped(QStringView reading, QStringView typed);

// Every way the reading is said (digits in words, with the runs above where
// they may fall, letters by their names), without its ・ or, with `keepDots`, with them; a reading without
// digits gives itself. At most `limit` forms.
QStringList spokenForms(QStringView reading, int limit = 64, bool keepDots = false);

}  // namespace address
