// The registry of control classes: a small INI file, one group per class name,
//
//   [Dravel.Calender41OCX]
//   ClassId={80C9E78B-...}
//   InterfaceId={...}
//   EventInterfaceId={...}
//   Library=/abs/path/libDravel.so
//
// written by the libraries' registration entry points and read by the program
// when it creates a control by class name. The file lies beside the platform
// library (the build's bin folder, where the program is); the environment
// variable TAVIMO_CONTROL_REGISTRY names another file (tests).
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/automation/Control.h"

namespace automation {

struct RegisteredClass {
  QString className;
  QString classId;
  QString interfaceId;
  QString eventInterfaceId;
  QString library;  // absolute path
};

QString registryPath();

// Writes or removes classes; safe against other processes writing at once.
bool writeRegistrations(const QString& path, const QList<RegisteredClass>& classes);
bool removeRegistrations(const QString& path, const QList<RegisteredClass>& classes);
std::optional<RegisteredClass> findRegistration(const QString& path, const QString& className);

// Loads (once per process) the library registered for the class and asks it for
// the class object. nullptr with the reason in `why` when the class is not
// registered, the library cannot be loaded or does not know the class.
const ControlClass* loadControlClass(const QString& className, QString* why = nullptr);

// Loads a library file and runs its registration (or unregistration) entry point.
// 0 when done.
int runRegistration(const QString& libraryPath, bool unregister, QString* why = nullptr);

// The registrar tool: `tavimo_regcontrol [--unregister] [--registry FILE] LIBRARY...`
int registrarMain(int argc, char** argv);

}  // namespace automation
