/*
 * Parses the manual index file line by line into ManualIndex's parallel arrays, and checks picture
 * names taken from it. Each line is split into TavimoBas.StrItems. A records append entries, B
 * records fill in the picture fields of the latest entry, and C records append text lines.
 * ItemFirstLine ties each entry to its lines.
 */
#include "core/ManualIndex.h"

#include <QFile>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "platform/automation/Variant.h"
#include "platform/text/Cp932.h"

namespace {

double numberIn(const QString& field) { return value::numberAtStart(field); }

int16_t int16In(const QString& field) { return Variant(numberIn(field)).toInt16(); }

}  // namespace

// Resets the whole index first, so an unreadable file leaves it empty.
void ManualIndex::load(const QString& path) {
  *this = ManualIndex();
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    bool full = false;  // an entry was not kept: what follows belongs to no kept entry
    while (!file.atEnd()) {
      QByteArray bytes = file.readLine();
      while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
      // The fields land in the shared TavimoBas.StrItems; f below refers to them until the next
      // split.
      SplitQuotedFields(cp932::decode(bytes), QStringLiteral(","));
      const auto& f = TavimoBas.StrItems;
      if (f[0] == u"A") {
        if (ItemCount >= kMaxItems) {
          full = true;
          continue;
        }
        ItemKind[ItemCount] = int16In(f[1]);
        ItemTitle[ItemCount] = f[2];
        ItemFirstLine[ItemCount] = LineCount;
        ++ItemCount;
      } else if (f[0] == u"B") {
        // A B line before any entry is ignored; a later B line for the same entry overwrites the
        // earlier one.
        if (ItemCount == 0 || full) continue;
        const int k = ItemCount - 1;
        ItemPicture[k] = f[1];
        ItemHeight[k] = numberIn(f[2]);
        ItemWidth[k] = numberIn(f[3]);
        ItemScroll[k] = float(numberIn(f[4]));
      } else if (f[0] == u"C") {
        if (full || LineCount >= kMaxLines) continue;
        LineGap[LineCount] = int16In(f[1]);
        LineText[LineCount] = f[2];
        ++LineCount;
      }
    }
  }
  // Closes the last entry: entries with 3 and 2 lines give ItemFirstLine 0, 3, 5.
  ItemFirstLine[ItemCount] = LineCount;
}

bool isSafePictureName(const QString& name) {
  if (name.isEmpty()) return false;
  if (name.startsWith(u'\\') || name.startsWith(u'/')) return false;
  if (name.contains(u':')) return false;
  // Both separators split the name, so "a\..\b" yields a "..\" part and is refused.
  const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
  for (const QString& p : parts)
    if (p == u"..") return false;
  return true;
}
