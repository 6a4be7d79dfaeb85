// Checks built address files against the sources they were built from: every
// postal number resolves to its prefecture, city and town, every municipality
// has its directory slot and its reading, and the files hold the counts that the
// builder printed.
#pragma once

#include <QString>

struct AddressSources {
  QString jpostal, japanPost, areaCodes;
  QString japanPostCsv;  // Japan Post's own file, in place of the two lists
};

void checkAddressFilesAgainstSources(const QString& progDb, const AddressSources& sources,
                                     const QString& report);
