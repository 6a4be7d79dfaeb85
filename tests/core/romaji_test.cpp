#include <gtest/gtest.h>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "support/TestFiles.h"

namespace {

class RomajiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    SetRomajiTable();
  }
};

TEST_F(RomajiTest, TableBlocks) {
  const auto& tb = TavimoBas;
  EXPECT_EQ(tb.RomajiStart[0].toInt32(), 0);
  int next = 0;
  for (int letter = 0; letter < 26; ++letter) {
    EXPECT_EQ(tb.RomajiStart[letter].toInt32(), next) << char('a' + letter);
    EXPECT_GE(tb.RomajiCount[letter].toInt32(), 1) << char('a' + letter);
    next += tb.RomajiCount[letter].toInt32();
  }
  EXPECT_EQ(next, TavimoBasModule::kRomajiRows);
  for (const char* vowel : {"a", "e", "i", "o", "u"}) EXPECT_EQ(tb.RomajiCount[vowel[0] - 'a'].toInt32(), 1);
  EXPECT_EQ(tb.RomajiKey[next - 1].toString(), "zyo");
}

// Keys typed one by one at the end of a text, as the reading and the find box
// take them: each letter joins the text and a completed syllable becomes its
// kana; a "-" is ー behind the word it ends.
QString typedKeys(const QString& keys) {
  QString text;
  for (QChar c : keys) {
    if (c == u'-') {
      text = romajiLongVowel(text);
      continue;
    }
    text += c;
    int32_t len = 0;
    QString next;
    if (RomajiToKana(Variant(text), len, next) == 1) text = next;
  }
  return text;
}

