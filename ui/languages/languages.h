// SPDX-License-Identifier: MIT
// The two caption languages of the panels, English and Portuguese, and the switches between them. No
// language is recorded anywhere: the captions on screen are its only trace.
#pragma once

#include <string>
#include <string_view>

#include "ui/toolkit/window.h"

namespace ulmero {

class Form2;

// What screen readers are told of a result field, from the unit of its results as the panel tables write
// it, with a capital ("Centimeters"): the field's name, "Centimeters, result", and the unit they hear
// after each result, "centimeters", in lower case as the buttons' names write units. In Portuguese
// "Centímetros" gives "Centímetros, resultado" and "centímetros".
struct ResultNaming {
    std::string name;
    std::string unit;
};
ResultNaming EnglishResultNaming(std::string_view unit);

// The Click of the "English" menu entry: writes their design captions, the English ones, back into the
// controls of the panels of form1 that its caption table says, and their design names and units for
// screen readers into the result fields, erase buttons and convert buttons, each control then told to
// screen readers as English, then says so in English. An About window keeps its text, Portuguese
// included.
void EnglishSwitch(toolkit::Window& form1);

// The Click of the "Português" menu entry: writes the Portuguese captions of the panels, where its
// caption table gives one, the Portuguese names and units of the result fields and the Portuguese names
// of the erase and convert buttons into form1, and the Portuguese About text into Form2's Label1 (making
// the About window, hidden, if none exists), each control so written told to screen readers as Brazilian
// Portuguese, then says so in Portuguese.
void PortugueseSwitch(toolkit::Window& form1, Form2& form2);

} // namespace ulmero
