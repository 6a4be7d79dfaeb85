// One program at a time on a working folder: a second lock on a folder in use
// is refused and names the holder; a lock file left by a program that ended
// (killed, crashed) keeps no one out; and the program started on a folder in use
// says so and touches none of its files.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "core/WorkFolderLock.h"
#include "support/TestFiles.h"

namespace {

using workfolder::Lock;

class WorkFolderLockTest : public ::testing::Test {
 protected:
  QString lockFile() const { return QDir(dir.path()).filePath(Lock::fileName()); }
  QTemporaryDir dir;
};

TEST_F(WorkFolderLockTest, ASecondLockIsRefusedUntilTheFirstIsGone) {
  {
    const Lock first(dir.path());
    ASSERT_EQ(first.state(), Lock::State::Held);
    const Lock second(dir.path());
    EXPECT_EQ(second.state(), Lock::State::InUse);
    EXPECT_EQ(second.holder(), qint64(::getpid()));
    const QString text = second.inUseText();
    EXPECT_TRUE(text.contains(dir.path())) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"プロセス番号 %1").arg(::getpid()))) << text.toStdString();
  }
  // The file stays behind: it keeps no one out.
  ASSERT_TRUE(QFile::exists(lockFile()));
  EXPECT_EQ(Lock(dir.path()).state(), Lock::State::Held);
}

// A program that holds the folder and is killed: its lock goes with it, and the
// process id it left in the file does not matter.
TEST_F(WorkFolderLockTest, AKilledHoldersLeftoverKeepsNoOneOut) {
  // The process that holds the lock is the one killed (no child of it keeps it).
  QProcess holder;
  holder.start(QStringLiteral("bash"),
               {"-c", "exec 9>>\"$0\" && flock 9 && exec sleep 60", lockFile()});
  ASSERT_TRUE(holder.waitForStarted());
  // Killed once it is the sleep: before, the flock command bash runs holds the
  // lock too, and would outlive a bash killed while waiting for it.
  const QString comm = QStringLiteral("/proc/%1/comm").arg(holder.processId());
  QDeadlineTimer deadline(10000);
  while ((Lock(dir.path()).state() != Lock::State::InUse || readFile(comm) != "sleep\n") &&
         !deadline.hasExpired())
    QThread::msleep(10);
  ASSERT_FALSE(deadline.hasExpired()) << "the other program took the lock";
  ::kill(pid_t(holder.processId()), SIGKILL);
  ASSERT_TRUE(holder.waitForFinished());
  ASSERT_TRUE(QFile::exists(lockFile()));
  // A process id of a program long gone, as a crash leaves it.
  ASSERT_TRUE(writeFile(lockFile(), "999999999\n"));
  const Lock after(dir.path());
  EXPECT_EQ(after.state(), Lock::State::Held);
  EXPECT_EQ(readFile(lockFile()), QByteArray::number(qint64(::getpid())) + '\n');
}

TEST_F(WorkFolderLockTest, AFolderThatCannotHoldTheFileIsNoRefusal) {
  EXPECT_EQ(Lock(dir.filePath("missing")).state(), Lock::State::Failed);
}

// The program started on a folder that another program holds says so, naming
// the folder, and starts nothing: the member file and the settings are as they
// were, and the holder keeps the folder.
TEST_F(WorkFolderLockTest, TheProgramStartedOnAFolderInUseSaysSoAndTouchesNothing) {
  QDir(dir.path()).mkpath("BackUpDB");
  const QString members = dir.filePath("BackUpDB/Sample1.csv");
  const QByteArray sample = "1,ｱｵｷ ｹﾝ,x,,,,,,,,,,,,,,,,,,1\r\n";
  ASSERT_TRUE(writeFile(members, sample));
  const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  const Lock first(dir.path());
  ASSERT_EQ(first.state(), Lock::State::Held);

  QProcess second;
  second.setWorkingDirectory(dir.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  second.setProcessEnvironment(env);
  second.start(QStringLiteral(TAVIMO_BINARY_DIR "/bin/Tavimo"), {});
  ASSERT_TRUE(second.waitForStarted());
  QByteArray said;
  QDeadlineTimer deadline(60000);
  const QByteArray folder = QDir(dir.path()).absolutePath().toLocal8Bit();
  while (!said.contains(folder) && !deadline.hasExpired() && second.state() == QProcess::Running) {
    second.waitForReadyRead(100);
    said += second.readAllStandardError();
  }
  // The message box waits for its OK; the program ends after it.
  second.kill();
  second.waitForFinished();
  const QString text = QString::fromLocal8Bit(said);
  EXPECT_TRUE(text.contains(QString::fromUtf16(u"ほかに起動している Tavimo"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QDir(dir.path()).absolutePath())) << text.toStdString();
  EXPECT_EQ(readFile(members), sample);
  QStringList after = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  after.removeAll(Lock::fileName());
  EXPECT_EQ(after, before) << "no settings file or other file was written";
  EXPECT_EQ(Lock(dir.path()).state(), Lock::State::InUse);
}

}  // namespace
