// The date a calendar opens on for what its boxes hold.
#include <gtest/gtest.h>

#include "lookupkit/LookUpKit.h"

namespace {

TEST(CalendarOpening, TheDateInTheBoxesElseTheMonthShown) {
  struct Case {
    const char *year, *month, *day, *opens;
  };
  const Case cases[] = {
      {"1970", "5", "10", "1970/05/10"},  // the date the boxes hold
      {"1970", "05", "9", "1970/05/09"},  // as a pick writes it too
      {"1985", "", "", "1985/08/01"},     // a year alone: the month shown
      {"1970", "13", "", "1970/08/01"},   // no such month
      {"1950", "2", "30", "1950/02/01"},  // no such day: none chosen
      {"", "5", "10", ""},                // no year: as it showed
      {"19", "5", "10", ""},              // a year being typed
      {"1000", "5", "10", ""},            // years the boxes do not take
      {"2500", "5", "10", ""},
      {"197a", "5", "10", ""},
      {" 2004 ", " 8 ", " 11 ", "2004/08/11"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lookupkit::calendarOpening(c.year, c.month, c.day, "2007/08/27"), QString(c.opens))
        << c.year << "/" << c.month << "/" << c.day;
}

}  // namespace
