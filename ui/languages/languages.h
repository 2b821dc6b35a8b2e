// SPDX-License-Identifier: MIT
// The two caption languages of the panels, English and Portuguese, and the switches between them. No
// language is recorded anywhere: the captions on screen are its only trace.
#pragma once

#include "ui/about/form2.h"
#include "ui/toolkit/window.h"

namespace ulmero {

// The Click of the "English" menu entry: writes their design captions, the English ones, back into the
// controls of the panels of form1 that its caption table says, and their design names for screen readers
// into the result fields and erase buttons, each control then told to screen readers as English, then
// says so in English. An About window keeps its text,
// Portuguese included.
void EnglishSwitch(toolkit::Window& form1);

// The Click of the "Português" menu entry: writes the Portuguese captions of the panels, where its
// caption table gives one, and the Portuguese names of the result fields and erase buttons into form1,
// and the Portuguese About text into Form2's Label1 (making the About window, hidden, if none exists),
// each control so written told to screen readers as Brazilian Portuguese, then says so in Portuguese.
void PortugueseSwitch(toolkit::Window& form1, Form2& form2);

} // namespace ulmero
