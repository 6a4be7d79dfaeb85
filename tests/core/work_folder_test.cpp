// The working folder scripts/run starts the program in: the user's own data
// folder outside the build (XDG_DATA_HOME, else ~/.local/share), or the one
// TAVIMO_WORK names; prepared on the first start with the sample member file,
// and on every later start with the supplied files refreshed and the user's
// member files and settings as they were.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestFiles.h"

namespace {

class WorkFolderScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scripts and the supplied data in a tree of their own: the files a
    // build made (build/data) stay out of the trial, and so does the real home.
    ASSERT_TRUE(root.isValid() && home.isValid());
    QDir(root.path()).mkpath("scripts");
    for (const char* script : {"scripts/prepare-work", "scripts/work-folder"})
      ASSERT_TRUE(QFile::copy(source(script), root.filePath(script)));
    ASSERT_EQ(QProcess::execute("cp", {"-r", source("data"), root.path()}), 0);
  }
  static QString source(const QString& relative) { return QStringLiteral(TAVIMO_SOURCE_DIR "/") + relative; }
  // A user's list of 200 members, numbered from `first`.
  static QByteArray twoHundredMembers(int first = 1) {
    QByteArray members;
    for (int i = first; i < first + 200; ++i) members += QByteArray::number(i) + ",ｱｵｷ,青木\r\n";
    return members;
  }

  // Runs a script of the tree with HOME at the trial's home and the variables given.
  QString run(const QString& script, const QStringList& args, const QStringList& vars = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.remove("XDG_DATA_HOME");
    env.remove("TAVIMO_WORK");
    for (const QString& v : vars) env.insert(v.section('=', 0, 0), v.section('=', 1));
    p.setProcessEnvironment(env);
    p.start("bash", QStringList{root.filePath(script)} + args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }

  QTemporaryDir root, home;
};

