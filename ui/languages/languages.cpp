// SPDX-License-Identifier: MIT
#include "ui/languages/languages.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "ui/toolkit/design.h"
#include "ui/toolkit/program.h"

namespace ulmero {

namespace {

using toolkit::ControlName;

// What the English switch does to a control: writes back its design caption, the English caption that
// Form1 is made with, or leaves it as it stands.
enum class English { WritesDesignCaption, Keeps };
constexpr English kDesign = English::WritesDesignCaption;
constexpr English kKept = English::Keeps;

// What the Portuguese switch writes into a control; none: it leaves the control as it stands.
using Writes = std::optional<std::string_view>;
constexpr Writes kKeeps = std::nullopt;

struct CaptionRow {
    ControlName control;
    English english;
    Writes portuguese;
};

// clang-format off

// The captions of the eight panels, from top to bottom; within a panel row 1, row 2, the erase button.
// A caption that a switch keeps reads the same in both languages, so the panels always show one column
// whole.
constexpr CaptionRow kCaptions[] = {
//   control           English switch    Portuguese switch writes
    // 1 inches/centimeters
    {{"Label1"},       kDesign,          "Polegadas"},
    {{"Command15"},    kDesign,          "Converter para centímetros"},
    {{"Label2", 0},    kDesign,          "Centímetros"},
    {{"Command1", 1},  kDesign,          "Converter para polegadas"},
    {{"Command2"},     kDesign,          "Apagar Campos"},
    // 2 miles/kilometers
    {{"Label3", 0},    kDesign,          "Milhas"},
    {{"Command4"},     kDesign,          "Converter para kilometros"},
    {{"Label4"},       kDesign,          "Kilometros"},
    {{"Command5"},     kDesign,          "Converter para milhas"},
    {{"Command3"},     kDesign,          "Apagar Campos"},
    // 3 inches/meters
    {{"Label12"},      kDesign,          "Polegadas"},
    {{"Command20"},    kDesign,          "Converter para metros"},
    {{"Label13"},      kDesign,          "Metros"},
    {{"Command21"},    kDesign,          "Converter para polegadas"},
    {{"Command19"},    kDesign,          "Apagar Campos"},
    // 4 feet/centimeters
    {{"Label5"},       kDesign,          "Pés"},
    {{"Command7"},     kDesign,          "Converter para centímetros"},
    {{"Label2", 1},    kDesign,          "Centímetros"},
    {{"Command8"},     kDesign,          "Converter para pés"},
    {{"Command6"},     kDesign,          "Apagar Campos"},
    // 5 pounds/kilos
    {{"Label8"},       kDesign,          "Libras"},
    {{"Command13"},    kDesign,          "Converter para kilos"},
    {{"Label9"},       kDesign,          "Kilos"},
    {{"Command14"},    kDesign,          "Converter para libras"},
    {{"Command12"},    kDesign,          "Apagar Campos"},
    // 6 Fahrenheit/Celsius
    {{"Label6"},       kKept,            kKeeps /* "Farenheit" */},
    {{"Command10"},    kDesign,          "Converter para celsos"},
    {{"Label7"},       kDesign,          "Celsos"},
    {{"Command11"},    kDesign,          "Converter para farenheit"},
    {{"Command9"},     kDesign,          "Apagar Campos"},
    // 7 Celsius/Kelvin
    {{"Label10"},      kDesign,          "Celsos"},
    {{"Command17"},    kDesign,          "Converter para kelvin"},
    {{"Label11"},      kDesign,          kKeeps /* "Kelvin" */},
    {{"Command18"},    kDesign,          "Converter para celsos"},
    {{"Command16"},    kDesign,          "Apagar Campos"},
    // 8 yards/meters
    {{"Label14"},      kDesign,          "Jardas"},
    {{"Command23"},    kDesign,          "Converter para metros"},
    {{"Label15"},      kDesign,          "Metros"},
    {{"Command24"},    kDesign,          "Converter para jardas"},
    {{"Command22"},    kDesign,          "Apagar Campos"},
};

// What screen readers call the controls whose captions do not say what they are: each result field
// its unit, each erase button the panel it empties. The English switch gives back the names Form1 is
// made with; the Portuguese names follow the Portuguese captions.
struct NameRow {
    ControlName control;
    std::string_view portuguese;
};

constexpr NameRow kNames[] = {
//   control         Portuguese switch names it
    // 1 inches/centimeters
    {{"Text2"},      "Centímetros, resultado"},
    {{"Text4"},      "Polegadas, resultado"},
    {{"Command2"},   "Apagar campos, polegadas e centímetros"},
    // 2 miles/kilometers
    {{"Text6"},      "Kilometros, resultado"},
    {{"Text8"},      "Milhas, resultado"},
    {{"Command3"},   "Apagar campos, milhas e kilometros"},
    // 3 inches/meters
    {{"Text26"},     "Metros, resultado"},
    {{"Text28"},     "Polegadas, resultado"},
    {{"Command19"},  "Apagar campos, polegadas e metros"},
    // 4 feet/centimeters
    {{"Text10"},     "Centímetros, resultado"},
    {{"Text12"},     "Pés, resultado"},
    {{"Command6"},   "Apagar campos, pés e centímetros"},
    // 5 pounds/kilos
    {{"Text18"},     "Kilos, resultado"},
    {{"Text20"},     "Libras, resultado"},
    {{"Command12"},  "Apagar campos, libras e kilos"},
    // 6 Fahrenheit/Celsius
    {{"Text14"},     "Celsos, resultado"},
    {{"Text16"},     "Farenheit, resultado"},
    {{"Command9"},   "Apagar campos, farenheit e celsos"},
    // 7 Celsius/Kelvin
    {{"Text22"},     "Kelvin, resultado"},
    {{"Text24"},     "Celsos, resultado"},
    {{"Command16"},  "Apagar campos, celsos e kelvin"},
    // 8 yards/meters
    {{"Text30"},     "Metros, resultado"},
    {{"Text32"},     "Jardas, resultado"},
    {{"Command22"},  "Apagar campos, jardas e metros"},
};

// clang-format on

static_assert(std::size(kCaptions) == 40);
static_assert(std::ranges::count(kCaptions, kDesign, &CaptionRow::english) == 39); // all but Label6
static_assert(std::ranges::count_if(kCaptions, [](const CaptionRow& row) { return row.portuguese.has_value(); }) ==
              38); // all but Label6 and Label11

} // namespace

// Every write comes before the message, so the new captions are in place when it opens.
void EnglishSwitch(toolkit::Window& form1) {
    for (const CaptionRow& row : kCaptions) {
        if (row.english == kDesign) {
            form1.SetCaption(row.control, form1.DesignCaption(row.control));
        }
    }
    for (const NameRow& row : kNames) {
        form1.SetAccessibleName(row.control, form1.DesignAccessibleName(row.control));
    }
    toolkit::InfoMessage("The language has been changed to English", "Alert");
}

void PortugueseSwitch(toolkit::Window& form1, Form2& form2) {
    for (const CaptionRow& row : kCaptions) {
        if (row.portuguese) {
            form1.SetCaption(row.control, *row.portuguese);
        }
    }
    for (const NameRow& row : kNames) {
        form1.SetAccessibleName(row.control, row.portuguese);
    }
    form2.SetLabel1(kPortugueseAboutText);
    toolkit::InfoMessage("O idioma foi mudado para Português", "Alerta");
}

} // namespace ulmero
