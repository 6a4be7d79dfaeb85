// One program at a time on a working folder. Two programs on one folder would
// each save their own list over the other's member file, and the settings file
// of the last to end would win: the second start says that the folder is in use
// and ends, leaving the first program and its files as they are.
//
// The lock is the file "tavimo.lock" in the folder, locked (flock) while the
// program runs and holding its process id. The system releases the lock when
// the program ends in any way, a crash or a kill included, so a file left
// behind never keeps a later start out.
#pragma once

#include <QString>

namespace workfolder {

class Lock {
 public:
  enum class State {
    Held,    // this program holds the folder
    InUse,   // another program holds it
    Failed,  // the lock file cannot be made (a read-only folder): no lock, no refusal
  };

  explicit Lock(const QString& folder);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  State state() const { return state_; }
  // The process id the holder wrote (InUse), 0 when it is not known.
  qint64 holder() const { return holder_; }
  // What the user reads when the folder is in use: the folder, the program
  // that holds it, and that this start ends.
  QString inUseText() const;

  static QString fileName() { return QStringLiteral("tavimo.lock"); }

 private:
  QString folder_;
  int fd_ = -1;
  State state_ = State::Failed;
  qint64 holder_ = 0;
};

}  // namespace workfolder
