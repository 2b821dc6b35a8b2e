#include "ui/languages/languages.h"

#include <optional>
#include <string_view>

#include "ui/toolkit/design.h"
#include "ui/toolkit/program.h"

namespace ulmero {

namespace {

using toolkit::ControlName;

enum class Role { UnitLabel, ConvertButton, EraseButton };

using Writes = std::optional<std::string_view>;
constexpr Writes kKeeps = std::nullopt; // the switch leaves the caption as it stands

struct CaptionRow {
    ControlName control;
    Role role;
    Writes english; // the design caption
    Writes portuguese;
};

using enum Role;

// clang-format off

// The captions of the eight panels, from top to bottom; within a panel row 1, row 2, the erase button.
// A caption that a switch keeps reads the same in both languages, so the panels always show one column
// whole.
constexpr CaptionRow kCaptions[] = {
//   control          role            English switch writes       Portuguese switch writes
    // 1 inches/centimeters
    {{"Label1"},      UnitLabel,      "Inches",                   "Polegadas"},
    {{"Command15"},   ConvertButton,  "Convert to centimeters",   "Converter para centímetros"},
    {{"Label2", 0},   UnitLabel,      "Centimeters",              "Centímetros"},
    {{"Command1", 1}, ConvertButton,  "Convert to inches",        "Converter para polegadas"},
    {{"Command2"},    EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 2 miles/kilometers
    {{"Label3", 0},   UnitLabel,      "Miles",                    "Milhas"},
    {{"Command4"},    ConvertButton,  "Convert to kilometers",    "Converter para kilometros"},
    {{"Label4"},      UnitLabel,      "Kilometers",               "Kilometros"},
    {{"Command5"},    ConvertButton,  "Convert to miles",         "Converter para milhas"},
    {{"Command3"},    EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 3 inches/meters
    {{"Label12"},     UnitLabel,      "Inches",                   "Polegadas"},
    {{"Command20"},   ConvertButton,  "Convert to meters",        "Converter para metros"},
    {{"Label13"},     UnitLabel,      "Meters",                   "Metros"},
    {{"Command21"},   ConvertButton,  "Convert to inches",        "Converter para polegadas"},
    {{"Command19"},   EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 4 feet/centimeters
    {{"Label5"},      UnitLabel,      "Feets",                    "Pés"},
    {{"Command7"},    ConvertButton,  "Convert to centimeters",   "Converter para centímetros"},
    {{"Label2", 1},   UnitLabel,      "Centimeters",              "Centímetros"},
    {{"Command8"},    ConvertButton,  "Convert to feets",         "Converter para pés"},
    {{"Command6"},    EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 5 pounds/kilos
    {{"Label8"},      UnitLabel,      "Pounds",                   "Libras"},
    {{"Command13"},   ConvertButton,  "Convert to kilos",         "Converter para kilos"},
    {{"Label9"},      UnitLabel,      "Kilos",                    "Kilos"},
    {{"Command14"},   ConvertButton,  "Convert to pounds",        "Converter para libras"},
    {{"Command12"},   EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 6 Fahrenheit/Celsius
    {{"Label6"},      UnitLabel,      kKeeps /* "Farenheit" */,   kKeeps /* "Farenheit" */},
    {{"Command10"},   ConvertButton,  "Convert to celsius",       "Converter para celsos"},
    {{"Label7"},      UnitLabel,      "Celsius",                  "Celsos"},
    {{"Command11"},   ConvertButton,  "Convert to farenheit",     "Converter para farenheit"},
    {{"Command9"},    EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 7 Celsius/Kelvin
    {{"Label10"},     UnitLabel,      "Celsius",                  "Celsos"},
    {{"Command17"},   ConvertButton,  "Convert to kelvin",        "Converter para kelvin"},
    {{"Label11"},     UnitLabel,      "Kelvin",                   kKeeps /* "Kelvin" */},
    {{"Command18"},   ConvertButton,  "Convert to celsius",       "Converter para celsos"},
    {{"Command16"},   EraseButton,    "Erase Fields",             "Apagar Campos"},
    // 8 yards/meters
    {{"Label14"},     UnitLabel,      "Yards",                    "Jardas"},
    {{"Command23"},   ConvertButton,  "Convert to meters",        "Converter para metros"},
    {{"Label15"},     UnitLabel,      "Meters",                   "Metros"},
    {{"Command24"},   ConvertButton,  "Convert to yards",         "Converter para jardas"},
    {{"Command22"},   EraseButton,    "Erase Fields",             "Apagar Campos"},
};

// clang-format on

constexpr int Writing(Writes CaptionRow::*column) {
    int count = 0;
    for (const CaptionRow& row : kCaptions) {
        count += (row.*column).has_value() ? 1 : 0;
    }
    return count;
}
static_assert(std::size(kCaptions) == 40);
static_assert(Writing(&CaptionRow::english) == 39);    // all but Label6
static_assert(Writing(&CaptionRow::portuguese) == 38); // all but Label6 and Label11

// Every write comes before the message, so the new captions are in place when it opens.
void WriteCaptions(toolkit::Window& form1, Writes CaptionRow::*column) {
    for (const CaptionRow& row : kCaptions) {
        if (const Writes& caption = row.*column) {
            form1.SetCaption(row.control, *caption);
        }
    }
}

} // namespace

void EnglishSwitch(toolkit::Window& form1) {
    WriteCaptions(form1, &CaptionRow::english);
    toolkit::InfoMessage("The language has been changed to English", "Alert");
}

void PortugueseSwitch(toolkit::Window& form1, Form2& form2) {
    WriteCaptions(form1, &CaptionRow::portuguese);
    form2.SetLabel1(kPortugueseAboutText);
    toolkit::InfoMessage("O idioma foi mudado para Português", "Alerta");
}

} // namespace ulmero
