/*
 * Reads the public address sources into flat row lists: Japan Post's monthly CSV (plain or zipped,
 * UTF-8 or code page 932), the postal list's json callback files, the module of base64 raw-deflate
 * CSV chunks or a plain CSV of the same lines, and the tab-separated area codes. Zipped members
 * are found by walking the zip's central directory by hand and inflated with zlib. Each loader
 * appends to the caller's vectors and counts the rows it cannot read in `skipped`. A source that
 * cannot be opened sets `error`, and the loaders test `error` rather than an empty result.
 */
#include "tools/address/AddressSources.h"

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTextStream>

#include "platform/text/Cp932.h"

namespace addressdata {

namespace {

// An unreadable file sets `error` and returns empty bytes; an empty file returns empty bytes with
// `error` untouched.
QByteArray readAll(const QString& path, QString& error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(path);
    return {};
  }
  return f.readAll();
}

// Raw deflate (no zlib header) to bytes; empty on a damaged stream.
QByteArray inflateRaw(const QByteArray& in) {
  z_stream z{};
  // Window bits of -15 select raw deflate (no zlib header or checksum) with a 32 KiB window.
  if (inflateInit2(&z, -15) != Z_OK) return {};
  QByteArray out;
  char buffer[1 << 16];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
  z.avail_in = uInt(in.size());
  int rc = Z_OK;
  // Each pass drains up to 64 KiB of output; the loop ends on Z_STREAM_END or on any error, and a
  // stream that ends early yields an empty result rather than a partial one.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, int(sizeof buffer - z.avail_out));
  }
  inflateEnd(&z);
  return rc == Z_STREAM_END ? out : QByteArray();
}

void addJapanPostLines(const QString& csv, std::vector<JapanPostRow>& rows, int& skipped) {
  for (QStringView line : QStringView(csv).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    // Only "k," rows are kept; column 1 must be the seven-digit postal number and column 3 the
    // five-digit municipality code.
    if (line.isEmpty() || !line.startsWith(u"k,")) continue;  // office rows start with "j,"
    const auto c = line.split(u',');
    if (c.size() < 10 || c[1].size() != 7 || c[3].size() != 5) {
      ++skipped;
      continue;
    }
    // Columns map to JapanPostRow in its field order: number 1, code 3, prefecture 4, city 6, town
    // 8, city reading 7, town reading 9; column 5 (prefecture kana) is dropped.
    rows.push_back({c[1].toString(), c[3].toString(), c[4].toString(), c[6].toString(), c[8].toString(),
                    c[7].toString(), c[9].toString()});
  }
}

// The fields of one line of Japan Post's CSV: comma-separated, a field in double
// quotes may hold commas and doubled quotes.
QStringList csvFields(QStringView line) {
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      // Inside quotes a doubled quote is one literal quote: "a""b" gives a"b, and a lone quote
      // closes the field.
      if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      fields << field;
      field.clear();
    } else {
      field += c;
    }
  }
  // The last field is added after the loop, so an empty line gives one empty field and a trailing
  // comma gives a trailing empty field.
  fields << field;
  return fields;
}

quint16 le16(const QByteArray& b, qsizetype at) {
  return quint16(quint8(b[at])) | quint16(quint8(b[at + 1])) << 8;
}
quint32 le32(const QByteArray& b, qsizetype at) {
  return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

// The first .csv member of a zip archive and its date ("YYYY-MM-DD"); empty when
// the archive cannot be read.
QByteArray csvInZip(const QByteArray& zip, QString& dated) {
  // The end of the central directory: its signature within the last 64 KiB.
  qsizetype end = -1;
  // The end record is 22 bytes plus a comment of at most 65535 bytes, so the search runs back from
  // size-22 to size-22-65535 = size-65557.
  for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 65557; --i)
    if (le32(zip, i) == 0x06054b50) {
      end = i;
      break;
    }
  if (end < 0) return {};
  // Offset 10 of the end record holds the entry count and offset 16 the central directory's start.
  const quint16 entries = le16(zip, end + 10);
  qsizetype at = le32(zip, end + 16);
  // Each central header is 46 fixed bytes followed by its name, extra field and comment, which the
  // walk skips to reach the next header.
  for (quint16 e = 0; e < entries && at + 46 <= zip.size() && le32(zip, at) == 0x02014b50; ++e) {
    const quint16 method = le16(zip, at + 10), time = le16(zip, at + 12), date = le16(zip, at + 14);
    const quint32 packed = le32(zip, at + 20);
    const quint16 nameLength = le16(zip, at + 28), extra = le16(zip, at + 30), comment = le16(zip, at + 32);
    const qint64 local = le32(zip, at + 42);
    const QString name = QString::fromLatin1(zip.mid(at + 46, nameLength));
    at += 46 + nameLength + extra + comment;
    if (!name.endsWith(u".csv"_qs, Qt::CaseInsensitive)) continue;
    // The data begins after the local header's 30 bytes and its own name and extra lengths
    // (offsets 26 and 28), which can differ from the central header's.
    if (local + 30 > zip.size() || le32(zip, local) != 0x04034b50) return {};
    const qint64 data = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
    if (data + packed > zip.size()) return {};
    (void)time;
    // MS-DOS date: bits 9 to 15 count years from 1980, bits 5 to 8 hold the month, bits 0 to 4 the
    // day.
    dated = QStringLiteral("%1-%2-%3")
                .arg(1980 + (date >> 9))
                .arg((date >> 5) & 0xF, 2, 10, QChar(u'0'))
                .arg(date & 0x1F, 2, 10, QChar(u'0'));
    const QByteArray bytes = zip.mid(data, packed);
    // Only the first .csv member is used: it is returned stored (0) or deflated (8); any other
    // method gives empty without trying later members.
    if (method == 0) return bytes;
    if (method == 8) return inflateRaw(bytes);
    return {};
  }
  return {};
}

}  // namespace

