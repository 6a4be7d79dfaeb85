// Runs a piece of code whenever a control, or one of its parts, moves, changes
// size, shows or hides: what stands clear of a control (a list kept off the
// keys, a window moved out of their way) follows it wherever it goes.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace forms {

// `changed` runs after each such change of `control` or of a widget directly
// inside it (parts added later too), for as long as `control` lives. The
// returned watcher belongs to `control`; deleting it ends the watch.
QObject* watchPlace(QWidget* control, std::function<void()> changed);

}  // namespace forms
