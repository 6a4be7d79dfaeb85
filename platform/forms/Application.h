// What every window of the program needs of the application before the first
// window is made: the default face, Japanese as the locale, and Qt's own texts
// (file dialogs, message box buttons, text box menus) in Japanese.
#pragma once

namespace forms {

// Returns false when Qt's Japanese translations are not installed; the
// program runs all the same, with Qt's own texts in English.
bool prepareApplication();

}  // namespace forms