// Fault: matsumoto gave マtsumoto, fe, thi, ye, wi and we stayed letters and
// dhe, dho, vu, vyu gave other kana than the input method's. Every key of the
// input method's default romaji table gives what it composes, alone and
// inside a word: the kana below are what it committed for each, typed through
// fcitx5 with Mozc (hiragana here in katakana; its lone "n" waits as a letter,
// as here until the word ends).
TEST_F(RomajiTest, EveryKeyOfTheInputMethodsTable) {
  struct Key {
    const char* key;
    const char16_t* alone;
    const char* inWord;  // the key inside a word: after マ, before マ but where it doubles the next
    const char16_t* inWordKana;
  };
  // clang-format off
  const Key keys[] = {
      {"a", u"ア", "maama", u"マアマ"}, {"i", u"イ", "maima", u"マイマ"}, {"u", u"ウ", "mauma", u"マウマ"},
      {"e", u"エ", "maema", u"マエマ"}, {"o", u"オ", "maoma", u"マオマ"}, {"wu", u"ウ", "mawuma", u"マウマ"},
      {"ka", u"カ", "makama", u"マカマ"}, {"ki", u"キ", "makima", u"マキマ"}, {"ku", u"ク", "makuma", u"マクマ"},
      {"ke", u"ケ", "makema", u"マケマ"}, {"ko", u"コ", "makoma", u"マコマ"}, {"kya", u"キャ", "makyama", u"マキャマ"},
      {"kyi", u"キィ", "makyima", u"マキィマ"}, {"kyu", u"キュ", "makyuma", u"マキュマ"},
      {"kye", u"キェ", "makyema", u"マキェマ"}, {"kyo", u"キョ", "makyoma", u"マキョマ"},
      {"kwa", u"クァ", "makwama", u"マクァマ"}, {"kwi", u"クィ", "makwima", u"マクィマ"},
      {"kwe", u"クェ", "makwema", u"マクェマ"}, {"kwo", u"クォ", "makwoma", u"マクォマ"}, {"ga", u"ガ", "magama", u"マガマ"},
      {"gi", u"ギ", "magima", u"マギマ"}, {"gu", u"グ", "maguma", u"マグマ"}, {"ge", u"ゲ", "magema", u"マゲマ"},
      {"go", u"ゴ", "magoma", u"マゴマ"}, {"gya", u"ギャ", "magyama", u"マギャマ"}, {"gyi", u"ギィ", "magyima", u"マギィマ"},
      {"gyu", u"ギュ", "magyuma", u"マギュマ"}, {"gye", u"ギェ", "magyema", u"マギェマ"},
      {"gyo", u"ギョ", "magyoma", u"マギョマ"}, {"gwa", u"グァ", "magwama", u"マグァマ"}, {"sa", u"サ", "masama", u"マサマ"},
      {"si", u"シ", "masima", u"マシマ"}, {"su", u"ス", "masuma", u"マスマ"}, {"se", u"セ", "masema", u"マセマ"},
      {"so", u"ソ", "masoma", u"マソマ"}, {"sya", u"シャ", "masyama", u"マシャマ"}, {"syi", u"シィ", "masyima", u"マシィマ"},
      {"syu", u"シュ", "masyuma", u"マシュマ"}, {"sye", u"シェ", "masyema", u"マシェマ"},
      {"syo", u"ショ", "masyoma", u"マショマ"}, {"sha", u"シャ", "mashama", u"マシャマ"},
      {"shi", u"シ", "mashima", u"マシマ"}, {"shu", u"シュ", "mashuma", u"マシュマ"},
      {"she", u"シェ", "mashema", u"マシェマ"}, {"sho", u"ショ", "mashoma", u"マショマ"}, {"za", u"ザ", "mazama", u"マザマ"},
      {"zi", u"ジ", "mazima", u"マジマ"}, {"zu", u"ズ", "mazuma", u"マズマ"}, {"ze", u"ゼ", "mazema", u"マゼマ"},
      {"zo", u"ゾ", "mazoma", u"マゾマ"}, {"zya", u"ジャ", "mazyama", u"マジャマ"}, {"zyi", u"ジィ", "mazyima", u"マジィマ"},
      {"zyu", u"ジュ", "mazyuma", u"マジュマ"}, {"zye", u"ジェ", "mazyema", u"マジェマ"},
      {"zyo", u"ジョ", "mazyoma", u"マジョマ"}, {"ja", u"ジャ", "majama", u"マジャマ"}, {"ji", u"ジ", "majima", u"マジマ"},
      {"ju", u"ジュ", "majuma", u"マジュマ"}, {"je", u"ジェ", "majema", u"マジェマ"}, {"jo", u"ジョ", "majoma", u"マジョマ"},
      {"jya", u"ジャ", "majyama", u"マジャマ"}, {"jyi", u"ジィ", "majyima", u"マジィマ"},
      {"jyu", u"ジュ", "majyuma", u"マジュマ"}, {"jye", u"ジェ", "majyema", u"マジェマ"},
      {"jyo", u"ジョ", "majyoma", u"マジョマ"}, {"ta", u"タ", "matama", u"マタマ"}, {"ti", u"チ", "matima", u"マチマ"},
      {"tu", u"ツ", "matuma", u"マツマ"}, {"tsu", u"ツ", "matsuma", u"マツマ"}, {"te", u"テ", "matema", u"マテマ"},
      {"to", u"ト", "matoma", u"マトマ"}, {"tya", u"チャ", "matyama", u"マチャマ"}, {"tyi", u"チィ", "matyima", u"マチィマ"},
      {"tyu", u"チュ", "matyuma", u"マチュマ"}, {"tye", u"チェ", "matyema", u"マチェマ"},
      {"tyo", u"チョ", "matyoma", u"マチョマ"}, {"cha", u"チャ", "machama", u"マチャマ"},
      {"chi", u"チ", "machima", u"マチマ"}, {"chu", u"チュ", "machuma", u"マチュマ"},
      {"che", u"チェ", "machema", u"マチェマ"}, {"cho", u"チョ", "machoma", u"マチョマ"},
      {"cya", u"チャ", "macyama", u"マチャマ"}, {"cyi", u"チィ", "macyima", u"マチィマ"},
      {"cyu", u"チュ", "macyuma", u"マチュマ"}, {"cye", u"チェ", "macyema", u"マチェマ"},
      {"cyo", u"チョ", "macyoma", u"マチョマ"}, {"tsa", u"ツァ", "matsama", u"マツァマ"},
      {"tsi", u"ツィ", "matsima", u"マツィマ"}, {"tse", u"ツェ", "matsema", u"マツェマ"},
      {"tso", u"ツォ", "matsoma", u"マツォマ"}, {"tha", u"テャ", "mathama", u"マテャマ"},
      {"thi", u"ティ", "mathima", u"マティマ"}, {"t'i", u"ティ", "mat'ima", u"マティマ"},
      {"thu", u"テュ", "mathuma", u"マテュマ"}, {"the", u"テェ", "mathema", u"マテェマ"},
      {"tho", u"テョ", "mathoma", u"マテョマ"}, {"t'yu", u"テュ", "mat'yuma", u"マテュマ"},
      {"twa", u"トァ", "matwama", u"マトァマ"}, {"twi", u"トィ", "matwima", u"マトィマ"},
      {"twu", u"トゥ", "matwuma", u"マトゥマ"}, {"twe", u"トェ", "matwema", u"マトェマ"},
      {"two", u"トォ", "matwoma", u"マトォマ"}, {"t'u", u"トゥ", "mat'uma", u"マトゥマ"}, {"da", u"ダ", "madama", u"マダマ"},
      {"di", u"ヂ", "madima", u"マヂマ"}, {"du", u"ヅ", "maduma", u"マヅマ"}, {"de", u"デ", "madema", u"マデマ"},
      {"do", u"ド", "madoma", u"マドマ"}, {"dya", u"ヂャ", "madyama", u"マヂャマ"}, {"dyi", u"ヂィ", "madyima", u"マヂィマ"},
      {"dyu", u"ヂュ", "madyuma", u"マヂュマ"}, {"dye", u"ヂェ", "madyema", u"マヂェマ"},
      {"dyo", u"ヂョ", "madyoma", u"マヂョマ"}, {"dha", u"デャ", "madhama", u"マデャマ"},
      {"dhi", u"ディ", "madhima", u"マディマ"}, {"d'i", u"ディ", "mad'ima", u"マディマ"},
      {"dhu", u"デュ", "madhuma", u"マデュマ"}, {"dhe", u"デェ", "madhema", u"マデェマ"},
      {"dho", u"デョ", "madhoma", u"マデョマ"}, {"d'yu", u"デュ", "mad'yuma", u"マデュマ"},
      {"dwa", u"ドァ", "madwama", u"マドァマ"}, {"dwi", u"ドィ", "madwima", u"マドィマ"},
      {"dwu", u"ドゥ", "madwuma", u"マドゥマ"}, {"dwe", u"ドェ", "madwema", u"マドェマ"},
      {"dwo", u"ドォ", "madwoma", u"マドォマ"}, {"d'u", u"ドゥ", "mad'uma", u"マドゥマ"}, {"na", u"ナ", "manama", u"マナマ"},
      {"ni", u"ニ", "manima", u"マニマ"}, {"nu", u"ヌ", "manuma", u"マヌマ"}, {"ne", u"ネ", "manema", u"マネマ"},
      {"no", u"ノ", "manoma", u"マノマ"}, {"nya", u"ニャ", "manyama", u"マニャマ"}, {"nyi", u"ニィ", "manyima", u"マニィマ"},
      {"nyu", u"ニュ", "manyuma", u"マニュマ"}, {"nye", u"ニェ", "manyema", u"マニェマ"},
      {"nyo", u"ニョ", "manyoma", u"マニョマ"}, {"n'", u"ン", "man'ma", u"マンマ"}, {"nn", u"ン", "mannma", u"マンマ"},
      {"n", u"n", "manma", u"マンマ"}, {"xn", u"ン", "maxnma", u"マンマ"}, {"ha", u"ハ", "mahama", u"マハマ"},
      {"hi", u"ヒ", "mahima", u"マヒマ"}, {"hu", u"フ", "mahuma", u"マフマ"}, {"fu", u"フ", "mafuma", u"マフマ"},
      {"he", u"ヘ", "mahema", u"マヘマ"}, {"ho", u"ホ", "mahoma", u"マホマ"}, {"hya", u"ヒャ", "mahyama", u"マヒャマ"},
      {"hyi", u"ヒィ", "mahyima", u"マヒィマ"}, {"hyu", u"ヒュ", "mahyuma", u"マヒュマ"},
      {"hye", u"ヒェ", "mahyema", u"マヒェマ"}, {"hyo", u"ヒョ", "mahyoma", u"マヒョマ"}, {"ba", u"バ", "mabama", u"マバマ"},
      {"bi", u"ビ", "mabima", u"マビマ"}, {"bu", u"ブ", "mabuma", u"マブマ"}, {"be", u"ベ", "mabema", u"マベマ"},
      {"bo", u"ボ", "maboma", u"マボマ"}, {"bya", u"ビャ", "mabyama", u"マビャマ"}, {"byi", u"ビィ", "mabyima", u"マビィマ"},
      {"byu", u"ビュ", "mabyuma", u"マビュマ"}, {"bye", u"ビェ", "mabyema", u"マビェマ"},
      {"byo", u"ビョ", "mabyoma", u"マビョマ"}, {"pa", u"パ", "mapama", u"マパマ"}, {"pi", u"ピ", "mapima", u"マピマ"},
      {"pu", u"プ", "mapuma", u"マプマ"}, {"pe", u"ペ", "mapema", u"マペマ"}, {"po", u"ポ", "mapoma", u"マポマ"},
      {"pya", u"ピャ", "mapyama", u"マピャマ"}, {"pyi", u"ピィ", "mapyima", u"マピィマ"},
      {"pyu", u"ピュ", "mapyuma", u"マピュマ"}, {"pye", u"ピェ", "mapyema", u"マピェマ"},
      {"pyo", u"ピョ", "mapyoma", u"マピョマ"}, {"fa", u"ファ", "mafama", u"マファマ"}, {"fi", u"フィ", "mafima", u"マフィマ"},
      {"fe", u"フェ", "mafema", u"マフェマ"}, {"fo", u"フォ", "mafoma", u"マフォマ"}, {"fya", u"フャ", "mafyama", u"マフャマ"},
      {"fyu", u"フュ", "mafyuma", u"マフュマ"}, {"fyo", u"フョ", "mafyoma", u"マフョマ"},
      {"hwa", u"ファ", "mahwama", u"マファマ"}, {"hwi", u"フィ", "mahwima", u"マフィマ"},
      {"hwe", u"フェ", "mahwema", u"マフェマ"}, {"hwo", u"フォ", "mahwoma", u"マフォマ"},
      {"hwyu", u"フュ", "mahwyuma", u"マフュマ"}, {"ma", u"マ", "mamama", u"マママ"}, {"mi", u"ミ", "mamima", u"マミマ"},
      {"mu", u"ム", "mamuma", u"マムマ"}, {"me", u"メ", "mamema", u"マメマ"}, {"mo", u"モ", "mamoma", u"マモマ"},
      {"mya", u"ミャ", "mamyama", u"マミャマ"}, {"myi", u"ミィ", "mamyima", u"マミィマ"},
      {"myu", u"ミュ", "mamyuma", u"マミュマ"}, {"mye", u"ミェ", "mamyema", u"マミェマ"},
      {"myo", u"ミョ", "mamyoma", u"マミョマ"}, {"ya", u"ヤ", "mayama", u"マヤマ"}, {"yu", u"ユ", "mayuma", u"マユマ"},
      {"yo", u"ヨ", "mayoma", u"マヨマ"}, {"ye", u"イェ", "mayema", u"マイェマ"}, {"ra", u"ラ", "marama", u"マラマ"},
      {"ri", u"リ", "marima", u"マリマ"}, {"ru", u"ル", "maruma", u"マルマ"}, {"re", u"レ", "marema", u"マレマ"},
      {"ro", u"ロ", "maroma", u"マロマ"}, {"rya", u"リャ", "maryama", u"マリャマ"}, {"ryi", u"リィ", "maryima", u"マリィマ"},
      {"ryu", u"リュ", "maryuma", u"マリュマ"}, {"rye", u"リェ", "maryema", u"マリェマ"},
      {"ryo", u"リョ", "maryoma", u"マリョマ"}, {"wa", u"ワ", "mawama", u"マワマ"}, {"wi", u"ウィ", "mawima", u"マウィマ"},
      {"we", u"ウェ", "mawema", u"マウェマ"}, {"wo", u"ヲ", "mawoma", u"マヲマ"}, {"wyi", u"ヰ", "mawyima", u"マヰマ"},
      {"wye", u"ヱ", "mawyema", u"マヱマ"}, {"wha", u"ウァ", "mawhama", u"マウァマ"},
      {"whi", u"ウィ", "mawhima", u"マウィマ"}, {"whu", u"ウ", "mawhuma", u"マウマ"},
      {"whe", u"ウェ", "mawhema", u"マウェマ"}, {"who", u"ウォ", "mawhoma", u"マウォマ"}, {"xa", u"ァ", "maxama", u"マァマ"},
      {"xi", u"ィ", "maxima", u"マィマ"}, {"xu", u"ゥ", "maxuma", u"マゥマ"}, {"xe", u"ェ", "maxema", u"マェマ"},
      {"xo", u"ォ", "maxoma", u"マォマ"}, {"la", u"ァ", "malama", u"マァマ"}, {"li", u"ィ", "malima", u"マィマ"},
      {"lu", u"ゥ", "maluma", u"マゥマ"}, {"le", u"ェ", "malema", u"マェマ"}, {"lo", u"ォ", "maloma", u"マォマ"},
      {"lyi", u"ィ", "malyima", u"マィマ"}, {"xyi", u"ィ", "maxyima", u"マィマ"}, {"lye", u"ェ", "malyema", u"マェマ"},
      {"xye", u"ェ", "maxyema", u"マェマ"}, {"xka", u"ヵ", "maxkama", u"マヵマ"}, {"xke", u"ヶ", "maxkema", u"マヶマ"},
      {"lka", u"ヵ", "malkama", u"マヵマ"}, {"lke", u"ヶ", "malkema", u"マヶマ"}, {"xtu", u"ッ", "maxtuma", u"マッマ"},
      {"xtsu", u"ッ", "maxtsuma", u"マッマ"}, {"ltu", u"ッ", "maltuma", u"マッマ"},
      {"ltsu", u"ッ", "maltsuma", u"マッマ"}, {"xya", u"ャ", "maxyama", u"マャマ"}, {"lya", u"ャ", "malyama", u"マャマ"},
      {"xyu", u"ュ", "maxyuma", u"マュマ"}, {"lyu", u"ュ", "malyuma", u"マュマ"}, {"xyo", u"ョ", "maxyoma", u"マョマ"},
      {"lyo", u"ョ", "malyoma", u"マョマ"}, {"xwa", u"ヮ", "maxwama", u"マヮマ"}, {"lwa", u"ヮ", "malwama", u"マヮマ"},
      {"ca", u"カ", "macama", u"マカマ"}, {"ci", u"シ", "macima", u"マシマ"}, {"cu", u"ク", "macuma", u"マクマ"},
      {"ce", u"セ", "macema", u"マセマ"}, {"co", u"コ", "macoma", u"マコマ"}, {"qa", u"クァ", "maqama", u"マクァマ"},
      {"qi", u"クィ", "maqima", u"マクィマ"}, {"qu", u"ク", "maquma", u"マクマ"}, {"qe", u"クェ", "maqema", u"マクェマ"},
      {"qo", u"クォ", "maqoma", u"マクォマ"}, {"va", u"ヴァ", "mavama", u"マヴァマ"}, {"vi", u"ヴィ", "mavima", u"マヴィマ"},
      {"vu", u"ヴ", "mavuma", u"マヴマ"}, {"ve", u"ヴェ", "mavema", u"マヴェマ"}, {"vo", u"ヴォ", "mavoma", u"マヴォマ"},
      {"vya", u"ヴャ", "mavyama", u"マヴャマ"}, {"vyi", u"ヴィ", "mavyima", u"マヴィマ"},
      {"vyu", u"ヴュ", "mavyuma", u"マヴュマ"}, {"vye", u"ヴェ", "mavyema", u"マヴェマ"},
      {"vyo", u"ヴョ", "mavyoma", u"マヴョマ"}, {"-", u"ー", "ma-ma", u"マーマ"}, {"qqa", u"ックァ", "maqqa", u"マックァ"},
      {"vva", u"ッヴァ", "mavva", u"マッヴァ"}, {"lla", u"ッァ", "malla", u"マッァ"}, {"xxa", u"ッァ", "maxxa", u"マッァ"},
      {"kka", u"ッカ", "makka", u"マッカ"}, {"gga", u"ッガ", "magga", u"マッガ"}, {"ssa", u"ッサ", "massa", u"マッサ"},
      {"zza", u"ッザ", "mazza", u"マッザ"}, {"jja", u"ッジャ", "majja", u"マッジャ"}, {"tta", u"ッタ", "matta", u"マッタ"},
      {"dda", u"ッダ", "madda", u"マッダ"}, {"hha", u"ッハ", "mahha", u"マッハ"}, {"ffa", u"ッファ", "maffa", u"マッファ"},
      {"bba", u"ッバ", "mabba", u"マッバ"}, {"ppa", u"ッパ", "mappa", u"マッパ"}, {"mma", u"ッマ", "mamma", u"マッマ"},
      {"yya", u"ッヤ", "mayya", u"マッヤ"}, {"rra", u"ッラ", "marra", u"マッラ"}, {"cca", u"ッカ", "macca", u"マッカ"},
      {"wwa", u"ッワ", "mawwa", u"マッワ"}, {"wwi", u"ッウィ", "mawwi", u"マッウィ"}, {"wwu", u"ッウ", "mawwu", u"マッウ"},
      {"wwe", u"ッウェ", "mawwe", u"マッウェ"}, {"wwo", u"ッヲ", "mawwo", u"マッヲ"}, {"wwyi", u"ッヰ", "mawwyi", u"マッヰ"},
      {"wwye", u"ッヱ", "mawwye", u"マッヱ"}, {"wwha", u"ッウァ", "mawwha", u"マッウァ"},
      {"wwhi", u"ッウィ", "mawwhi", u"マッウィ"}, {"wwhu", u"ッウ", "mawwhu", u"マッウ"},
      {"wwhe", u"ッウェ", "mawwhe", u"マッウェ"},
  };
  // clang-format on
  for (const Key& k : keys) {
    EXPECT_EQ(typedKeys(k.key), U(k.alone)) << k.key;
    EXPECT_EQ(typedKeys(k.inWord), U(k.inWordKana)) << k.inWord;
  }
  // Keys the input method lacks keep their kana.
  for (const auto& [key, kana] :
       {std::pair{"fyi", u"フィ"}, std::pair{"fye", u"フェ"}, std::pair{"qya", u"クャ"},
        std::pair{"qyi", u"クィ"}, std::pair{"qyu", u"クュ"}, std::pair{"qye", u"クェ"},
        std::pair{"qyo", u"クョ"}})
    EXPECT_EQ(typedKeys(key), U(kana)) << key;
}

