// The control host from a shell: how it answers for its own options.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

// The host's exit code (-1 when it crashed or outran the wait) and its standard output and error,
// read as UTF-8.
struct HostRun {
  int exitCode;
  QString out, err;
};

HostRun runHost(const QStringList& args) {
  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the host's QApplication start where no display is attached.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  host.setProcessEnvironment(env);
  host.start(QStringLiteral(TAVIMO_BINARY_DIR "/bin/tavimo_control_host"), args);
  // Twenty seconds at most; on a timeout the host is killed and waited for, so no process is left
  // behind, and the run reads as -1 with no output.
  if (!host.waitForFinished(20000)) {
    host.kill();
    host.waitForFinished();
    return {-1, {}, {}};
  }
  // A crash gives -1, so an exit code of 0 or 2 always means the host ended by itself.
  return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
          QString::fromUtf8(host.readAllStandardOutput()), QString::fromUtf8(host.readAllStandardError())};
}

TEST(ControlHost, HelpPrintsTheUsageAndSucceeds) {
  for (const char* option : {"--help", "-h"}) {
    const HostRun run = runHost({QString::fromLatin1(option)});
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_TRUE(run.out.startsWith("usage: tavimo_control_host")) << option << ": " << run.out.toStdString();
    for (const char* named : {"--class", "--set", "--call", "--pick", "--grid", "--shot", "--quit", "--help"})
      EXPECT_TRUE(run.out.contains(QString::fromLatin1(named))) << named;
  }
  // Behind other options it is answered all the same, before any control is hosted.
  EXPECT_EQ(runHost({"--class", "Pelorin.SetAddress6", "--help"}).exitCode, 0);
}

TEST(ControlHost, AnUnknownOptionFailsWithTheUsage) {
  const HostRun run = runHost({"--colour"});
  // The host gives 2 for an option it does not know, with the message and usage on standard error
  // only.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("unknown or incomplete option: --colour\nusage:")) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
}

}  // namespace
