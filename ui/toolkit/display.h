// SPDX-License-Identifier: MIT
// Inside the toolkit: what the program says when Qt finds no display to open its windows on.
#pragma once

#include <string_view>

namespace ulmero::toolkit::detail {

// Held while Qt's application is made: where Qt would abort() for want of a platform, says so in one
// line beginning with `program` and exits 1; otherwise replays what it held (docs/packaging.md).
class DisplayCheck {
  public:
    explicit DisplayCheck(std::string_view program);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

} // namespace ulmero::toolkit::detail