TEST_F(WorkFolderScripts, TheFolderIsTheUsersDataFolderUnlessNamed) {
  const QString h = home.path();
  struct Case {
    const char* what;
    QStringList vars;
    QString folder;
  };
  const Case cases[] = {
      {"by default", {}, h + "/.local/share/tavimo"},
      {"XDG_DATA_HOME", {"XDG_DATA_HOME=" + h + "/data"}, h + "/data/tavimo"},
      {"a relative XDG_DATA_HOME is no data folder", {"XDG_DATA_HOME=data"}, h + "/.local/share/tavimo"},
      {"TAVIMO_WORK", {"TAVIMO_WORK=" + h + "/w", "XDG_DATA_HOME=" + h + "/data"}, h + "/w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run("scripts/work-folder", {}, c.vars), c.folder);
  }
}

TEST_F(WorkFolderScripts, TheFirstStartMakesItAndLaterStartsKeepTheUsersFiles) {
  run("scripts/prepare-work", {});
  const QString work = home.filePath(".local/share/tavimo");
  const QByteArray sample = readFile(source("data/BackUpDB/Sample1.csv"));
  ASSERT_FALSE(sample.isEmpty());
  EXPECT_EQ(readFile(work + "/BackUpDB/Sample1.csv"), sample);
  EXPECT_EQ(readFile(work + "/ProgDB/Push.Ico"), readFile(source("data/ProgDB/Push.Ico")));
  EXPECT_TRUE(QDir(work + "/Pic").exists());

  // The user saves members and settings; a supplied file gets damaged.
  ASSERT_TRUE(writeFile(work + "/BackUpDB/Sample1.csv", "1,ｱ,x\r\n"));
  ASSERT_TRUE(writeFile(work + "/BackUpDB/mine.csv", "2,ｲ,y\r\n"));
  ASSERT_TRUE(writeFile(work + "/ProgDB/Setting3.sdb", "settings"));
  ASSERT_TRUE(writeFile(work + "/ProgDB/Push.Ico", "damaged"));
  run("scripts/prepare-work", {});
  EXPECT_EQ(readFile(work + "/BackUpDB/Sample1.csv"), "1,ｱ,x\r\n");
  EXPECT_EQ(readFile(work + "/BackUpDB/mine.csv"), "2,ｲ,y\r\n");
  EXPECT_EQ(readFile(work + "/ProgDB/Setting3.sdb"), "settings");
  EXPECT_EQ(readFile(work + "/ProgDB/Push.Ico"), readFile(source("data/ProgDB/Push.Ico")));

  // A supplied settings file never replaces the user's.
  ASSERT_TRUE(writeFile(root.filePath("data/ProgDB/Setting3.sdb"), "supplied"));
  run("scripts/prepare-work", {});
  EXPECT_EQ(readFile(work + "/ProgDB/Setting3.sdb"), "settings");
}

// Member files of the build's working folder (earlier versions kept it there)
// are carried into the user's folder even when that folder already exists:
// BackUpDB and lists saved elsewhere in it, each said; the supplied folders
// and the settings stay behind. A file of a name the folder has, with other
// bytes, is carried beside it under another name; one with the same bytes
// needs no copy. A file carried once is not carried again after the user
// removed it.
TEST_F(WorkFolderScripts, MemberFilesOfTheBuildAreCarriedIntoAnExistingFolder) {
  const QString old = root.filePath("build/work");
  const QString work = home.filePath(".local/share/tavimo");
  for (const char* folder : {"BackUpDB", "lists", "ProgDB"}) QDir(old).mkpath(folder);
  ASSERT_TRUE(writeFile(old + "/BackUpDB/Sample1.csv", "1,ｱ,old\r\n"));
  ASSERT_TRUE(writeFile(old + "/BackUpDB/mine.csv", "2,ｲ,old\r\n"));
  ASSERT_TRUE(writeFile(old + "/BackUpDB/same.csv", "5,ｵ,same\r\n"));
  ASSERT_TRUE(writeFile(old + QString::fromUtf16(u"/テニス部.csv"), "3,ｳ,club\r\n"));
  ASSERT_TRUE(writeFile(old + "/lists/club.txt", "4,ｴ,club\r\n"));
  ASSERT_TRUE(writeFile(old + "/ProgDB/Setting3.sdb", "old settings"));
  // The user's folder exists already, holding lists of its own of two names.
  QDir(work).mkpath("BackUpDB");
  ASSERT_TRUE(writeFile(work + "/BackUpDB/mine.csv", "2,ｲ,new\r\n"));
  ASSERT_TRUE(writeFile(work + "/BackUpDB/same.csv", "5,ｵ,same\r\n"));

  const QString said = run("scripts/prepare-work", {});
  EXPECT_EQ(readFile(work + "/BackUpDB/Sample1.csv"), "1,ｱ,old\r\n");
  EXPECT_EQ(readFile(work + "/BackUpDB/mine.csv"), "2,ｲ,new\r\n");
  EXPECT_EQ(readFile(work + "/BackUpDB/mine (build).csv"), "2,ｲ,old\r\n");
  EXPECT_FALSE(QFile::exists(work + "/BackUpDB/same (build).csv"));
  EXPECT_EQ(readFile(work + QString::fromUtf16(u"/テニス部.csv")), "3,ｳ,club\r\n");
  EXPECT_EQ(readFile(work + "/lists/club.txt"), "4,ｴ,club\r\n");
  EXPECT_FALSE(QFile::exists(work + "/ProgDB/Setting3.sdb"));
  for (const QString& carried : {QStringLiteral("BackUpDB/Sample1.csv"), QString::fromUtf16(u"テニス部.csv"),
                                 QStringLiteral("lists/club.txt")})
    EXPECT_TRUE(said.contains(old + "/" + carried + " -> " + work + "/" + carried)) << said.toStdString();
  EXPECT_TRUE(said.contains(old + "/BackUpDB/mine.csv -> " + work + "/BackUpDB/mine (build).csv"))
      << said.toStdString();
  EXPECT_FALSE(said.contains("same.csv")) << said.toStdString();
  EXPECT_EQ(said.count('\n'), 3) << said.toStdString();

  // Removed by the user, a carried file stays removed; a named folder gets nothing.
  ASSERT_TRUE(QFile::remove(work + QString::fromUtf16(u"/テニス部.csv")));
  ASSERT_TRUE(QFile::remove(work + "/BackUpDB/mine (build).csv"));
  EXPECT_EQ(run("scripts/prepare-work", {}), "");
  EXPECT_FALSE(QFile::exists(work + QString::fromUtf16(u"/テニス部.csv")));
  EXPECT_FALSE(QFile::exists(work + "/BackUpDB/mine (build).csv"));
  const QString named = home.filePath("named");
  EXPECT_EQ(run("scripts/prepare-work", {}, {"TAVIMO_WORK=" + named}), "");
  EXPECT_FALSE(QFile::exists(named + "/lists/club.txt"));
}

// The user's own Sample1.csv in the build's folder, beside a folder prepared
// earlier with the supplied sample: it is carried under another name and said,
// never skipped; of the build's files only member files (what the file dialogs
// list) are carried, never the lock, a cut save's temporary file or a printout.
// Fault: a record an earlier version left named Sample1.csv as carried although
// that version had kept the supplied sample in its place; the user's 200
// members were then never carried, and nothing said where they were.
TEST_F(WorkFolderScripts, TheUsersSampleIsCarriedBesideTheSuppliedOne) {
  const QString work = home.filePath(".local/share/tavimo");
  const QString old = root.filePath("build/work");
  const struct {
    const char* what;
    const char* record;  // the record the folder holds before the start; nullptr: none
  } cases[] = {
      {"no record", nullptr},
      {"an earlier version's record naming the sample", "BackUpDB/Sample1.csv\ntavimo.lock\n"},
  };
  const QByteArray members = twoHundredMembers();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QDir(work).removeRecursively());
    ASSERT_TRUE(QDir(old).removeRecursively());
    run("scripts/prepare-work", {});
    const QByteArray sample = readFile(work + "/BackUpDB/Sample1.csv");
    ASSERT_EQ(sample, readFile(source("data/BackUpDB/Sample1.csv")));
    if (c.record) {
      ASSERT_TRUE(writeFile(work + "/.carried-from-build", c.record));
    }
    QDir(old).mkpath("BackUpDB");
    ASSERT_TRUE(writeFile(old + "/BackUpDB/Sample1.csv", members));
    for (const char* other : {"tavimo.lock", "BackUpDB/Sample1.csv.tavimo-save-x1Y2z3", "BackUpDB/list.pdf"})
      ASSERT_TRUE(writeFile(old + "/" + other, "not a member file"));
    ASSERT_TRUE(writeFile(old + "/BackUpDB/CLUB.CSV", "9,ｹ,club\r\n"));

    const QString said = run("scripts/prepare-work", {});
    EXPECT_EQ(readFile(work + "/BackUpDB/Sample1.csv"), sample);
    EXPECT_EQ(readFile(work + "/BackUpDB/Sample1 (build).csv"), members);
    EXPECT_TRUE(said.contains(old + "/BackUpDB/Sample1.csv -> " + work + "/BackUpDB/Sample1 (build).csv"))
        << said.toStdString();
    EXPECT_TRUE(QFile::exists(work + "/BackUpDB/CLUB.CSV"));
    for (const char* other : {"tavimo.lock", "BackUpDB/Sample1.csv.tavimo-save-x1Y2z3", "BackUpDB/list.pdf"})
      EXPECT_FALSE(QFile::exists(work + "/" + other)) << other;
    const QString record = QString::fromUtf8(readFile(work + "/.carried-from-build"));
    const QString digest = QCryptographicHash::hash(members, QCryptographicHash::Sha256).toHex();
    EXPECT_TRUE(record.contains("\n" + digest + "  BackUpDB/Sample1.csv\n")) << record.toStdString();
    if (!c.record) {
      EXPECT_FALSE(record.contains("lock")) << record.toStdString();
    }

    // Carried once: the next start says nothing and copies nothing again.
    ASSERT_TRUE(QFile::remove(work + "/BackUpDB/Sample1 (build).csv"));
    EXPECT_EQ(run("scripts/prepare-work", {}), "");
    EXPECT_FALSE(QFile::exists(work + "/BackUpDB/Sample1 (build).csv"));
  }
}

