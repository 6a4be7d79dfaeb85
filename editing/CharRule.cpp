#include "editing/CharRule.h"

#include <algorithm>

namespace editing {

bool fitsRule(const QString& text, const CharRule& rule) {
  return !text.contains(u',') && (rule.limit <= 0 || text.size() <= rule.limit);
}

std::optional<TextCaret> applyKey(const TextCaret& now, const CharRule& rule, const QString& key) {
  if (key.isEmpty() || key.contains(u',')) return std::nullopt;
  if (!rule.anyKey && !cp932::startsIn(key, rule.accepted)) return std::nullopt;
  const qsizetype n = now.text.size();
  if (rule.limit > 0) {
    // A replacing key is taken while the text is shorter than the limit, and
    // must fit it itself; any other key must fit beside the text.
    const bool fits = rule.placement == Placement::replace ? n < rule.limit && key.size() <= rule.limit
                                                           : n + key.size() <= rule.limit;
    if (!fits) return std::nullopt;
  }

  const int c = std::clamp(now.caret, 0, int(n));
  TextCaret next;
  switch (rule.placement) {
    case Placement::append: next.text = now.text + key; break;
    case Placement::atCaret: next.text = now.text.left(c) + key + now.text.mid(c); break;
    case Placement::replace: next.text = key; break;
  }
  const bool inFront = rule.placement == Placement::atCaret && c == 0;
  if (rule.placement != Placement::atCaret || rule.caret == CaretAfter::end ||
      (inFront && rule.endWhenInFront))
    next.caret = int(next.text.size());
  else if (rule.caret == CaretAfter::afterKey)
    next.caret = c + int(key.size());
  else
    next.caret = c + 1;
  return next;
}

}  // namespace editing
