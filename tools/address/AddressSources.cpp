#include "tools/address/AddressSources.h"

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace addressdata {

namespace {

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
  if (inflateInit2(&z, -15) != Z_OK) return {};
  QByteArray out;
  char buffer[1 << 16];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
  z.avail_in = uInt(in.size());
  int rc = Z_OK;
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
    if (line.isEmpty() || !line.startsWith(u"k,")) continue;  // office rows start with "j,"
    const auto c = line.split(u',');
    if (c.size() < 10 || c[1].size() != 7 || c[3].size() != 5) {
      ++skipped;
      continue;
    }
    rows.push_back({c[1].toString(), c[3].toString(), c[4].toString(), c[6].toString(), c[8].toString(),
                    c[7].toString(), c[9].toString()});
  }
}

}  // namespace

bool loadJpostal(const QString& folder, std::vector<JpostalRow>& rows, int& skipped, QString& error) {
  QDir dir(folder);
  const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) {
    error = QStringLiteral("no json files in %1").arg(folder);
    return false;
  }
  for (const QString& name : files) {
    const QByteArray text = readAll(dir.filePath(name), error);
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
      if (key.size() == 4 || key == u"_000info"_qs) continue;  // a file's head row, the version row
      if (!r[4].toString().isEmpty() || !r[5].toString().isEmpty()) continue;  // an office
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
  if (!path.endsWith(u".mjs"_qs) && !path.endsWith(u".js"_qs)) {
    addJapanPostLines(QString::fromUtf8(text), rows, skipped);
    return true;
  }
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
    if (header) {  // the first line names the columns
      header = false;
      continue;
    }
    const auto c = line.split(u'\t');
    if (c.size() < 4) continue;
    rows.push_back({c[0].toString(), c[3].toString(), c.size() > 4 ? c[4].toString() : QString()});
  }
  return true;
}

QString fullWidthKana(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)
      out += QString(c).normalized(QString::NormalizationForm_KC);
    else
      out += c;
  }
  // A voicing mark after its kana composes with it (ｶﾞ is ガ).
  return out.normalized(QString::NormalizationForm_C);
}

}  // namespace addressdata