// A list carried once whose bytes in the build's folder have changed since (an
// earlier version run again, saving into it) reaches the folder again, beside
// the copy carried before, and the start says where.
TEST_F(WorkFolderScripts, AListChangedInTheBuildSinceItWasCarriedIsCarriedAgain) {
  const QString work = home.filePath(".local/share/tavimo");
  const QString old = root.filePath("build/work");
  QDir(old).mkpath("BackUpDB");
  ASSERT_TRUE(writeFile(old + "/BackUpDB/mylist.csv", "1,ｱ,old\r\n"));
  run("scripts/prepare-work", {});
  ASSERT_EQ(readFile(work + "/BackUpDB/mylist.csv"), "1,ｱ,old\r\n");

  ASSERT_TRUE(writeFile(old + "/BackUpDB/mylist.csv", "1,ｱ,old\r\n2,ｲ,later\r\n"));
  const QString said = run("scripts/prepare-work", {});
  EXPECT_EQ(readFile(work + "/BackUpDB/mylist.csv"), "1,ｱ,old\r\n");
  EXPECT_EQ(readFile(work + "/BackUpDB/mylist (build).csv"), "1,ｱ,old\r\n2,ｲ,later\r\n");
  EXPECT_TRUE(said.contains(old + "/BackUpDB/mylist.csv -> " + work + "/BackUpDB/mylist (build).csv"))
      << said.toStdString();
  EXPECT_EQ(run("scripts/prepare-work", {}), "");
}

