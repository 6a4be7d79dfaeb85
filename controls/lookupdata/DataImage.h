// A look-up data file held in memory, and the reads every reader of such a file
// shares.
//
// A data file is read once into memory and kept in one cache for the whole
// process; a later request for the same path reads the file again only when its
// size or modification time changed. Readers hold a shared pointer to the image
// they read, so an image replaced while a search runs stays valid until the
// search ends.
//
// A control reads its data file ahead, on a worker thread, as soon as the host
// names the file (preload): the window comes up without waiting, and the first
// search waits only for what is not read yet. Whatever searches derive from an
// image (decoded tables, indexes) is made once and kept with the image
// (derived), so a file read again starts with fresh tables.
//
// Values are serialized values at 1-based byte positions, each in a slot of fixed
// size. The reads here trust nothing in the file: a position outside the file, a
// value of another kind, or a value longer than its slot reads as absent, never as
// the value of a neighbouring slot.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>

namespace lookupdata {

class DataImage {
 public:
  explicit DataImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

  // The image of the file at `path` (the "\" of a data-file path is taken as the
  // folder separator), read or taken from the cache; nullptr when the file cannot
  // be read.
  // A read of the same file that is under way (a preload) is waited for, not
  // repeated.
  static std::shared_ptr<const DataImage> load(const QString& path);

  // Reads the file at `path` on a worker thread, unless its current image is
  // cached or being read; then runs `warm` there with the image (to make what
  // the searches derive from it). Returns at once. Workers still running when
  // the application ends are waited for.
  static void preload(const QString& path, std::function<void(const DataImage&)> warm = {});
  // Waits for every preload started so far (tests, and the end of the process).
  static void waitForPreloads();
  // Runs `work` on a preload worker thread (see preload).
  static void runAhead(std::function<void()> work);

  // The structure T made from this image by T(const DataImage&), made on the
  // first call (by one caller; others wait for it) and kept as long as the image.
  template <class T>
  const T& derived() const;

  qint64 size() const { return bytes_.size(); }

  // The text value at `pos`, when it is a text that fits a slot of `slot` bytes.
  std::optional<QString> text(qint64 pos, int slot) const;
  // The text value that follows the text value at `pos` in the same slot of
  // `slot` bytes (a slot may carry a second value in the bytes its first leaves
  // free); absent when there is none or it does not fit what is left.
  std::optional<QString> textAfter(qint64 pos, int slot) const;
  // Whether the value at `pos` is a text that fits its slot and whose first bytes
  // are `ascii` (an ASCII text compares equal byte for byte, without decoding).
  bool textBeginsWith(qint64 pos, int slot, QByteArrayView ascii) const;
  // The number at `pos` (16-bit, 32-bit or double value), truncated to a whole
  // number; absent for any other kind.
  std::optional<qint64> number(qint64 pos) const;

 private:
  struct Derived {
    std::once_flag made;
    std::shared_ptr<const void> value;
  };
  Derived& derivedSlot(std::type_index type) const;
  std::optional<int> textBytes(qint64 p, int slot) const;

  QByteArray bytes_;
  mutable std::mutex derivedMutex_;
  mutable std::map<std::type_index, std::unique_ptr<Derived>> derived_;
};

template <class T>
const T& DataImage::derived() const {
  Derived& slot = derivedSlot(std::type_index(typeid(T)));
  std::call_once(slot.made, [&] { slot.value = std::make_shared<const T>(*this); });
  return *static_cast<const T*>(slot.value.get());
}

// A data file by its path, as one search reads it. Between refresh() calls it
// holds the image the last refresh took: a search checks the file once (a
// system call, the dearest step of a keystroke) and reads one version of it
// throughout, and a pick reads the file its list was made from. Without a
// refresh every read takes the file as it is at that moment.
class DataFile {
 public:
  DataFile() = default;
  explicit DataFile(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }
  // A new path; the image held goes.
  void setPath(QString path);
  // Takes the file as it is now (read again only when it changed), to be held.
  void refresh() { held_ = DataImage::load(path_); }
  // The image held, else the file as it is now; nullptr when it cannot be read.
  std::shared_ptr<const DataImage> image() const { return held_ ? held_ : DataImage::load(path_); }
  // Reads the file ahead (DataImage::preload).
  void preload(std::function<void(const DataImage&)> warm = {}) const {
    DataImage::preload(path_, std::move(warm));
  }

 private:
  QString path_;
  std::shared_ptr<const DataImage> held_;
};

// Tables made from an image one key at a time (the towns of one city, the tree
// of one head kana), each made once and kept; a structure derived from the image
// holds them, so they go with it. Shared and read-only once made.
template <class Key, class Value>
class KeptTables {
 public:
  // The table kept under `key`, else the one make() gives, kept. It is made
  // outside the lock (a table may be made from others); when two threads make
  // the same table at once, the first one kept stays.
  template <class Make>
  std::shared_ptr<const Value> get(const Key& key, Make make) const {
    {
      std::lock_guard lock(mutex_);
      if (auto it = tables_.find(key); it != tables_.end()) return it->second;
    }
    std::shared_ptr<const Value> made = std::make_shared<const Value>(make());
    std::lock_guard lock(mutex_);
    return tables_.emplace(key, std::move(made)).first->second;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::map<Key, std::shared_ptr<const Value>> tables_;
};

// A value made ahead on a worker thread (DataImage::runAhead) and taken when it
// is first needed: take() waits only for what is not made yet. A later start()
// replaces the value on its way; the one it replaces is still made, and dropped.
template <class T>
class Ahead {
 public:
  void start(std::function<T()> make) {
    auto promise = std::make_shared<std::promise<T>>();
    future_ = promise->get_future();
    DataImage::runAhead([promise, make = std::move(make)] { promise->set_value(make()); });
  }
  bool started() const { return future_.valid(); }
  // The value made (waited for), moved out: the value started is then taken.
  T take() { return future_.get(); }

 private:
  std::future<T> future_;
};

// The number a digit field of a record holds: blanks anywhere are skipped, then
// an optional sign and the digits up to the first other character; a field
// without leading digits is 0.
qint64 fieldNumber(QStringView field);

// Characters `from` to `to` of a record (1-based, inclusive), as far as the text
// reaches; `to` < 0 takes the rest of the text.
QStringView columns(QStringView record, int from, int to = -1);

// The last `n` characters of a record (all of them when it is shorter).
QStringView lastColumns(QStringView record, int n);

// The telephone prefix of an area-code field: "0", the code in plain decimal and
// "-" ("45" gives "045-", " 3" gives "03-"). A blank field or a code of 0 names no
// area, and gives the empty text.
QString telephonePrefix(QStringView areaCodeField);

}  // namespace lookupdata
