// Until the entry window is part of the program these have nothing to act on.
#include "memberlist/EntryLink.h"

namespace entrylink {

void SetProgress(int) {}
void ShowCurrentFile() {}
void ShowInputNum() {}
void EnableRegisterMode() {}
void ApplyAdrSearchMethod(int) {}
void ChoosePrefecture() {}

}  // namespace entrylink
