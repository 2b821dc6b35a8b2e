// SPDX-License-Identifier: MIT
// Inside the toolkit: what the program says when Qt finds no display to open its windows on.
#pragma once

#include <string_view>

namespace ulmero::toolkit::detail {

// Held while Qt's application is being made. Qt tries its platforms in turn (as -platform,
// QT_QPA_PLATFORM and the session ask), says of each one that cannot start why not, then that it
// "Could not load the Qt platform plugin", and when none starts ends the process with abort(): a core
// dump and some lines about plugins. Meanwhile what Qt says, and what the libraries below its platforms
// write to stderr themselves, is held back; should no platform start, the program says so in one line
// instead, beginning with `program` and naming each platform tried with the first thing said of it, and
// ends with status 1; where the process had no file left to open, the line says that instead. Once the
// application is made (or on any other fatal message) everything held is given back, in its order, to the
// message handler there was before and to stderr. Should the process end before that, by exit, abort, a
// fatal signal or _exit, what was held reaches stderr as written all the same: from handlers of the end
// and, for the ends no handler sees, from a forked watcher that outlives the program.
class DisplayCheck {
  public:
    explicit DisplayCheck(std::string_view program);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

} // namespace ulmero::toolkit::detail