// Fault: a list the record names, edited by the user in the working folder
// since, was copied beside itself from the build's old copy ("mylist
// (build).csv") and said to be carried, when the record was one an earlier
// version left. A file is carried once: a name the record lists is not copied
// again while the build holds the bytes carried; an earlier version's record,
// which names no bytes, makes the start say once where the file went.
TEST_F(WorkFolderScripts, AFileTheRecordListsIsNeverCarriedAgain) {
  const QString work = home.filePath(".local/share/tavimo");
  const QString old = root.filePath("build/work");
  const struct {
    const char* what;
    const char* record;  // nullptr: this version's carry makes it
    bool removed;        // the user removes the copy, else edits it
  } cases[] = {
      {"an earlier version's record, the copy edited", "BackUpDB/mylist.csv\ntavimo.lock\n", false},
      {"an earlier version's record, the copy removed", "BackUpDB/mylist.csv\ntavimo.lock\n", true},
      {"this version's record, the copy edited", nullptr, false},
      {"this version's record, the copy removed", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QDir(work).removeRecursively());
    ASSERT_TRUE(QDir(old).removeRecursively());
    QDir(old).mkpath("BackUpDB");
    ASSERT_TRUE(writeFile(old + "/BackUpDB/mylist.csv", "1,ｱ,old\r\n"));
    QDir(work).mkpath("BackUpDB");
    if (c.record) {
      ASSERT_TRUE(writeFile(work + "/BackUpDB/mylist.csv", "1,ｱ,old\r\n"));
      ASSERT_TRUE(writeFile(work + "/.carried-from-build", c.record));
    } else {
      run("scripts/prepare-work", {});
      ASSERT_EQ(readFile(work + "/BackUpDB/mylist.csv"), "1,ｱ,old\r\n");
    }
    // The user edits the list in the working folder, or removes it.
    if (c.removed)
      ASSERT_TRUE(QFile::remove(work + "/BackUpDB/mylist.csv"));
    else
      ASSERT_TRUE(writeFile(work + "/BackUpDB/mylist.csv", "1,ｱ,edited\r\n2,ｲ,added\r\n"));
    const QString said = run("scripts/prepare-work", {});
    if (c.record)
      EXPECT_TRUE(said.contains(QStringLiteral("not carried again")) &&
                  said.endsWith(old + "/BackUpDB/mylist.csv -> " + work + "/BackUpDB/mylist.csv") &&
                  said.count('\n') == 0)
          << said.toStdString();
    else
      EXPECT_EQ(said, "");
    EXPECT_EQ(run("scripts/prepare-work", {}), "");
    if (c.removed)
      EXPECT_FALSE(QFile::exists(work + "/BackUpDB/mylist.csv"));
    else
      EXPECT_EQ(readFile(work + "/BackUpDB/mylist.csv"), "1,ｱ,edited\r\n2,ｲ,added\r\n");
    EXPECT_FALSE(QFile::exists(work + "/BackUpDB/mylist (build).csv"));
    const QString record = QString::fromUtf8(readFile(work + "/.carried-from-build"));
    EXPECT_EQ(record.count("BackUpDB/mylist.csv\n"), c.record ? 2 : 1) << record.toStdString();
  }
}

