// The postal numbers of Japan Post's data, the national address file the build
// writes, put into a window's postal box, to count the addresses the window
// leaves beside a number they do not belong to and the numbers that write no
// address:
// - a number typed digit by digit with its last digit changed to one no row
//   has: address line 1 ends as the user left it (the look-up may have filled
//   an empty line 1 for the one number the first six digits led to; a line 1
//   the user wrote it never changes);
// - every number, looked up whole (each row of a number several towns share
//   picked in turn): address line 1 holds its address.
// The suite runs a sample; TAVIMO_POSTAL_POPULATION=full runs the whole
// population (every number, and 500 of each sample of the first check).
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iostream>
#include <random>
#include <vector>

#include "controls/lookupdata/PostNumIndex.h"

namespace nationalpostal {

inline bool fullPopulation() { return qgetenv("TAVIMO_POSTAL_POPULATION") == "full"; }

// Every number of the file, once each, in a fixed shuffled order.
inline QStringList numbers(const QString& progDb) {
  lookupdata::PostNumIndex index(progDb + "/JpnAdrDB4.sdb");
  QStringList all;
  QSet<QString> seen;
  for (char16_t d = u'0'; d <= u'9'; ++d) {
    index.LoadPostHeads(QStringView(&d, 1));
    const std::vector<lookupdata::PostHead> heads(index.PostHeadList().begin(), index.PostHeadList().end());
    for (const lookupdata::PostHead& h : heads) {
      index.LoadPostNumbers(h.size, h.position);
      for (const lookupdata::PostNumber& n : index.PostNumberList())
        if (!seen.contains(n.number)) {
          seen.insert(n.number);
          all << n.number;
        }
    }
  }
  std::mt19937 shuffle(81);
  std::shuffle(all.begin(), all.end(), shuffle);
  return all;
}

// What a window does for the checks: its postal box and the boxes beside it
// emptied, address line 1 holding `line1`; a digit typed into the postal box;
// a whole number looked up, each row of a list it shows picked by `pickRow`;
// the boxes read back.
struct Window {
  std::function<void(const QString& line1)> start;
  std::function<void(QChar digit)> typeDigit;
  // Looks the number up whole; the rows its list shows (0: none).
  std::function<int(const QString& number)> lookUp;
  std::function<void(int row)> pickRow;
  std::function<QString()> line1, postNum;
  // What the window last told the user.
  std::function<QString()> told;
};

// The number with its last digit changed to the first one no row has; empty
// when every last digit is some row's.
inline QString withUnknownLastDigit(const QString& number, const QSet<QString>& known) {
  for (char16_t d = u'0'; d <= u'9'; ++d) {
    const QString other = number.chopped(1) + QChar(d);
    if (!known.contains(other)) return other;
  }
  return {};
}

// The numbers whose first six digits lead to them alone.
inline QSet<QString> ledToBySixDigits(const QStringList& all) {
  QHash<QString, int> heads;
  for (const QString& n : all) ++heads[n.chopped(1)];
  QSet<QString> led;
  for (const QString& n : all)
    if (heads.value(n.chopped(1)) == 1) led.insert(n);
  return led;
}

struct GuessTally {
  int typed = 0;    // numbers typed with an unknown last digit
  int guessed = 0;  // of those, address line 1 filled before the last digit
  int stayed = 0;   // address line 1 not as the user left it at the end
  QStringList examples;
};

// Types each number of `sample` with its last digit changed to one no row has,
// address line 1 holding `before`.
inline GuessTally typeUnknownLastDigits(Window& w, const QStringList& sample, const QSet<QString>& known,
                                        const QString& before) {
  GuessTally t;
  for (const QString& number : sample) {
    const QString typed = withUnknownLastDigit(number, known);
    if (typed.isEmpty()) continue;
    w.start(before);
    ++t.typed;
    bool guessed = false;
    const QString digits = QString(typed).remove(u'-');
    for (QChar d : digits) {
      w.typeDigit(d);
      guessed = guessed || w.line1() != before;
    }
    t.guessed += guessed;
    if (w.line1() == before) continue;
    ++t.stayed;
    if (t.examples.size() < 8) t.examples << typed + QStringLiteral(" beside ") + w.line1();
  }
  return t;
}

struct WriteTally {
  int numbers = 0;  // numbers looked up
  int rows = 0;     // addresses reported (a row of a shared number each)
  int nothing = 0;  // numbers with an address that wrote nothing in line 1
  int refused = 0;  // addresses of which a line could not hold its part (told)
  QStringList examples, refusedExamples;
};

// Looks each number of `sample` up whole: a number several towns share shows
// its rows, each picked in turn.
inline WriteTally lookUpWhole(Window& w, const QStringList& sample) {
  WriteTally t;
  for (const QString& number : sample) {
    ++t.numbers;
    auto written = [&] {
      ++t.rows;
      if (w.told().contains(QStringLiteral("入りきらない"))) {
        ++t.refused;
        if (t.refusedExamples.size() < 8) t.refusedExamples << number + u' ' + w.told();
      }
      if (!w.line1().isEmpty()) return true;
      if (t.examples.size() < 8) t.examples << number;
      return false;
    };
    w.start(QString());
    const int rows = w.lookUp(number);
    bool all = true;
    if (rows == 0) all = written();
    for (int r = 0; r < rows; ++r) {
      w.start(QString());
      w.lookUp(number);
      w.pickRow(r);
      all = written() && all;
    }
    t.nothing += !all;
  }
  return t;
}

// Both checks on `w`, told on the terminal: none of the numbers typed with an
// unknown last digit keeps another number's address, and every number writes
// line 1.
inline void expectAddressesOfTheirNumbers(const char* window, Window& w, const QString& progDb) {
  const QStringList all = numbers(progDb);
  const QSet<QString> known(all.begin(), all.end());
  const int size = fullPopulation() ? 500 : 40;
  const QStringList anyNumber = all.mid(0, size);
  const QSet<QString> led6 = ledToBySixDigits(all);
  QStringList guessable;
  for (const QString& n : all) {
    if (guessable.size() == size) break;
    if (led6.contains(n) && !withUnknownLastDigit(n, known).isEmpty()) guessable << n;
  }
  const QString users = QStringLiteral("元町1-2");
  const GuessTally any = typeUnknownLastDigits(w, anyNumber, known, users);
  const GuessTally led = typeUnknownLastDigits(w, guessable, known, QString());
  const GuessTally ledUsers = typeUnknownLastDigits(w, guessable, known, users);
  QStringList whole = all;
  if (!fullPopulation()) whole = all.mid(0, 400);
  const WriteTally written = lookUpWhole(w, whole);
  std::cout << window << ":\n"
            << "any number, its last digit one no row has: " << any.typed << " typed, " << any.guessed
            << " filled before the last digit, " << any.stayed << " keep another number's address\n"
            << "numbers whose six digits lead to them alone, the same: " << led.typed << " typed, "
            << led.guessed << " filled before the last digit, " << led.stayed
            << " keep another number's address\n"
            << "the same beside a line 1 of the user's: " << ledUsers.guessed << " of " << ledUsers.typed
            << " changed it before the last digit, " << ledUsers.stayed << " at the end\n"
            << "numbers looked up whole: " << written.numbers << " (" << written.rows << " addresses), "
            << written.nothing << " write nothing in line 1, " << written.refused
            << " with a part no line could hold (told)\n"
            << written.refusedExamples.join(u'\n').toStdString() << (written.refused ? "\n" : "");
  EXPECT_GT(any.typed, 0);
  EXPECT_GT(led.guessed, 0);
  EXPECT_EQ(any.stayed, 0) << any.examples.join(u'\n').toStdString();
  EXPECT_EQ(led.stayed, 0) << led.examples.join(u'\n').toStdString();
  EXPECT_EQ(ledUsers.guessed, 0) << ledUsers.examples.join(u'\n').toStdString();
  EXPECT_EQ(ledUsers.stayed, 0) << ledUsers.examples.join(u'\n').toStdString();
  EXPECT_EQ(written.nothing, 0) << written.examples.join(u'\n').toStdString();
}

}  // namespace nationalpostal
