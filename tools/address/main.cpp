// Builds the national address files of the address and postal-number look-ups:
//   JpnAdrDB4.sdb     the address file with its postal-number index
//   VAdrNameDB4.sdb   the city-reading file
//   TownHeadKana2.sdb the reading-to-kanji table of the first characters of towns
// from the public sources (AddressSources.h), and prints what it did.
//
//   make_address_data (--jpostal DIR --japan-post FILE | --japan-post-csv FILE)
//                     --area-codes FILE --kanjidic FILE --out DIR [--progress]
//
// --progress says on the standard error what the build is doing as it goes (the
// national files take minutes).
//
// --japan-post-csv takes Japan Post's own published address file (its UTF-8 or
// code page 932 form, .csv or .zip) in place of the two packages.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>

#include "controls/lookupdata/DataImage.h"
#include "tools/address/AddressFiles.h"
#include "tools/address/AddressSources.h"
#include "tools/address/TownKanji.h"
#include "tools/address/TownTyping.h"
#include "tools/kanjitable/KanaKanjiWriter.h"
#include "tools/kanjitable/KanjiReadings.h"
#include "tools/progress/Progress.h"

using namespace addressdata;

namespace {

// Gives part as a share of whole with one decimal, and "-" when whole is zero so an empty tally
// never divides by zero; for example percent(1, 3) gives "33.3%" and percent(0, 0) gives "-".
QString percent(int part, int whole) {
  return whole ? QString::number(100.0 * part / whole, 'f', 1) + u'%' : QStringLiteral("-");
}

// "name version" of the npm package a source path lies in, or the path itself.
QString packageOf(const QString& path) {
  // A directory path is searched from itself and a file path from the directory holding it, so
  // both a package directory and a file inside one can name their package.
  QDir dir(QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath());
  // Three directories are tried: the start and the two above it, so a source up to two levels
  // below its package.json is still credited to that package.
  for (int up = 0; up < 3; ++up, dir.cdUp()) {
    QFile f(dir.filePath(u"package.json"_qs));
    // A package.json that cannot be opened is passed over and the search climbs on.
    if (!f.open(QIODevice::ReadOnly)) continue;
    // The first package.json that opens ends the search, whether or not it holds a name and a
    // version; missing fields give empty strings on either side of the space.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    return o.value(u"name"_qs).toString() + u' ' + o.value(u"version"_qs).toString();
  }
  // When no package.json lies within reach, the path as given stands in the data line.
  return path;
}

// Prints the reason after the tool's name on the standard error and returns 1, so each caller
// writes `return fail(...)` to end main with a failing status.
int fail(const QString& why) {
  fprintf(stderr, "make_address_data: %s\n", qPrintable(why));
  return 1;
}

}  // namespace