TEST_F(RomajiTest, Conversions) {
  struct Case {
    const char16_t* text;
    int result;
    const char16_t* newText;  // expected when converted
  };
  const Case cases[] = {
      {u"ka", 1, u"カ"},
      {u"KA", 1, u"カ"},
      {u"ヤマダka", 1, u"ヤマダカ"},
      {u"kka", 1, u"ッカ"},
      {u"cchi", 1, u"ッチ"},
      {u"tte", 1, u"ッテ"},
      {u"nn", 1, u"ン"},
      {u"na", 1, u"ナ"},
      {u"nya", 1, u"ニャ"},
      {u"ai", 1, u"ア"},
      {u"he", 1, u"ヘ"},
      {u"vu", 1, u"ヴ"},
      {u"xtu", 1, u"ッ"},
      {u"la", 1, u"ァ"},
      {u"shi", 1, u"シ"},
      {u"カkaタ", 1, u"カタカ"},
      {u"ｋa", 1, u"ｋア"},  // a full-width letter stays with the others
      {u"k", 0, nullptr},
      {u"tsu", 1, u"ツ"},
      {u"ts", 0, nullptr},
      {u"t'", 0, nullptr},
      {u"t'i", 1, u"ティ"},
      {u"n", 0, nullptr},
      {u"kk", 0, nullptr},
      // Fault: kenta gave ケnta, the n before a consonant converting to
      // nothing. It is ン, as every input method types it; the consonant after
      // it waits for its own syllable. Not before "y" (nya) or "n" (nn).
      {u"ケnt", 1, u"ケンt"},
      {u"nk", 1, u"ンk"},
      {u"NK", 1, u"ンK"},
      {u"n'", 1, u"ン"},
      {u"ny", 0, nullptr},
      {u"nh", 1, u"ンh"},
      {u"k'", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString());
    int32_t len = -7;
    QString text = "unchanged";
    EXPECT_EQ(RomajiToKana(U(c.text), len, text), c.result);
    if (c.result == 1) {
      EXPECT_EQ(text, U(c.newText));
      EXPECT_EQ(len, text.size());
    } else {
      EXPECT_EQ(text, "unchanged");
      EXPECT_EQ(len, -7);
    }
  }
}