// Fault: the carry read every record line that names a file alone as the first
// form's (which named every file it met, copied or not), so a record of the
// second form (a header line, then the names carried) brought back a copy the
// user had deleted and copied an edited one again beside itself; a record line
// ended by CR LF named no file at all. Each form is read by what its start did,
// in LF and CR LF: a copy the user deleted stays deleted, an edited one is
// never copied again, and the next start says and copies nothing.
TEST_F(WorkFolderScripts, EveryEarlierRecordKeepsWhatTheUserDidToTheCopies) {
  const QString work = home.filePath(".local/share/tavimo");
  const QString old = root.filePath("build/work");
  const QByteArray sample = readFile(source("data/BackUpDB/Sample1.csv"));
  const QByteArray members = twoHundredMembers();
  const QByteArray mylist = "1,ｱｲ,相\r\n2,ｲｳ,井\r\n3,ｳｴ,上\r\n";
  auto sha = [](const QByteArray& b) {
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
  };
  const QByteArray secondHeader = "# member files carried from the build's working folder (one a line)\n";
  const QByteArray names = "BackUpDB/Sample1.csv\nBackUpDB/mylist.csv\n";
  enum Copies { InPlace, SampleBeside };  // where the start carried the build's Sample1.csv
  const struct {
    const char* what;
    QByteArray record;
    Copies copies;
    bool says;  // the start says once where an edited or deleted copy went
  } versions[] = {
      // The first form: every file met, on a folder made by that start.
      {"names alone", names + "tavimo.lock\n", InPlace, true},
      // The second form, on a folder that held the sample.
      {"a header, then names", secondHeader + names, SampleBeside, false},
      // The second form put over the first, whose names were looked at again:
      // on a folder made by the first form's start, and on one that held the
      // sample, which the first passed over and the second carried beside it.
      {"a header over names alone", secondHeader + names + "tavimo.lock\n", InPlace, false},
      {"a header over names alone, the sample beside", secondHeader + names + "tavimo.lock\n", SampleBeside,
       false},
      // This form.
      {"bytes and names",
       "# member files carried from the build's working folder: SHA-256 of the bytes carried, two spaces, "
       "the name (one a line)\n" +
           sha(members) + "  BackUpDB/Sample1.csv\n" + sha(mylist) + "  BackUpDB/mylist.csv\n",
       SampleBeside, false},
  };
  enum Done { Kept, Edited, Deleted };
  const QByteArray added = "9,ﾜﾀﾞ,和田\r\n";
  for (const auto& v : versions)
    for (Done done : {Kept, Edited, Deleted})
      for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(std::string(v.what) +
                     (done == Kept     ? ", kept"
                      : done == Edited ? ", edited"
                                       : ", deleted") +
                     (end[1] ? ", CR LF" : ", LF"));
        ASSERT_TRUE(QDir(work).removeRecursively() && QDir(old).removeRecursively());
        ASSERT_TRUE(QDir(old).mkpath("BackUpDB") && QDir(work).mkpath("BackUpDB"));
        ASSERT_TRUE(writeFile(old + "/BackUpDB/Sample1.csv", members));
        ASSERT_TRUE(writeFile(old + "/BackUpDB/mylist.csv", mylist));
        ASSERT_TRUE(writeFile(old + "/tavimo.lock", ""));
        // The folder as that start left it.
        const QString sampleCopy =
            work + (v.copies == InPlace ? "/BackUpDB/Sample1.csv" : "/BackUpDB/Sample1 (build).csv");
        if (v.copies == SampleBeside) {
          ASSERT_TRUE(writeFile(work + "/BackUpDB/Sample1.csv", sample));
        }
        ASSERT_TRUE(writeFile(sampleCopy, members));
        ASSERT_TRUE(writeFile(work + "/BackUpDB/mylist.csv", mylist));
        ASSERT_TRUE(writeFile(work + "/.carried-from-build", QByteArray(v.record).replace("\n", end)));
        // What the user did to the copies since.
        for (const QString& copy : {sampleCopy, work + "/BackUpDB/mylist.csv"}) {
          if (done == Edited) {
            ASSERT_TRUE(writeFile(copy, readFile(copy) + added));
          }
          if (done == Deleted) {
            ASSERT_TRUE(QFile::remove(copy));
          }
        }
        const QByteArray sampleBefore = readFile(work + "/BackUpDB/Sample1.csv");

        const QString said = run("scripts/prepare-work", {});
        // The first form's start said nothing of what it did not copy: this
        // start says once where an edited or deleted copy went.
        if (v.says && done != Kept) {
          const QString since = done == Edited ? "has changed since" : "has been removed since";
          for (const char* name : {"BackUpDB/Sample1.csv", "BackUpDB/mylist.csv"})
            EXPECT_TRUE(
                said.contains("not carried again (an earlier start carried it; its copy in the folder " +
                              since + "): " + old + "/" + name + " -> " + work + "/" + name))
                << said.toStdString();
          EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
        } else {
          EXPECT_EQ(said, "");
        }
        for (const QString& copy : {sampleCopy, work + "/BackUpDB/mylist.csv"}) {
          const QByteArray was = copy == sampleCopy ? members : mylist;
          if (done == Deleted && copy != work + "/BackUpDB/Sample1.csv") {
            EXPECT_FALSE(QFile::exists(copy)) << copy.toStdString();
          } else if (done != Deleted) {
            EXPECT_EQ(readFile(copy), done == Edited ? was + added : was) << copy.toStdString();
          }
        }
        // A deleted Sample1.csv is the supplied sample again, never the build's.
        EXPECT_EQ(readFile(work + "/BackUpDB/Sample1.csv"),
                  v.copies == InPlace && done == Deleted ? sample : sampleBefore);
        for (const char* never : {"/BackUpDB/mylist (build).csv", "/BackUpDB/Sample1 (build 2).csv"})
          EXPECT_FALSE(QFile::exists(work + never)) << never;
        if (v.copies == InPlace) {
          EXPECT_FALSE(QFile::exists(work + "/BackUpDB/Sample1 (build).csv"));
        }

        EXPECT_EQ(run("scripts/prepare-work", {}), "");
        EXPECT_EQ(QDir(work + "/BackUpDB").entryList(QDir::Files).size(), done == Deleted       ? 1
                                                                          : v.copies == InPlace ? 2
                                                                                                : 3);
      }
}

