import"./chunk-6jf1natv.js";

// generated/names.json
var firstNames = { male: [{ kanji: "大翔", hiragana: "はると", katakana: "ハルト", romaji: "Haruto" }, { kanji: "陽翔", hiragana: "はると", katakana: "ハルト", romaji: "Haruto" }, { kanji: "颯太", hiragana: "りょうた", katakana: "リョウタ", romaji: "Ryouta" }], female: [{ kanji: "陽菜", hiragana: "ひな", katakana: "ヒナ", romaji: "Hina" }, { kanji: "陽向", hiragana: "ようこ", katakana: "ヨウコ", romaji: "Youko" }] };
var lastNames = [{ kanji: "佐藤", hiragana: "さとう", katakana: "サトウ", romaji: "Satou" }, { kanji: "山田", hiragana: "やまだ", katakana: "ヤマダ", romaji: "Yamada" }];
var names_default = {
  firstNames,
  lastNames
};
export {
  lastNames,
  firstNames,
  names_default as default
};
