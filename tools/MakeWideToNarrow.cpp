// Writes the wide-to-narrow table ProgDB/WidetoNarrow.sdb: code page 932 text,
// CR LF lines, one row a line. Row 0 names the fields; rows 15-99 are the
// full-width katakana of codes 0x8340-0x8394 in code order, each as
//   full-width letter, half-width code (decimal), half-width form, full-width code (hex), flag
// where the flag is 1 when a voiced mark ﾞ follows the half-width letter and 2 for
// a semi-voiced mark ﾟ. A letter without a half-width form (ヮ, ヰ, ヱ) maps to its
// own code, so it stays as it is; the unused code 0x837F has code 0.
//
// Usage: make_widetonarrow <output file>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "core/TextRoutines.h"
#include "platform/text/Cp932.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: make_widetonarrow <output file>\n");
    return 2;
  }
  QStringList rows;
  rows << QStringLiteral(u"全角,半角コード,半角,全角コード,濁点");
  while (rows.size() < 15) rows << QStringLiteral(",0,,,0");
  for (int wide = 0x8340; wide <= 0x8394; ++wide) {
    const QString letter = cp932::chr(wide);
    const QString hex = QString::number(wide, 16).toUpper();
    int code = 0, flag = 0;
    if (letter.isEmpty()) {
      rows << QStringLiteral(",0,,%1,0").arg(hex);
    } else if (standardNarrowForm(letter.front(), code, flag)) {
      QString half = cp932::chr(code) + (flag == 1   ? QStringLiteral(u"ﾞ")
                                         : flag == 2 ? QStringLiteral(u"ﾟ")
                                                     : QString());
      rows << QStringLiteral("%1,%2,%3,%4,%5").arg(letter).arg(code).arg(half, hex).arg(flag);
    } else {
      rows << QStringLiteral("%1,%2,%1,%3,0").arg(letter).arg(wide).arg(hex);
    }
  }
  QFile out(args[1]);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  out.write(cp932::encode(rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return out.error() == QFile::NoError ? 0 : 1;
}