// Fault: the first form's record named the build's Sample1.csv, which that
// start had passed over because the folder held the supplied sample; the user
// had since added a member to the folder's sample. The user's 200 members in
// the build were never carried, and the start said they had been. A folder's
// file that keeps none of the build file's own members was never the build's:
// the build's is carried beside it, in LF and CR LF, with no word of "not
// carried again"; and a list the record never named is carried.
TEST_F(WorkFolderScripts, AFileTheFirstRecordPassedOverIsCarried) {
  const QString work = home.filePath(".local/share/tavimo");
  const QString old = root.filePath("build/work");
  const QByteArray sample = readFile(source("data/BackUpDB/Sample1.csv"));
  const QByteArray members = twoHundredMembers();
  const struct {
    const char* what;
    QByteArray build;  // the build's Sample1.csv
  } cases[] = {
      {"a list of its own", members},
      {"the sample and 200 members more", sample + twoHundredMembers(6)},
  };
  for (const auto& c : cases)
    for (const char* end : {"\n", "\r\n"}) {
      SCOPED_TRACE(std::string(c.what) + (end[1] ? ", CR LF" : ", LF"));
      ASSERT_TRUE(QDir(work).removeRecursively() && QDir(old).removeRecursively());
      ASSERT_TRUE(QDir(old).mkpath("BackUpDB") && QDir(work).mkpath("BackUpDB"));
      ASSERT_TRUE(writeFile(old + "/BackUpDB/Sample1.csv", c.build));
      ASSERT_TRUE(writeFile(old + "/BackUpDB/never.csv", "1,ｱｲ,相\r\n"));
      const QByteArray folders = sample + "6,ｶﾄｳ,加藤\r\n";
      ASSERT_TRUE(writeFile(work + "/BackUpDB/Sample1.csv", folders));
      ASSERT_TRUE(writeFile(work + "/.carried-from-build",
                            QByteArray("BackUpDB/Sample1.csv\ntavimo.lock\n").replace("\n", end)));

      const QString said = run("scripts/prepare-work", {});
      EXPECT_EQ(readFile(work + "/BackUpDB/Sample1.csv"), folders);
      EXPECT_EQ(readFile(work + "/BackUpDB/Sample1 (build).csv"), c.build);
      EXPECT_EQ(readFile(work + "/BackUpDB/never.csv"), "1,ｱｲ,相\r\n");
      EXPECT_TRUE(said.contains(old + "/BackUpDB/Sample1.csv -> " + work + "/BackUpDB/Sample1 (build).csv"))
          << said.toStdString();
      EXPECT_FALSE(said.contains("not carried again")) << said.toStdString();
      EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
      EXPECT_EQ(run("scripts/prepare-work", {}), "");
    }

  // A start of the second form adds its names to a record of the first: a
  // file it carried beside the folder's, kept or edited since, is not carried
  // again.
  for (const QByteArray& beside : {members, members + "201,ﾜﾀﾞ,和田\r\n"}) {
    ASSERT_TRUE(QDir(work).removeRecursively() && QDir(old).removeRecursively());
    ASSERT_TRUE(QDir(old).mkpath("BackUpDB") && QDir(work).mkpath("BackUpDB"));
    ASSERT_TRUE(writeFile(old + "/BackUpDB/Sample1.csv", members));
    ASSERT_TRUE(writeFile(work + "/BackUpDB/Sample1.csv", sample));
    ASSERT_TRUE(writeFile(work + "/BackUpDB/Sample1 (build).csv", beside));
    ASSERT_TRUE(
        writeFile(work + "/.carried-from-build", "BackUpDB/mylist.csv\ntavimo.lock\nBackUpDB/Sample1.csv\n"));
    EXPECT_EQ(run("scripts/prepare-work", {}), "");
    EXPECT_EQ(readFile(work + "/BackUpDB/Sample1 (build).csv"), beside);
    EXPECT_FALSE(QFile::exists(work + "/BackUpDB/Sample1 (build 2).csv"));
  }
}

