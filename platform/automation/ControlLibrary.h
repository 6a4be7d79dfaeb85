// An in-process control library: a shared library that exports four entry points
// with C linkage,
//
//   int TavimoRegisterControls(void);      // writes its classes into the registry; 0 = done
//   int TavimoUnregisterControls(void);    // removes them again; 0 = done
//   int TavimoGetClassObject(const char* classId, const void** classObject);  // 0 = found
//   int TavimoCanUnloadNow(void);          // 1 when none of its controls is alive
//
// A library writes them with one line in one of its sources:
//
//   TAVIMO_CONTROL_LIBRARY(myLibrary)
//
// where `myLibrary` is a function returning the library's LibraryDefinition (one
// per library, made on first use). The class object is the ControlClass.
#pragma once

#include <QList>
#include <QThreadStorage>
#include <memory>

#include "platform/automation/Control.h"

namespace automation {

// The classes of one library. Made once, in place, and never copied: the library
// counts its live controls through it.
//
//   LibraryDefinition& myLibrary() {
//     static LibraryDefinition library{ClassBuilder<Clock>(...).build()};
//     return library;
//   }
class LibraryDefinition {
 public:
  LibraryDefinition(std::initializer_list<ControlClass> classes);
  LibraryDefinition(const LibraryDefinition&) = delete;
  LibraryDefinition& operator=(const LibraryDefinition&) = delete;

  const ControlClass* findByClassId(QStringView classId) const;
  QList<const ControlClass*> classes() const;
  int liveControls() const { return live_; }

 private:
  QList<std::shared_ptr<ControlClass>> classes_;
  int live_ = 0;
};

// State shared by every instance of a library's controls on one user-interface
// thread (the library's module variables). Define one as a static object in a
// source of the library; each thread that uses it gets its own T, made on first use.
template <class T>
class LibraryState {
 public:
  T& get() {
    if (!storage_.hasLocalData()) storage_.setLocalData(new T());
    return *storage_.localData();
  }
  T* operator->() { return &get(); }
  // Forgets this thread's state; the next use starts afresh (tests).
  void reset() { storage_.setLocalData(new T()); }

 private:
  QThreadStorage<T*> storage_;
};

// What the entry points do; `anyFunctionOfLibrary` locates the library file.
int registerLibrary(const LibraryDefinition& library, const void* anyFunctionOfLibrary);
int unregisterLibrary(const LibraryDefinition& library, const void* anyFunctionOfLibrary);
int getClassObject(const LibraryDefinition& library, const char* classId, const void** classObject);

}  // namespace automation

#define TAVIMO_CONTROL_EXPORT extern "C" __attribute__((visibility("default")))

#define TAVIMO_CONTROL_LIBRARY(definition)                                                            \
  TAVIMO_CONTROL_EXPORT int TavimoRegisterControls(void) {                                            \
    return ::automation::registerLibrary(definition(),                                                \
                                         reinterpret_cast<const void*>(&TavimoRegisterControls));     \
  }                                                                                                   \
  TAVIMO_CONTROL_EXPORT int TavimoUnregisterControls(void) {                                          \
    return ::automation::unregisterLibrary(definition(),                                              \
                                           reinterpret_cast<const void*>(&TavimoUnregisterControls)); \
  }                                                                                                   \
  TAVIMO_CONTROL_EXPORT int TavimoGetClassObject(const char* classId, const void** classObject) {     \
    return ::automation::getClassObject(definition(), classId, classObject);                          \
  }                                                                                                   \
  TAVIMO_CONTROL_EXPORT int TavimoCanUnloadNow(void) { return definition().liveControls() == 0 ? 1 : 0; }
