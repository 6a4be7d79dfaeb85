// Builds the single-kanji dictionary from KANJIDIC2 and Unihan (see
// OneKanjiDictBuilder.h) and prints its report.
//
//   make_onekanjidict --kanjidic FILE --unihan FILE [--unihan FILE]...
//                     [--enamdict FILE] [--pins FILE] --out FILE.sdb [--report FILE] [--progress]
// --progress says on the standard error what the build is doing as it goes.
//
// Sources may be plain, gzip (.gz) or bzip2 (.bz2) files. With --pins, every
// source must have the SHA-256 digest that the pins file records for its path
// ("path sha256 package version" a line). A source that is missing or differs
// from its pin leaves the dictionary unbuilt: one line says so and the program
// ends successfully, so that the rest of the build goes on. Only enamdict may be
// missing: the report says so and the dictionary is built without its names.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "tools/kanjidict/OneKanjiDictBuilder.h"
#include "tools/names/NameSources.h"
#include "tools/progress/Progress.h"

namespace {

// The pins: path -> sha256.
QHash<QString, QString> readPins(const QString& path) {
  QHash<QString, QString> pins;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return pins;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
    if (f.size() >= 2) pins.insert(f[0], f[1].toLower());
  }
  return pins;
}

int unbuilt(const QString& why, const QString& reportPath) {
  const QString line =
      QStringLiteral(
          "make_onekanjidict: %1; OneKanjiFrigana.sdb is not built (the single-kanji picker finds nothing)")
          .arg(why);
  std::printf("%s\n", qPrintable(line));
  if (!reportPath.isEmpty()) {
    QSaveFile r(reportPath);
    if (r.open(QIODevice::WriteOnly)) {
      r.write(line.toUtf8() + '\n');
      r.commit();
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString kanjidicPath, enamdictPath, outPath, pinsPath, reportPath;
  QStringList unihanPaths;
  QStringList args = app.arguments();
  builders::Progress progress(args.removeAll(QStringLiteral("--progress")) > 0, "make_onekanjidict");
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--kanjidic")
      kanjidicPath = args[i + 1];
    else if (args[i] == "--unihan")
      unihanPaths << args[i + 1];
    else if (args[i] == "--enamdict")
      enamdictPath = args[i + 1];
    else if (args[i] == "--pins")
      pinsPath = args[i + 1];
    else if (args[i] == "--out")
      outPath = args[i + 1];
    else if (args[i] == "--report")
      reportPath = args[i + 1];
  }
  if (kanjidicPath.isEmpty() || outPath.isEmpty()) {
    std::fprintf(stderr,
                 "usage: make_onekanjidict --kanjidic FILE --unihan FILE... [--enamdict FILE] [--pins FILE] "
                 "--out FILE "
                 "[--report FILE]\n");
    return 2;
  }
  const QHash<QString, QString> pins = pinsPath.isEmpty() ? QHash<QString, QString>() : readPins(pinsPath);

  auto load = [&](const QString& path, QByteArray& text, QString& why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      why = QStringLiteral("source %1 is missing").arg(path);
      return false;
    }
    const QByteArray raw = f.readAll();
    if (!pinsPath.isEmpty()) {
      const QString digest =
          QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex());
      if (pins.value(path) != digest) {
        why = pins.contains(path) ? QStringLiteral("source %1 differs from its pinned digest").arg(path)
                                  : QStringLiteral("source %1 has no pinned digest").arg(path);
        return false;
      }
    }
    const bool ok = kanjidict::unpackSource(path, raw, text);
    if (!ok) why = QStringLiteral("source %1 cannot be unpacked").arg(path);
    return ok;
  };

  QString why;
  QByteArray xml;
  progress.stage(QStringLiteral("reading KANJIDIC2 %1").arg(kanjidicPath));
  if (!load(kanjidicPath, xml, why)) return unbuilt(why, reportPath);
  QString xmlError;
  const auto kanjidic = kanjidict::parseKanjidic(xml, &xmlError);
  if (!xmlError.isEmpty())
    return unbuilt(QStringLiteral("%1 does not read as KANJIDIC2 (%2)").arg(kanjidicPath, xmlError),
                   reportPath);
  kanjidict::UnihanData unihan;
  for (const QString& p : unihanPaths) {
    progress.stage(QStringLiteral("reading Unihan %1").arg(p));
    QByteArray text;
    if (!load(p, text, why)) return unbuilt(why, reportPath);
    kanjidict::parseUnihan(text, unihan);
  }

  QList<std::pair<QString, QString>> givenNames;
  QString enamdictLine;
  if (enamdictPath.isEmpty()) {
    enamdictLine = QStringLiteral("enamdict not given; given names of one kanji are left out");
  } else {
    progress.stage(QStringLiteral("reading enamdict's given names %1").arg(enamdictPath));
    QByteArray unused;
    QString enamdictWhy;
    if (load(enamdictPath, unused, enamdictWhy)) {
      for (const namedict::EnamdictName& n : namedict::readEnamdict(enamdictPath, nullptr, &enamdictWhy))
        if (n.kinds & namedict::EnamdictName::Given) givenNames.append({n.spelling, n.reading});
    }
    if (!enamdictWhy.isEmpty())
      enamdictLine =
          QStringLiteral("enamdict unavailable (%1); given names of one kanji are left out").arg(enamdictWhy);
  }

  progress.stage(QStringLiteral("building and checking the single-kanji file"));
  kanjidict::BuildReport report;
  const QByteArray file = kanjidict::buildOneKanjiDictionary(kanjidic, unihan, givenNames, report);
  QDir().mkpath(QFileInfo(outPath).absolutePath());
  QSaveFile out(outPath);
  if (!out.open(QIODevice::WriteOnly) || out.write(file) < 0 || !out.commit())
    return unbuilt(QStringLiteral("%1 cannot be written (%2)").arg(outPath, out.errorString()), reportPath);

  progress.stage(QStringLiteral("written %1; writing the report").arg(outPath));
  QStringList lines = report.lines();
  if (!enamdictLine.isEmpty()) lines.prepend(enamdictLine);
  lines.prepend(QStringLiteral("OneKanjiFrigana.sdb: %1 bytes").arg(file.size()));
  for (const QString& l : lines) std::printf("%s\n", qPrintable(l));
  if (!reportPath.isEmpty()) {
    QSaveFile r(reportPath);
    if (r.open(QIODevice::WriteOnly)) {
      r.write(lines.join(u'\n').toUtf8() + '\n');
      r.commit();
    }
  }
  return 0;
}