// A word ended: a lone "n" at its end is ン; letters before it, or none, leave
// the text as it is.
TEST_F(RomajiTest, ALoneNEndsAWordAsN) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"ケn", u"ケン"}, {u"n", u"ン"}, {u"ケN", u"ケン"}, {u"Main", u"Main"}, {u"ケ", u"ケ"}, {u"", u""},
  };
  for (const auto& [text, ended] : cases)
    EXPECT_EQ(romajiWordEnded(U(text)), U(ended)) << U(text).toStdString();
}

TEST_F(RomajiTest, TextsWithoutLetters) {
  int32_t len = -7;
  QString text = "unchanged";
  EXPECT_EQ(RomajiToKana("123", len, text), 0);
  EXPECT_EQ(text, "123");
  EXPECT_EQ(len, 3);

  len = -7;
  text = "unchanged";
  EXPECT_EQ(RomajiToKana("", len, text), 0);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(len, -7);
}

TEST_F(RomajiTest, WithoutTableNothingConverts) {
  TavimoBas.reset();
  int32_t len = 0;
  QString text;
  EXPECT_EQ(RomajiToKana("ka", len, text), 0);
  EXPECT_EQ(RomajiToKana("a", len, text), 0);
}

TEST_F(RomajiTest, TrailingKatakana) {
  struct Case {
    const char16_t* text;
    int fixedLen;
    const char16_t* head;
    const char16_t* tail;
  };
  const Case cases[] = {
      {u"東京トウキョウ", 0, u"東京", u"トウキョウ"},
      {u"東京トウキョウ", 4, u"東京トウ", u"キョウ"},
      {u"カー", 0, u"カー", u""},  // ー is not a katakana letter
      {u"トウキョウ", 0, u"", u"トウキョウ"},
      {u"霞ヶヵ", 0, u"霞", u"ヶヵ"},
      {u"ｶﾀｶﾅ", 0, u"ｶﾀｶﾅ", u""},
      {u"トウ", 9, u"トウ", u""},
      {u"", 0, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString() + " " + std::to_string(c.fixedLen));
    TavimoBas.FixedLen = static_cast<int16_t>(c.fixedLen);
    QString head = "x", tail = "x";
    int32_t headLen = -1, tailLen = -1;
    EXPECT_EQ(SplitTrailingKatakana(U(c.text), head, headLen, tail, tailLen), U(c.tail));
    EXPECT_EQ(head, U(c.head));
    EXPECT_EQ(tail, U(c.tail));
    EXPECT_EQ(headLen, head.size());
    EXPECT_EQ(tailLen, tail.size());

    TavimoBas.FixedLen = 0;
    QString head2, tail2;
    EXPECT_EQ(SplitTrailingKatakanaFrom(U(c.text), c.fixedLen, head2, tail2), U(c.tail));
    EXPECT_EQ(head2, U(c.head));
  }
}

}  // namespace