bool loadJapanPostCsv(const QString& path, std::vector<JpostalRow>& listed, std::vector<JapanPostRow>& rows,
                      JapanPostFile& file, int& skipped, QString& error) {
  QByteArray bytes = readAll(path, error);
  if (!error.isEmpty()) return false;
  // The file's own date is the fallback; csvInZip overwrites it with the member's date when the
  // file is a zip.
  file.dated = QFileInfo(path).lastModified().toString(u"yyyy-MM-dd"_qs);
  // "PK\x03\x04" is the zip local-header signature.
  if (bytes.startsWith("PK\x03\x04")) {
    bytes = csvInZip(bytes, file.dated);
    if (bytes.isEmpty()) {
      error = QStringLiteral("%1 holds no readable .csv member").arg(path);
      return false;
    }
  }
  // The UTF-8 form reads as UTF-8 throughout; the other is code page 932.
  QStringDecoder utf8(QStringDecoder::Utf8);
  // Any invalid UTF-8 sequence anywhere in the file switches the whole text to a code page 932
  // decode.
  QString text = utf8.decode(bytes);
  file.form = u"UTF-8"_qs;
  if (utf8.hasError()) {
    text = cp932::decode(bytes);
    file.form = u"code page 932"_qs;
  }
  // jis, old number, number, prefecture kana, city kana, town kana, prefecture,
  // city, town, six flags. A town name too long for one row goes on in the rows
  // after it, with the same number, until its parentheses close.
  std::vector<QStringList> joined;
  for (QStringView line : QStringTokenizer(text, u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.isEmpty()) continue;
    ++file.lines;
    QStringList f = csvFields(line);
    // Column 2 must be the seven-digit number and column 0 the five-digit municipality code.
    if (f.size() < 9 || f[2].size() != 7 || f[0].size() != 5) {
      ++skipped;
      continue;
    }
    if (!joined.empty()) {
      QStringList& open = joined.back();
      // A row continues the previous one when it has the same number and the previous town name
      // has more full-width 「（」 than 「）」; its kana is appended only when the joined reading does
      // not already end with it.
      if (open[2] == f[2] && open[8].count(u'（') > open[8].count(u'）')) {
        open[8] += f[8];
        if (!open[5].endsWith(f[5])) open[5] += f[5];
        ++file.joined;
        continue;
      }
    }
    joined.push_back(std::move(f));
  }
  // Readings in full width throughout, as the UTF-8 form writes them (the code
  // page 932 form writes kana, digits and signs in half width).
  auto reading = [](const QString& text) {
    QString r = fullWidthKana(text);
    for (QChar& c : r)
      if (c.unicode() >= 0x21 && c.unicode() <= 0x7E) c = QChar(char16_t(c.unicode() + 0xFEE0));
    return r;
  };
  for (const QStringList& f : joined) {
    const QString cityKana = reading(f[4]), townKana = reading(f[5]);
    // Only the listed copy turns 「以下に掲載がない場合」 into an empty town; the Japan Post copy keeps the
    // text.
    listed.push_back(
        {f[2], f[6], f[7], f[8] == u"以下に掲載がない場合"_qs ? QString() : f[8], cityKana, townKana});
    rows.push_back({f[2], f[0], f[6], f[7], f[8], cityKana, townKana});
  }
  if (rows.empty()) {
    error = QStringLiteral("%1 holds no address rows").arg(path);
    return false;
  }
  return true;
}

