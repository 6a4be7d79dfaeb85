#include "controls/lookupdata/DataImage.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <atomic>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include "common/Paths.h"
#include "platform/text/Cp932.h"

namespace lookupdata {

namespace {

// What tells one version of a file from another: a file replaced by another one
// (a new inode) or rewritten in place (size, change times) is read again.
struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  timespec changed{};
  bool operator==(const Stamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The stamp of a regular file; nothing for a missing file or anything else.
std::optional<Stamp> stampOf(const QString& native) {
  struct stat st {};
  if (::stat(QFile::encodeName(native).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

using Image = std::shared_ptr<const DataImage>;

// One file of the cache: its image, or the read of it that is under way.
struct CacheEntry {
  Stamp stamp;
  Image image;
  std::shared_future<Image> reading;  // valid while the image is being read
};

// The preloads' worker threads. They are joined when the application object
// goes (before the program's static data does), and at the latest with the cache.
struct Workers {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex;
  std::vector<Worker> running;
  const void* hookedApplication = nullptr;

  void start(std::function<void()> work) {
    std::lock_guard lock(mutex);
    if (QCoreApplication* app = QCoreApplication::instance(); app && app != hookedApplication) {
      hookedApplication = app;
      qAddPostRoutine(&DataImage::waitForPreloads);
    }
    // Workers that have finished are joined here, so that they do not pile up.
    std::erase_if(running, [](Worker& w) {
      if (!*w.done) return false;
      w.thread.join();
      return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    running.push_back({std::thread([work = std::move(work), done] {
                         work();
                         *done = true;
                       }),
                       done});
  }
  void joinAll() {
    std::vector<Worker> all;
    {
      std::lock_guard lock(mutex);
      all.swap(running);
    }
    for (Worker& w : all) w.thread.join();
  }
  ~Workers() { joinAll(); }
};

struct Cache {
  std::mutex mutex;
  QHash<QString, CacheEntry> entries;
  Workers workers;  // declared last: joined before the entries go
};

Cache& cache() {
  static Cache c;
  return c;
}

Image readImage(const QString& native) {
  QFile file(native);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return std::make_shared<const DataImage>(file.readAll());
}

enum : uint16_t { kInt16 = 2, kInt32 = 3, kDouble = 5, kText = 8 };

}  // namespace

std::shared_ptr<const DataImage> DataImage::load(const QString& path) {
  if (path.isEmpty()) return nullptr;
  const QString native = nativePath(path);
  Cache& c = cache();
  const std::optional<Stamp> stamp = stampOf(native);
  std::promise<Image> reader;
  std::shared_future<Image> underWay;
  {
    std::lock_guard lock(c.mutex);
    if (!stamp) {
      c.entries.remove(native);
      return nullptr;
    }
    auto it = c.entries.find(native);
    if (it != c.entries.end() && it->stamp == *stamp) {
      if (it->image) return it->image;
      underWay = it->reading;
    }
    // This call reads the file; later calls for the same version wait for it.
    if (!underWay.valid()) c.entries.insert(native, CacheEntry{*stamp, nullptr, reader.get_future().share()});
  }
  if (underWay.valid()) return underWay.get();
  const Image image = readImage(native);
  {
    std::lock_guard lock(c.mutex);
    auto it = c.entries.find(native);
    if (it != c.entries.end() && it->stamp == *stamp && !it->image) {
      if (image) {
        it->image = image;
        it->reading = {};
      } else {
        c.entries.erase(it);
      }
    }
  }
  reader.set_value(image);
  return image;
}

void DataImage::preload(const QString& path, std::function<void(const DataImage&)> warm) {
  if (path.isEmpty()) return;
  cache().workers.start([path, warm = std::move(warm)] {
    const Image image = load(path);
    if (image && warm) warm(*image);
  });
}

void DataImage::waitForPreloads() { cache().workers.joinAll(); }

void DataImage::runAhead(std::function<void()> work) { cache().workers.start(std::move(work)); }

void DataFile::setPath(QString path) {
  if (path == path_) return;
  path_ = std::move(path);
  held_.reset();
}

DataImage::Derived& DataImage::derivedSlot(std::type_index type) const {
  std::lock_guard lock(derivedMutex_);
  std::unique_ptr<Derived>& slot = derived_[type];
  if (!slot) slot = std::make_unique<Derived>();
  return *slot;
}

// The byte count of the text value at 0-based `p` when it is a text whose bytes
// fit a slot of `slot` bytes and the image; absent otherwise.
std::optional<int> DataImage::textBytes(qint64 p, int slot) const {
  if (p < 0 || p + 4 > size()) return std::nullopt;
  uint16_t kind = 0, count = 0;
  std::memcpy(&kind, bytes_.constData() + p, 2);
  std::memcpy(&count, bytes_.constData() + p + 2, 2);
  if (kind != kText || 4 + qint64(count) > slot || p + 4 + count > size()) return std::nullopt;
  return int(count);
}

std::optional<QString> DataImage::text(qint64 pos, int slot) const {
  const auto count = textBytes(pos - 1, slot);
  if (!count) return std::nullopt;
  return cp932::decode(QByteArrayView(bytes_.constData() + pos - 1 + 4, *count));
}

std::optional<QString> DataImage::textAfter(qint64 pos, int slot) const {
  const auto count = textBytes(pos - 1, slot);
  if (!count) return std::nullopt;
  const int taken = 4 + *count;
  return text(pos + taken, slot - taken);
}

bool DataImage::textBeginsWith(qint64 pos, int slot, QByteArrayView ascii) const {
  const auto count = textBytes(pos - 1, slot);
  if (!count || *count < ascii.size()) return false;
  return std::memcmp(bytes_.constData() + pos - 1 + 4, ascii.data(), size_t(ascii.size())) == 0;
}

std::optional<qint64> DataImage::number(qint64 pos) const {
  const qint64 p = pos - 1;
  if (p < 0 || p + 2 > size()) return std::nullopt;
  uint16_t kind = 0;
  std::memcpy(&kind, bytes_.constData() + p, 2);
  const char* v = bytes_.constData() + p + 2;
  const qint64 room = size() - (p + 2);
  switch (kind) {
    case kInt16: {
      if (room < 2) return std::nullopt;
      int16_t x;
      std::memcpy(&x, v, 2);
      return x;
    }
    case kInt32: {
      if (room < 4) return std::nullopt;
      int32_t x;
      std::memcpy(&x, v, 4);
      return x;
    }
    case kDouble: {
      if (room < 8) return std::nullopt;
      double x;
      std::memcpy(&x, v, 8);
      // Positions and counts are whole numbers well inside 2^53; anything else
      // (not a number, out of range) names no position.
      if (!(x > -9.0e15 && x < 9.0e15)) return std::nullopt;
      return qint64(x);
    }
    default: return std::nullopt;
  }
}

qint64 fieldNumber(QStringView field) {
  qint64 value = 0;
  bool negative = false, started = false;
  for (QChar c : field) {
    if (c == u' ') continue;
    if (!started && (c == u'+' || c == u'-')) {
      negative = c == u'-';
      started = true;
      continue;
    }
    if (c < u'0' || c > u'9') break;
    started = true;
    if (value < qint64(1e15)) value = value * 10 + (c.unicode() - u'0');
  }
  return negative ? -value : value;
}

QStringView columns(QStringView record, int from, int to) {
  const qsizetype start = from - 1;
  if (start < 0 || start >= record.size()) return {};
  if (to < 0) return record.mid(start);
  if (to < from) return {};
  return record.mid(start, std::min<qsizetype>(to - from + 1, record.size() - start));
}

QStringView lastColumns(QStringView record, int n) {
  if (n >= record.size()) return record;
  return record.mid(record.size() - n);
}

QString telephonePrefix(QStringView areaCodeField) {
  const qint64 code = fieldNumber(areaCodeField);
  if (code <= 0) return QString();
  return QStringLiteral("0") + QString::number(code) + u'-';
}

}  // namespace lookupdata
