// SPDX-License-Identifier: MIT
#include "ui/languages/languages.h"

#include <optional>
#include <string_view>

#include "ui/toolkit/design.h"
#include "ui/toolkit/program.h"

namespace ulmero {

namespace {

using toolkit::ControlName;

// The languages as screen readers are told them: the Portuguese is Brazil's.
constexpr std::string_view kEnglishTag = "en";
constexpr std::string_view kPortugueseTag = "pt-BR";

// What the English switch does to a control's caption: writes back its design caption, the English
// caption that Form1 is made with, or leaves the caption as it stands.
enum class English { WritesDesignCaption, LeavesCaption };

// What the Portuguese switch writes into a control's caption: a text, or kLeavesCaption, nothing: it
// leaves the caption as it stands.
using Portuguese = std::optional<std::string_view>;
constexpr Portuguese kLeavesCaption = std::nullopt;

struct CaptionRow {
    ControlName control;
    English english;
    Portuguese portuguese;
};

// clang-format off

// The captions of the eight panels, from top to bottom; within a panel row 1, row 2, the erase button.
// A caption that a switch leaves reads the same in both languages, so the panels always show one column
// whole. "kilometros", "Kilometros", "celsos", "Celsos" and "farenheit" are the program's own spellings,
// on purpose: they stay as written, and are not to be corrected.
constexpr CaptionRow kCaptions[] = {
//   control           English switch                Portuguese switch writes
    // 1 inches/centimeters
    {{"Label1"},       English::WritesDesignCaption, "Polegadas"},
    {{"Command15"},    English::WritesDesignCaption, "Converter para centímetros"},
    {{"Label2", 0},    English::WritesDesignCaption, "Centímetros"},
    {{"Command1", 1},  English::WritesDesignCaption, "Converter para polegadas"},
    {{"Command2"},     English::WritesDesignCaption, "Apagar Campos"},
    // 2 miles/kilometers
    {{"Label3", 0},    English::WritesDesignCaption, "Milhas"},
    {{"Command4"},     English::WritesDesignCaption, "Converter para kilometros"},
    {{"Label4"},       English::WritesDesignCaption, "Kilometros"},
    {{"Command5"},     English::WritesDesignCaption, "Converter para milhas"},
    {{"Command3"},     English::WritesDesignCaption, "Apagar Campos"},
    // 3 inches/meters
    {{"Label12"},      English::WritesDesignCaption, "Polegadas"},
    {{"Command20"},    English::WritesDesignCaption, "Converter para metros"},
    {{"Label13"},      English::WritesDesignCaption, "Metros"},
    {{"Command21"},    English::WritesDesignCaption, "Converter para polegadas"},
    {{"Command19"},    English::WritesDesignCaption, "Apagar Campos"},
    // 4 feet/centimeters
    {{"Label5"},       English::WritesDesignCaption, "Pés"},
    {{"Command7"},     English::WritesDesignCaption, "Converter para centímetros"},
    {{"Label2", 1},    English::WritesDesignCaption, "Centímetros"},
    {{"Command8"},     English::WritesDesignCaption, "Converter para pés"},
    {{"Command6"},     English::WritesDesignCaption, "Apagar Campos"},
    // 5 pounds/kilos
    {{"Label8"},       English::WritesDesignCaption, "Libras"},
    {{"Command13"},    English::WritesDesignCaption, "Converter para kilos"},
    {{"Label9"},       English::WritesDesignCaption, "Kilos"},
    {{"Command14"},    English::WritesDesignCaption, "Converter para libras"},
    {{"Command12"},    English::WritesDesignCaption, "Apagar Campos"},
    // 6 Fahrenheit/Celsius
    {{"Label6"},       English::LeavesCaption,       kLeavesCaption /* "Farenheit" */},
    {{"Command10"},    English::WritesDesignCaption, "Converter para celsos"},
    {{"Label7"},       English::WritesDesignCaption, "Celsos"},
    {{"Command11"},    English::WritesDesignCaption, "Converter para farenheit"},
    {{"Command9"},     English::WritesDesignCaption, "Apagar Campos"},
    // 7 Celsius/Kelvin
    {{"Label10"},      English::WritesDesignCaption, "Celsos"},
    {{"Command17"},    English::WritesDesignCaption, "Converter para kelvin"},
    {{"Label11"},      English::WritesDesignCaption, kLeavesCaption /* "Kelvin" */},
    {{"Command18"},    English::WritesDesignCaption, "Converter para celsos"},
    {{"Command16"},    English::WritesDesignCaption, "Apagar Campos"},
    // 8 yards/meters
    {{"Label14"},      English::WritesDesignCaption, "Jardas"},
    {{"Command23"},    English::WritesDesignCaption, "Converter para metros"},
    {{"Label15"},      English::WritesDesignCaption, "Metros"},
    {{"Command24"},    English::WritesDesignCaption, "Converter para jardas"},
    {{"Command22"},    English::WritesDesignCaption, "Apagar Campos"},
};

// What screen readers call the controls whose captions do not say what they are: each result field
// its unit, each erase button the panel it empties. The English switch gives back the names Form1 is
// made with; the Portuguese names follow the Portuguese captions, spellings included: "Kilometros",
// "Celsos" and "Farenheit", in either case, are the program's own, on purpose, and stay as written.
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

} // namespace

// Every write comes before the message, so the new captions are in place when it opens.
void EnglishSwitch(toolkit::Window& form1) {
    for (const CaptionRow& row : kCaptions) {
        if (row.english == English::WritesDesignCaption) {
            form1.SetCaption(row.control, form1.DesignCaption(row.control));
            form1.SetLanguage(row.control, kEnglishTag);
        }
    }
    for (const NameRow& row : kNames) {
        form1.SetAccessibleName(row.control, form1.DesignAccessibleName(row.control));
        form1.SetLanguage(row.control, kEnglishTag);
    }
    toolkit::InfoMessage("The language has been changed to English", "Alert", kEnglishTag);
}

void PortugueseSwitch(toolkit::Window& form1, Form2& form2) {
    for (const CaptionRow& row : kCaptions) {
        if (row.portuguese) {
            form1.SetCaption(row.control, *row.portuguese);
            form1.SetLanguage(row.control, kPortugueseTag);
        }
    }
    for (const NameRow& row : kNames) {
        form1.SetAccessibleName(row.control, row.portuguese);
        form1.SetLanguage(row.control, kPortugueseTag);
    }
    form2.SetLabel1(kPortugueseAboutText, kPortugueseTag);
    toolkit::InfoMessage("O idioma foi mudado para Português", "Alerta", kPortugueseTag);
}

} // namespace ulmero
