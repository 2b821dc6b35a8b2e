// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace ulmero::toolkit::detail {

// Held while QApplication is made: one line and exit 1 where Qt would abort(); however else the
// process ends meanwhile, what was held reaches stderr in its order (docs/packaging.md).
class DisplayCheck {
  public:
    explicit DisplayCheck(std::string_view program);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

} // namespace ulmero::toolkit::detail
