/*
 * Keeps the control registry, an INI file with one group per class name holding its class id,
 * interface ids and the absolute path of the library that provides it. Registration runs inside
 * the library: its exported entry point finds its own file through dladdr and writes or removes
 * its groups under an exclusive file lock. Loading goes the other way: it finds the class name,
 * dlopens the library (kept open for the process), calls its TavimoGetClassObject with the class
 * id and returns that ControlClass. registrarMain is a command-line driver that loads each named
 * library and calls its register or unregister entry point.
 */
#include "platform/automation/Registry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <cerrno>
#include <cstdio>

#include "platform/automation/ControlLibrary.h"

namespace automation {

namespace {

QString fileOfAddress(const void* address) {
  Dl_info info{};
  // dladdr maps an address to the file of the loaded object containing it, and an empty result
  // means no loaded object holds it. The path is made absolute so stored paths are comparable.
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QList<RegisteredClass> registrationsOf(const LibraryDefinition& library, const QString& file) {
  QList<RegisteredClass> out;
  for (const ControlClass* cls : library.classes()) {
    const ClassInfo& i = cls->info();
    out.append({i.className, i.classId, i.interfaceId, i.eventInterfaceId, file});
  }
  return out;
}

// Libraries stay loaded for the life of the process once a class was taken from them.
QHash<QString, void*>& loadedLibraries() {
  static QHash<QString, void*> libraries;
  return libraries;
}

void* openLibrary(const QString& file, QString* why) {
  auto& libs = loadedLibraries();
  // Handles are cached by exact path string and never closed, so later loads reuse them. RTLD_NOW
  // makes unresolved symbols fail here rather than at first use, and RTLD_LOCAL keeps each
  // library's entry points apart, so they are found only through its own handle.
  if (auto it = libs.constFind(file); it != libs.constEnd()) return it.value();
  void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (why) *why = QString::fromLocal8Bit(dlerror());
    return nullptr;
  }
  libs.insert(file, handle);
  return handle;
}

void setWhy(QString* why, const QString& text) {
  if (why) *why = text;
}

// Reads, changes and writes the registry whole while holding a lock of its own
// (the file beside it, `path`.registering, which stays): a parallel build
// registers each library as it links, and the settings file's own merging lets
// one registration overwrite the classes another wrote at the same moment.
template <typename Change>
bool changeRegistry(const QString& path, Change change) {
  // The lock file is created if absent and never removed, and O_CLOEXEC keeps it out of child
  // processes.
  const int fd = ::open(QFile::encodeName(path + QStringLiteral(".registering")).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  int locked;
  // Waits for the lock and retries after a signal; any other error skips the change and returns
  // false.
  do locked = ::flock(fd, LOCK_EX);
  while (locked != 0 && errno == EINTR);
  bool written = false;
  if (locked == 0) {
    // The settings are read only once the lock is held, so each change starts from what the
    // previous holder wrote, and sync writes them out before the lock is released.
    QSettings ini(path, QSettings::IniFormat);
    change(ini);
    ini.sync();
    written = ini.status() == QSettings::NoError;
  }
  ::close(fd);  // and with it the lock
  return written;
}

}  // namespace

QString registryPath() {
  const QByteArray env = qgetenv("TAVIMO_CONTROL_REGISTRY");
  // Without the variable, the registry lies beside the file that contains this function; for
  // example /opt/app/lib/libautomation.so gives /opt/app/lib/ControlRegistry.ini.
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  const QString self = fileOfAddress(reinterpret_cast<const void*>(&registryPath));
  return QFileInfo(self).absolutePath() + QStringLiteral("/ControlRegistry.ini");
}

bool writeRegistrations(const QString& path, const QList<RegisteredClass>& classes) {
  // Existing keys are overwritten, so a class registered again, by any library, replaces its
  // earlier entry.
  return changeRegistry(path, [&](QSettings& ini) {
    for (const RegisteredClass& c : classes) {
      ini.beginGroup(c.className);
      ini.setValue("ClassId", c.classId);
      ini.setValue("InterfaceId", c.interfaceId);
      ini.setValue("EventInterfaceId", c.eventInterfaceId);
      ini.setValue("Library", c.library);
      ini.endGroup();
    }
  });
}

bool removeRegistrations(const QString& path, const QList<RegisteredClass>& classes) {
  return changeRegistry(path, [&](QSettings& ini) {
    for (const RegisteredClass& c : classes) {
      // Only the library that registered a class takes it away again.
      if (ini.value(c.className + "/Library").toString() == c.library) ini.remove(c.className);
    }
  });
}

std::optional<RegisteredClass> findRegistration(const QString& path, const QString& className) {
  // A missing file gives nothing and is not created. The first group matching without regard to
  // case wins and keeps its own spelling, and a group with no Library counts as unregistered.
  if (className.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
  QSettings ini(path, QSettings::IniFormat);
  // Class names are compared without regard to case, as hosts spell them freely.
  for (const QString& group : ini.childGroups()) {
    if (group.compare(className, Qt::CaseInsensitive) != 0) continue;
    ini.beginGroup(group);
    RegisteredClass c{group, ini.value("ClassId").toString(), ini.value("InterfaceId").toString(),
                      ini.value("EventInterfaceId").toString(), ini.value("Library").toString()};
    ini.endGroup();
    if (c.library.isEmpty()) return std::nullopt;
    return c;
  }
  return std::nullopt;
}

// Every failure returns nullptr and leaves a reason in why for the site's message. A returned
// class lives inside its library, which stays loaded.
const ControlClass* loadControlClass(const QString& className, QString* why) {
  const QString path = registryPath();
  const auto reg = findRegistration(path, className);
  if (!reg) {
    setWhy(why, QStringLiteral("class is not registered in %1").arg(path));
    return nullptr;
  }
  // The registry names libraries by absolute path only; anything else would make
  // the loader search places the registry did not mean.
  if (!QFileInfo(reg->library).isAbsolute() || !QFileInfo::exists(reg->library)) {
    setWhy(why, QStringLiteral("library %1 is missing").arg(reg->library));
    return nullptr;
  }
  QString error;
  void* handle = openLibrary(reg->library, &error);
  if (!handle) {
    setWhy(why, QStringLiteral("library %1 cannot be loaded: %2").arg(reg->library, error));
    return nullptr;
  }
  using GetClassObject = int (*)(const char*, const void**);
  auto get = reinterpret_cast<GetClassObject>(dlsym(handle, "TavimoGetClassObject"));
  if (!get) {
    setWhy(why, QStringLiteral("%1 is not a control library").arg(reg->library));
    return nullptr;
  }
  const void* object = nullptr;
  // The class id goes over as UTF-8; a nonzero result and a null object both count as no such
  // class.
  if (get(reg->classId.toUtf8().constData(), &object) != 0 || !object) {
    setWhy(why, QStringLiteral("library %1 has no class %2").arg(reg->library, reg->classId));
    return nullptr;
  }
  return static_cast<const ControlClass*>(object);
}

int runRegistration(const QString& libraryPath, bool unregister, QString* why) {
  // Returns 1 when the library cannot be loaded or lacks the entry point, and otherwise whatever
  // the entry point returned.
  const QString file = QFileInfo(libraryPath).absoluteFilePath();
  QString error;
  void* handle = openLibrary(file, &error);
  if (!handle) {
    setWhy(why, error);
    return 1;
  }
  const char* entry = unregister ? "TavimoUnregisterControls" : "TavimoRegisterControls";
  auto fn = reinterpret_cast<int (*)()>(dlsym(handle, entry));
  if (!fn) {
    setWhy(why, QStringLiteral("%1 has no entry point %2").arg(file, QString::fromLatin1(entry)));
    return 1;
  }
  const int rc = fn();
  if (rc != 0) setWhy(why, QStringLiteral("%1 failed for %2").arg(QString::fromLatin1(entry), file));
  return rc;
}

int registrarMain(int argc, char** argv) {
  bool unregister = false;
  QStringList libraries;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    // --unregister applies to every library, wherever it appears. --registry passes the file
    // through the environment, so registryPath inside each loaded library writes there; a trailing
    // --registry without a file is taken as a library name.
    if (arg == "--unregister") {
      unregister = true;
    } else if (arg == "--registry" && i + 1 < argc) {
      qputenv("TAVIMO_CONTROL_REGISTRY", argv[++i]);
    } else {
      libraries.append(arg);
    }
  }
  if (libraries.isEmpty()) {
    std::fprintf(stderr, "usage: %s [--unregister] [--registry FILE] LIBRARY...\n", argv[0]);
    return 2;
  }
  // Every library is tried even after a failure; the result is 2 for no libraries, 1 if any failed
  // and 0 otherwise.
  int failures = 0;
  for (const QString& lib : libraries) {
    QString why;
    if (runRegistration(lib, unregister, &why) != 0) {
      std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(why));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

LibraryDefinition::LibraryDefinition(std::initializer_list<ControlClass> classes) {
  for (const ControlClass& cls : classes) {
    // Each class is copied once to a fixed heap address and counts its live controls in live_.
    // Because of that counter pointer, a definition must stay where it was made.
    auto p = std::make_shared<ControlClass>(cls);
    p->setLiveCounter(&live_);
    classes_.append(std::move(p));
  }
}

const ControlClass* LibraryDefinition::findByClassId(QStringView classId) const {
  for (const auto& c : classes_)
    if (classId.compare(c->info().classId, Qt::CaseInsensitive) == 0) return c.get();
  return nullptr;
}

QList<const ControlClass*> LibraryDefinition::classes() const {
  QList<const ControlClass*> out;
  for (const auto& c : classes_) out.append(c.get());
  return out;
}

int registerLibrary(const LibraryDefinition& library, const void* anyFunctionOfLibrary) {
  // The address the macro passes lies in the library itself, so the recorded file is the library's
  // and not that of the program loading it.
  const QString file = fileOfAddress(anyFunctionOfLibrary);
  if (file.isEmpty()) return 1;
  return writeRegistrations(registryPath(), registrationsOf(library, file)) ? 0 : 1;
}

int unregisterLibrary(const LibraryDefinition& library, const void* anyFunctionOfLibrary) {
  const QString file = fileOfAddress(anyFunctionOfLibrary);
  if (file.isEmpty()) return 1;
  return removeRegistrations(registryPath(), registrationsOf(library, file)) ? 0 : 1;
}

int getClassObject(const LibraryDefinition& library, const char* classId, const void** classObject) {
  // A null out-pointer fails without writing anything, and a null class id stores nullptr and
  // fails.
  if (!classObject) return 1;
  *classObject = classId ? library.findByClassId(QString::fromUtf8(classId)) : nullptr;
  return *classObject ? 0 : 1;
}

}  // namespace automation
