// What the program takes from the platform beside its windows.
#pragma once

#include <string_view>

namespace ulmero::toolkit {

// The size of the screen, in twips.
double ScreenWidth();
double ScreenHeight();

// A modal message box with the information icon, the prompt, the title and a single OK button. Returns
// when the user dismisses it.
void InfoMessage(std::string_view prompt, std::string_view title);

// Ends the program at once: no further event is handled, and every window goes with it, shown or
// hidden, with no question and no close handler run.
void EndProgram();

} // namespace ulmero::toolkit