// A record whose last line has no end (edited by hand) takes the next line on
// a line of its own.
TEST_F(WorkFolderScripts, ARecordWithoutALastLineEndKeepsItsLastName) {
  const QString work = home.filePath(".local/share/tavimo");
  const QString old = root.filePath("build/work");
  ASSERT_TRUE(QDir(old).mkpath("BackUpDB") && QDir(work).mkpath("BackUpDB"));
  ASSERT_TRUE(writeFile(old + "/BackUpDB/mylist.csv", "1,ｱｲ,相\r\n"));
  ASSERT_TRUE(writeFile(old + "/BackUpDB/new.csv", "1,ｲｳ,井\r\n"));
  ASSERT_TRUE(writeFile(work + "/.carried-from-build",
                        "# member files carried from the build's working folder (one a line)\r\n"
                        "BackUpDB/mylist.csv"));
  EXPECT_EQ(run("scripts/prepare-work", {}), "prepare-work: member file carried over from the build: " + old +
                                                 "/BackUpDB/new.csv -> " + work + "/BackUpDB/new.csv");
  EXPECT_FALSE(QFile::exists(work + "/BackUpDB/mylist.csv"));
  EXPECT_TRUE(readFile(work + "/.carried-from-build").contains("\r\nBackUpDB/mylist.csv\n"));
  EXPECT_EQ(run("scripts/prepare-work", {}), "");
}

}  // namespace
