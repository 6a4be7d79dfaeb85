#include "platform/forms/TouchText.h"

namespace forms {

namespace {

bool halfWidthKana(QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }

// Runs of half-width katakana written full-width; a voiced mark joins the kana
// before it ("ｶﾞ" → "ガ"). Every other character stays as it is.
QString widenKana(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (!halfWidthKana(text[i])) {
      out += text[i++];
      continue;
    }
    qsizetype end = i;
    while (end < text.size() && halfWidthKana(text[end])) ++end;
    out += text.mid(i, end - i).normalized(QString::NormalizationForm_KC);
    i = end;
  }
  return out;
}

}  // namespace

QChar accessLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

QString touchText(const QString& caption) {
  QString text = caption.left(caption.indexOf(u'\t'));
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'&') {
      out += c;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == u'&') {
      out += u'&';
      ++i;
      continue;
    }
    // "(&X)": the whole group goes, with the space before it.
    if (!out.isEmpty() && out.back() == u'(' && i + 2 < text.size() && text[i + 2] == u')') {
      out.chop(1);
      while (!out.isEmpty() && out.back() == u' ') out.chop(1);
      i += 2;
    }
  }
  return widenKana(out);
}

}  // namespace forms