bool loadJpostal(const QString& folder, std::vector<JpostalRow>& rows, int& skipped, QString& error,
                 QString* version) {
  QDir dir(folder);
  // Files are read in name order, so rows keep the files' order.
  const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) {
    error = QStringLiteral("no json files in %1").arg(folder);
    return false;
  }
  for (const QString& name : files) {
    const QByteArray text = readAll(dir.filePath(name), error);
    // Each file wraps its array in a callback, so the JSON is taken between the first '(' and the
    // last ')'.
    const qsizetype open = text.indexOf('('), close = text.lastIndexOf(')');
    if (open < 0 || close <= open) {
      ++skipped;
      continue;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.mid(open + 1, close - open - 1));
    for (const QJsonValue& v : doc.array()) {
      const QJsonArray r = v.toArray();
      if (r.size() < 9) {
        ++skipped;
        continue;
      }
      const QString key = r[0].toString();
      if (key == u"_000info"_qs && version) *version = r[2].toString();
      if (key.size() == 4 || key == u"_000info"_qs) continue;  // a file's head row, the version row
      if (!r[4].toString().isEmpty() || !r[5].toString().isEmpty()) continue;  // an office
      // A town key is an underscore plus seven digits; mid(1) drops the underscore.
      if (key.size() != 8) {
        ++skipped;
        continue;
      }
      rows.push_back(
          {key.mid(1), r[1].toString(), r[2].toString(), r[3].toString(), r[7].toString(), r[8].toString()});
    }
  }
  return true;
}

bool loadJapanPost(const QString& path, std::vector<JapanPostRow>& rows, int& skipped, QString& error) {
  const QByteArray text = readAll(path, error);
  if (!error.isEmpty()) return false;
  // The extension decides: .mjs or .js is read as the module of chunks, anything else as plain CSV
  // lines.
  if (!path.endsWith(u".mjs"_qs) && !path.endsWith(u".js"_qs)) {
    addJapanPostLines(QString::fromUtf8(text), rows, skipped);
    return true;
  }
  // The chunk object runs from the first '{' after "const chunks = " to the first "};"; if it
  // fails to parse it comes out empty and the load fails.
  const qsizetype start = text.indexOf("const chunks = ");
  const qsizetype end = start < 0 ? -1 : text.indexOf("};", start);
  if (end < 0) {
    error = QStringLiteral("%1 holds no data chunks").arg(path);
    return false;
  }
  const qsizetype brace = text.indexOf('{', start);
  const QJsonObject chunks = QJsonDocument::fromJson(text.mid(brace, end + 1 - brace)).object();
  if (chunks.isEmpty()) {
    error = QStringLiteral("%1: the data chunks cannot be read").arg(path);
    return false;
  }
  for (auto it = chunks.begin(); it != chunks.end(); ++it) {
    // Each chunk is base64 of raw-deflate UTF-8 CSV; a chunk that does not inflate counts as one
    // skipped row.
    const QByteArray csv = inflateRaw(QByteArray::fromBase64(it.value().toString().toLatin1()));
    if (csv.isEmpty()) {
      ++skipped;
      continue;
    }
    addJapanPostLines(QString::fromUtf8(csv), rows, skipped);
  }
  return true;
}

bool loadAreaCodes(const QString& path, std::vector<AreaCodeRow>& rows, QString& error) {
  const QByteArray text = readAll(path, error);
  if (!error.isEmpty()) return false;
  bool header = true;
  const QString all = QString::fromUtf8(text);
  for (QStringView line : QStringView(all).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Comment lines and empty lines before it do not count as the header.
    if (header) {  // the first line names the columns
      header = false;
      continue;
    }
    const auto c = line.split(u'\t');
    if (c.size() < 4) continue;
    // Column 0 is the municipality code, 3 the area code, 4 the optional zone; lines with fewer
    // than four columns are dropped without being counted.
    rows.push_back({c[0].toString(), c[3].toString(), c.size() > 4 ? c[4].toString() : QString()});
  }
  return true;
}

QString fullWidthKana(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    // U+FF61 to U+FF9F are the half-width katakana and signs; NFKC widens each one, turning a
    // half-width voicing mark into a combining mark, which the final NFC composes: ｶﾞ becomes カ
    // plus U+3099, then ガ.
    if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)
      out += QString(c).normalized(QString::NormalizationForm_KC);
    else
      out += c;
  }
  // A voicing mark after its kana composes with it (ｶﾞ is ガ).
  return out.normalized(QString::NormalizationForm_C);
}

}  // namespace addressdata
