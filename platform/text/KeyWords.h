// The words an on-screen keyboard sends beside the texts it types (the
// keyboard output protocol): the five command words of its function buttons
// and the label its space key sends for a space. The keyboards send them and
// every box they type into reads them here, in this one place.
#pragma once

#include <QString>

namespace keywords {

// What a command word asks of the box the keyboard types into.
enum class Command {
  none,       // no command word: a text to type
  backSpace,  // "BS": the character before the caret goes
  deleteChr,  // "Del": the character behind the caret goes
  clear,      // "Clear": the box is emptied
  redo,       // "Fwd": 前へ
  undo,       // "Return": 戻す
};

// The word a keyboard sends for a command; empty for none.
inline QString word(Command command) {
  switch (command) {
    case Command::backSpace: return QStringLiteral("BS");
    case Command::deleteChr: return QStringLiteral("Del");
    case Command::clear: return QStringLiteral("Clear");
    case Command::redo: return QStringLiteral("Fwd");
    case Command::undo: return QStringLiteral("Return");
    case Command::none: break;
  }
  return {};
}

// The command a key text names (compared exactly), or none for a text to type.
inline Command commandOf(const QString& keyChr) {
  for (Command c : {Command::backSpace, Command::deleteChr, Command::clear, Command::redo, Command::undo})
    if (keyChr == word(c)) return c;
  return Command::none;
}

// The label the space key of the kana keys and of the number pad sends.
inline QString spaceWord() { return QStringLiteral("ｽﾍﾟｰｽ"); }

// What a key text types into a box: the space key's label is a space, the
// ideographic one U+3000 where the box parts a name's family and given halves
// with it, one half-width space elsewhere; any other text as it is.
inline QString typedText(const QString& keyChr, bool ideographicSpace) {
  if (keyChr != spaceWord()) return keyChr;
  return ideographicSpace ? QStringLiteral("\u3000") : QStringLiteral(" ");
}

}  // namespace keywords
