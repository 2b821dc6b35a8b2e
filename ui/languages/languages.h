// SPDX-License-Identifier: MIT
// English and Portuguese captions; the language lives only on screen.
#pragma once

#include <string>
#include <string_view>

#include "ui/toolkit/window.h"

namespace ulmero {

class Form2;

// "Centimeters" -> {"Centimeters, result", "centimeters"}: the field's name, the unit heard.
struct ResultNaming {
    std::string name;
    std::string unit;
};
ResultNaming EnglishResultNaming(std::string_view unit);

// The design's captions back; About keeps its text.
void EnglishSwitch(toolkit::Window& form1);

// The tables' texts into form1 and About, told to screen readers as pt-BR.
void PortugueseSwitch(toolkit::Window& form1, Form2& form2);

} // namespace ulmero
