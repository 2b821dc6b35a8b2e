// SPDX-License-Identifier: MIT
// The switches between English and Portuguese captions; no language is recorded but on screen.
#pragma once

#include <string>
#include <string_view>

#include "ui/toolkit/window.h"

namespace ulmero {

class Form2;

// "Centimeters" gives the name "Centimeters, result" and the unit heard after each result, "centimeters".
struct ResultNaming {
    std::string name;
    std::string unit;
};
ResultNaming EnglishResultNaming(std::string_view unit);

// The "English" entry: design captions, names and units back, then a message; About keeps its text.
void EnglishSwitch(toolkit::Window& form1);

// The "Português" entry: the tables' texts into form1 and Form2's Label1 (made hidden if need be), each
// told to screen readers as pt-BR, then a message.
void PortugueseSwitch(toolkit::Window& form1, Form2& form2);

} // namespace ulmero