// The steps run in a fixed order: read the sources, merge them into one model, lay out the two
// address files in memory, learn the town kanji table, measure it against the table of earlier
// builds, write all three files, type every town into the files just written, and print the
// report.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString jpostalDir, japanPostFile, japanPostCsv, areaCodesFile, kanjidicFile, outDir;
  QStringList args = app.arguments();
  // Every --progress is removed before the options are paired, so the flag may stand anywhere
  // without shifting the keys off their values; the count removed turns the progress messages on.
  builders::Progress progress(args.removeAll(u"--progress"_qs) > 0, "make_address_data");
  // Options are read as key and value pairs from the first argument on; a last argument with no
  // value after it is dropped without complaint, and a repeated key keeps its last value.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    const QString& key = args[i];
    const QString& value = args[i + 1];
    // Any key not listed below ends the run at once with its name, before any source is read.
    if (key == u"--jpostal"_qs)
      jpostalDir = value;
    else if (key == u"--japan-post"_qs)
      japanPostFile = value;
    else if (key == u"--japan-post-csv"_qs)
      japanPostCsv = value;
    else if (key == u"--area-codes"_qs)
      areaCodesFile = value;
    else if (key == u"--kanjidic"_qs)
      kanjidicFile = value;
    else if (key == u"--out"_qs)
      outDir = value;
    else
      return fail(QStringLiteral("unknown option %1").arg(key));
  }
  // Either the Japan Post CSV alone or both the postal-list directory and Japan Post's file must
  // be given, along with the area codes, kanjidic and output directory; when the CSV is given, the
  // two package options are accepted but never read.
  if ((japanPostCsv.isEmpty() && (jpostalDir.isEmpty() || japanPostFile.isEmpty())) ||
      areaCodesFile.isEmpty() || kanjidicFile.isEmpty() || outDir.isEmpty())
    return fail(
        QStringLiteral("usage: make_address_data (--jpostal DIR --japan-post FILE | --japan-post-csv FILE) "
                       "--area-codes FILE --kanjidic FILE --out DIR"));

  // Both source forms fill these two row lists, so the merge below never needs to know which form
  // was read.
  std::vector<JpostalRow> jpostal;
  std::vector<JapanPostRow> japanPost;
  std::vector<AreaCodeRow> areaCodes;
  QHash<QChar, QStringList> kanjiReadings;
  // One count of unreadable rows across all sources, handed to the report before the model is
  // built.
  int skipped = 0;
  QString error;
  // Which month of Japan Post's data the files hold, as far as the sources say.
  QString dataLine;
  progress.stage(QStringLiteral("reading the sources: %1")
                     .arg(japanPostCsv.isEmpty() ? jpostalDir + u", "_qs + japanPostFile : japanPostCsv));
  // The CSV, when given, wins over the two packages: this one file fills both the town rows with
  // readings and Japan Post's rows.
  if (!japanPostCsv.isEmpty()) {
    JapanPostFile file;
    if (!loadJapanPostCsv(japanPostCsv, jpostal, japanPost, file, skipped, error)) return fail(error);
    // The CSV names its own date, its form and how many of its continued rows were joined, so the
    // data line can say which month the files hold.
    dataLine = QStringLiteral(
                   "Japan Post's own address file %1 (%2 form), dated %3: %4 lines, %5 continued rows joined")
                   .arg(japanPostCsv, file.form, file.dated)
                   .arg(file.lines)
                   .arg(file.joined);
  } else {
    QString version;
    // The second load runs only if the first succeeds; both add to the same skipped count and
    // report through the same error, so the message printed is that of the load that failed.
    if (!loadJpostal(jpostalDir, jpostal, skipped, error, &version) ||
        !loadJapanPost(japanPostFile, japanPost, skipped, error))
      return fail(error);
    // The package sources name no date, so the data line names each package by the name and
    // version its package.json gives.
    dataLine = QStringLiteral(
                   "Japan Post's data of %1 (its data version \"%2\"), merged with Japan Post's rows of %3 "
                   "(the package names no date)")
                   .arg(packageOf(jpostalDir), version, packageOf(japanPostFile));
  }
  // The area codes and the kanji readings are loaded only after the address rows; a failure in
  // either stops the run before any model is built.
  if (!loadAreaCodes(areaCodesFile, areaCodes, error) ||
      !kanjitable::loadKanjiReadings(kanjidicFile, kanjiReadings, error))
    return fail(error);

  progress.stage(QStringLiteral("merging the sources into towns (%1 town rows with readings and %2 rows of "
                                "Japan Post's read)")
                     .arg(jpostal.size())
                     .arg(japanPost.size()));
  BuildReport report;
  // Set before buildModel so the report carries the skipped rows together with what the merge
  // itself counts.
  report.sourceRowsSkipped = skipped;
  const AddressModel model = buildModel(jpostal, japanPost, areaCodes, report);
  progress.stage(QStringLiteral("laying out the address file and the city-reading file (%1 town rows merged)")
                     .arg(report.mergedRows));
  FilesReport files;
  // Both files are laid out in memory first and only written after the kanji table is ready, so a
  // failure in the learning or the measuring leaves the output directory untouched; both calls add
  // their counts to the same FilesReport.
  const QByteArray address = addressFileBytes(model, files);
  const QByteArray cities = cityReadingFileBytes(model, files);

  progress.stage(
      QStringLiteral("learning the kanji of town names from their readings (%1 town records laid out)")
          .arg(files.townRecords));
  TownKanjiReport kanjiReport;
  // The pairs are learnt from the model's names and readings with the kanjidic readings as a
  // guide.
  const std::vector<KanjiPair> pairs = learnTownKanji(model, kanjiReadings, kanjiReport);
  // Every pair, as far as the format's 16-bit counts reach; the most frequent
  // come first.
  kanjitable::KanaKanjiWriter writer;
  for (const KanjiPair& p : pairs) writer.add(p.reading, QString(p.kanji));
  // How the reading search finds the towns with this table, and with the table
  // of earlier builds: the kanji among the first three characters, cut to the
  // 101 head kana, 1201 second kana and 5001 readings of the bounds before.
  const QByteArray townKanji = writer.bytes();
  progress.stage(QStringLiteral("measuring the reading search with the table learnt and with the table of "
                                "earlier builds (%1 reading-kanji pairs learnt)")
                     .arg(kanjiReport.pairs));
  // The search is measured on the table read back from its own bytes, so the figures describe the
  // file that is written, with the limits the writer applied.
  const TownsFound found =
      townsFoundByReading(model, lookupdata::KanaKanjiTable::read(lookupdata::DataImage(townKanji)));
  TownKanjiReport earlierReport;
  // The earlier table is rebuilt only for comparison: first kanji alone, with the smaller limits
  // of earlier builds, and its bytes are never written.
  kanjitable::KanaKanjiWriter earlier(lookupdata::KanaKanjiLimits{101, 1201, 5001});
  for (const KanjiPair& p :
       learnTownKanji(model, kanjiReadings, earlierReport, TownKanjiLearning::FirstKanji))
    earlier.add(p.reading, QString(p.kanji));
  const TownsFound foundBefore =
      townsFoundByReading(model, lookupdata::KanaKanjiTable::read(lookupdata::DataImage(earlier.bytes())));

  progress.stage(QStringLiteral("writing the files into %1").arg(outDir));
  // The result of mkpath is not checked; a directory that cannot be made shows up as the first
  // writeFile's error.
  QDir().mkpath(outDir);
  const QDir out(outDir);
  // The writes stop at the first failure, and any file written before it stays in the directory.
  if (!writeFile(out.filePath("JpnAdrDB4.sdb"), address, error) ||
      !writeFile(out.filePath("VAdrNameDB4.sdb"), cities, error) ||
      !writeFile(out.filePath("TownHeadKana2.sdb"), townKanji, error))
    return fail(error);

  // The control's town lists over every town, typed as a user types it, on the
  // files just written.
  progress.stage(u"typing every town kana by kana into the control's town lists, to measure them"_qs);
  // The typing runs on the files read back from disk, so it has to follow the writes above; the
  // kanji table is read again from the same bytes that were written.
  const TypingReport typing =
      typeEveryTown(model, lookupdata::AddressDataFile(out.filePath("JpnAdrDB4.sdb")),
                    lookupdata::CityReadingFile(out.filePath("VAdrNameDB4.sdb")),
                    std::make_shared<const lookupdata::KanaKanjiTable>(
                        lookupdata::KanaKanjiTable::read(lookupdata::DataImage(townKanji))),
                    &progress);
  progress.stage(u"done; writing the report"_qs);

  QTextStream o(stdout);
  // The writer's own counts of filed heads, second kana, readings and refusals, used in the
  // TownHeadKana2 line.
  const auto& k = writer.report();
  o << "make_address_data: data: " << dataLine << "\n"
    << "  rows in: " << report.jpostalRows << " town rows (postal list with readings), "
    << report.japanPostRows << " rows (Japan Post), " << report.sourceRowsSkipped << " unreadable\n"
    << "  merged town rows: " << report.mergedRows << " (" << report.fromJpostalOnly
    << " only in the first list, " << report.fromJapanPostOnly << " only in Japan Post's), "
    << report.notListedRows << " \"not listed below\" rows kept as the city with an empty town, "
    << report.repeatedRows << " rows left out that repeat a row of their number (the same town)\n"
    << "  Japan Post's notes in town names, left out of the addresses the look-ups write (the pick lists "
       "show them in parentheses; a note in place of a name is a record of the city with no town): "
    << report.notListedRows << " \"以下に掲載がない場合\" (kept as an empty town)";
  // One count for each note kind, taken in the order of the kind numbers, each printed with its
  // kind's name.
  for (int kind = 0; kind < kNoteKinds; ++kind)
    o << ", " << report.notes[size_t(kind)] << " " << noteKindName(NoteKind(kind));
  o << "\n"
    << "  Japan Post's ranges and lists written in place of a town's name, left out of the addresses the "
       "look-ups write (the pick lists show them whole; an address writes the place their items share, "
       "such as 種市 or 湯本, or nothing): "
    << report.townRanges << " ranges (\"種市第８地割～第１４地割\"), " << report.townLists
    << " lists (\"湯本２９地割、湯本３０地割\", \"井道、奥井道、内井道\")\n"
    << "  JpnAdrDB4.sdb: " << address.size() << " bytes: " << files.prefectures << " prefectures, "
    << files.cities << " cities, " << files.countyTowns << " county towns and villages, " << files.wards
    << " wards of " << files.designatedCities << " designated cities; " << files.townRecords
    << " town records (" << report.buildings << " buildings with " << report.floors << " floor records), "
    << files.townGroups << " town groups; " << files.postalNumbers << " postal numbers under "
    << files.postHeads << " heads, " << files.postEntries << " index entries\n"
    << "  VAdrNameDB4.sdb: " << cities.size() << " bytes: " << files.cityRecords << " city records, "
    << files.kanaKeys << " leading-kana keys, " << files.kanjiKeys << " leading-kanji keys, " << files.wards
    << " wards\n"
    << "  TownHeadKana2.sdb: " << kanjiReport.alignedTowns << " of " << kanjiReport.towns
    << " towns aligned, " << kanjiReport.pairs << " reading-kanji pairs learnt; filed " << k.heads
    << " heads, " << k.seconds << " second kana, " << k.readings << " readings; " << k.refusedTotal()
    << " refused (" << k.refused[int(kanjitable::Refusal::TableFull)] << " rarest beyond the table limits)\n"
    << "  towns found by the reading search (method 4), of " << found.towns
    << " with readings of up to 8 kana: by their whole reading " << found.byWholeReading << " ("
    << percent(found.byWholeReading, found.towns) << "), at some prefix of it " << found.atSomePrefix << " ("
    << percent(found.atSomePrefix, found.towns) << "); with the table of earlier builds (first kanji only, "
    << "101/1201/5001 rows): " << foundBefore.byWholeReading << " ("
    << percent(foundBefore.byWholeReading, foundBefore.towns) << ") and " << foundBefore.atSomePrefix << " ("
    << percent(foundBefore.atSomePrefix, foundBefore.towns) << ")\n"
    << "  town readings kept after their records: " << files.readingsKept << " in full-width kana, "
    << files.readingsHalfWidth
    << " in half-width kana (the room was short); records with no room for theirs: " << files.readingsNotKept
    << " (found by the kanji of their names, never taken without a pick)\n";
  // One search's figures: this build's rules, and those of earlier builds.
  const auto tallyLines = [&o](const char* how, const TypingTally& t, const TypingTally& b) {
    // t holds this build's rules and b those of earlier builds; each share is taken over its own
    // tally's towns, and the kept shares over the towns whose reading the file keeps.
    o << "  towns typed kana by kana, " << how << ", of " << t.towns << " towns (" << t.townsKept
      << " whose reading the file keeps), each as a user says it: the numbers its reading writes in digits "
         "in words, every way they are said, its Latin letters by their names, and as it is written, a "
         "reading with ・ with and without them; each text typed that ends in a katakana or ー, or in a "
         "digit, ・ or letter typed after one, or that is digits alone, is searched (a text that ends "
         "otherwise is read as written names):\n"
      << "    offered (listed, or taken without a pick) at the whole reading: " << t.atWhole << " ("
      << percent(t.atWhole, t.towns) << "; of the towns whose reading the file keeps " << t.atWholeKept
      << ", " << percent(t.atWholeKept, t.townsKept) << "); with the rules of earlier builds " << b.atWhole
      << " (" << percent(b.atWhole, b.towns) << ")\n"
      << "    offered at every text typed on the way: " << t.atEvery << " (" << percent(t.atEvery, t.towns)
      << "; of the towns whose reading the file keeps " << t.atEveryKept << ", "
      << percent(t.atEveryKept, t.townsKept) << "); with the rules of earlier builds " << b.atEvery << " ("
      << percent(b.atEvery, b.towns) << ")\n";
    // This line is printed only when either parser misses some written city, so a full run leaves
    // it out.
    if (t.headNotFound || b.headNotFound)
      o << "    towns whose written city or ward the address parser does not reach: " << t.headNotFound
        << "; with the parser of earlier builds " << b.headNotFound << "\n";
    // The contradicting lists and rows are compared against the list counts of the same rule set,
    // this build's against this build's and earlier against earlier.
    o << "    lists of the " << t.lists << " distinct texts typed that show a town whose reading the text "
      << "contradicts: " << t.listsContradicting << " (" << t.rowsContradicting
      << " such rows); with the rules of "
      << "earlier builds " << b.listsContradicting << " of " << b.lists << " (" << b.rowsContradicting
      << " rows)\n"
      << "    towns taken without a pick on the way: " << t.taken << ", " << t.wrong
      << " of them another town; with the rules of earlier builds " << b.taken << ", " << b.wrong << "\n";
    // The towns typed otherwise than their readings are written, apart.
    const auto kindLine = [&o](const char* kind, const KindTally& k, const KindTally& kb) {
      // For each kind the earlier figures are given without a town count, since both rule sets
      // type the same towns.
      o << "    towns whose reading " << kind << ": " << k.towns << ", offered at the whole reading "
        << k.atWhole << ", at every text typed " << k.atEvery << ", another town taken for " << k.wrong
        << "; with the rules of earlier builds " << kb.atWhole << ", " << kb.atEvery << ", " << kb.wrong
        << "\n";
    };
    // The four kinds are printed in the same order as the tally fields, so a reader can match each
    // line to its field.
    kindLine("writes numbers in digits (typed in words)", t.spoken, b.spoken);
    kindLine("holds ー", t.longVowel, b.longVowel);
    kindLine("holds ・ (typed with and without it)", t.dotted, b.dotted);
    kindLine("holds Latin letters (said by their names, and typed as letters)", t.lettered, b.lettered);
    o << "    texts typed that end in ー: " << t.longVowelTexts << ", lists of them that contradict the text "
      << t.longVowelContradicting << "\n";
    // This build's examples are printed first, then those of earlier builds, each group under its
    // own label.
    for (const QString& e : t.lostExamples) o << "      not offered: " << e << "\n";
    for (const QString& e : t.contradictingExamples) o << "      contradicting: " << e << "\n";
    for (const QString& e : t.wrongExamples) o << "      wrong take: " << e << "\n";
    for (const QString& e : b.lostExamples)
      o << "      not offered by the rules of earlier builds: " << e << "\n";
    for (const QString& e : b.contradictingExamples)
      o << "      contradicting by the rules of earlier builds: " << e << "\n";
    for (const QString& e : b.wrongExamples)
      o << "      wrong take by the rules of earlier builds: " << e << "\n";
  };
  // The same report is printed twice: once for the prefecture-wide search and once for the search
  // after the written city or ward.
  tallyLines("method 4 (the towns of the prefecture)", typing.prefTowns, typing.prefTownsBefore);
  tallyLines(
      "after the name of their city or ward as the directory writes it (a county town with its county)",
      typing.cityTowns, typing.cityTownsBefore);
  // Both shares are taken over the same count of county towns, so the two rule sets compare
  // directly.
  o << "  towns of county towns and villages typed after their written county and town: "
    << typing.countyTowns << ", offered at every text typed " << typing.countyTownsAtEvery << " ("
    << percent(typing.countyTownsAtEvery, typing.countyTowns)
    << "); with the parser and rules of earlier builds " << typing.countyTownsAtEveryBefore << " ("
    << percent(typing.countyTownsAtEveryBefore, typing.countyTowns) << ")\n";
  // The kana-first counts come from the reading search measured above, not from the typing, and
  // they sit beside the same figure for the table of earlier builds.
  o << "  towns whose names begin with kana: " << found.kanaFirst << ", never found "
    << found.kanaFirstNeverFound << " (with the table of earlier builds " << foundBefore.kanaFirstNeverFound
    << ")\n"
    << "  area codes: " << report.townsWithZoneCode << " towns take a zone's code, "
    << report.municipalitiesWithoutCode << " municipalities have none (empty prefix)\n"
    << "  characters without a code page 932 form, written as 〓: " << report.substitutedCharacters
    << "; town names cut to fit their record: " << report.namesCut
    << ", notes of town names cut to leave room for the town's reading: " << report.namesCutForReadings
    << "; values refused by their slots: " << files.valuesRefused << "\n"
    << "  source rows not placed: " << report.unplaced.size() << "\n";
  // Each source row that was not placed is printed in full, one to a line, so a maintainer can
  // find it in the sources.
  for (const QString& row : report.unplaced) o << "    " << row << "\n";
  // The run counts as a success once the report is printed; unplaced rows and refused values are
  // reported, but they do not make the run fail.
  return 0;
}
