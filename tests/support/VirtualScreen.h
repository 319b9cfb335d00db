#pragma once
// The start of a command that runs a program on a virtual 1280x720 screen of its own, its
// authorisation kept in `authFile` (in the test's own directory). Tests run side by side:
// - xvfb-run's -a takes the first free screen number from 99 up, so two runs starting at once
//   could take the same one, and the second found the first's screen, without its authorisation,
//   and no display. Each test process starts its search at a number of its own.
// - Left to make its own directory for the authorisation, xvfb-run now and then failed to remove
//   it as the program ended, and said so with its own exit code in place of the program's.
#include <unistd.h>

#include <string>

namespace varno::test {

inline std::string onVirtualScreen(const std::string& authFile) {
    constexpr int kFirst = 100, kSpacing = 10, kStarts = 5000;  // screen numbers up to 50,090
    const int start = kFirst + static_cast<int>(::getpid() % kStarts) * kSpacing;
    return "xvfb-run -a -n " + std::to_string(start) + " -f '" + authFile +
           "' -s '-screen 0 1280x720x24' ";
}

}  // namespace varno::test
