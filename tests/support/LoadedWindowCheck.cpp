#include "support/LoadedWindowCheck.h"

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "platform/forms/Form.h"

namespace {

std::string className(const forms::Form& form) {
  const char* mangled = typeid(form).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return name;
}

class LoadedWindowCheck : public ::testing::EmptyTestEventListener {
  // Runs after the fixture is gone, before the test's result is printed.
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::vector<forms::Form*> left = forms::loadedWindows();
    if (left.empty()) return;
    std::string names;
    for (const forms::Form* form : left) names += (names.empty() ? "" : ", ") + className(*form);
    ADD_FAILURE() << "The test left windows loaded: " << names
                  << ". A fixture unloads every window it loaded.";
    // Closed without their unload handlers, which may ask questions nobody answers now.
    auto exit = forms::setProgramExit([] {});
    forms::endProgram();
    forms::setProgramExit(std::move(exit));
  }
};

}  // namespace

void installLoadedWindowCheck() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LoadedWindowCheck);
}
