// SPDX-License-Identifier: MIT
// What the two language switches write, control by control: the panels' caption table, the names and
// units for screen readers, and the Portuguese About text. Every Portuguese text of the program is here.
// Form1 checks, when it is built, that every control these tables name is one its design makes, of the
// kind the switch writes.
#pragma once

#include <optional>
#include <string_view>

#include "ui/toolkit/design.h"

namespace ulmero::languages {

using toolkit::ControlName;

// What the English switch does to a control's caption: writes back its design caption, the English
// caption that Form1 is made with, or leaves the caption as it stands.
enum class English { WritesDesignCaption, LeavesCaption };

// What the Portuguese switch writes into a control's caption: a text, or kLeavesCaption, nothing: it
// leaves the caption as it stands.
using Portuguese = std::optional<std::string_view>;
inline constexpr Portuguese kLeavesCaption = std::nullopt;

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
inline constexpr CaptionRow kCaptions[] = {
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

// What screen readers call the controls whose captions do not say what they are. Each result field is
// called by the unit of its results (ResultNaming), and hears it after each result; the English switch
// gives back the names and units Form1 is made with. The Portuguese units are the Portuguese captions'
// words, spellings included: "Kilometros", "Celsos" and "Farenheit" are the program's own, on purpose,
// and stay as written.
struct ResultRow {
    ControlName field;
    std::string_view unit;
};

inline constexpr ResultRow kResultUnits[] = {
//   result field    Portuguese switch: the unit of its results
    // 1 inches/centimeters
    {{"Text2"},      "Centímetros"},
    {{"Text4"},      "Polegadas"},
    // 2 miles/kilometers
    {{"Text6"},      "Kilometros"},
    {{"Text8"},      "Milhas"},
    // 3 inches/meters
    {{"Text26"},     "Metros"},
    {{"Text28"},     "Polegadas"},
    // 4 feet/centimeters
    {{"Text10"},     "Centímetros"},
    {{"Text12"},     "Pés"},
    // 5 pounds/kilos
    {{"Text18"},     "Kilos"},
    {{"Text20"},     "Libras"},
    // 6 Fahrenheit/Celsius
    {{"Text14"},     "Celsos"},
    {{"Text16"},     "Farenheit"},
    // 7 Celsius/Kelvin
    {{"Text22"},     "Kelvin"},
    {{"Text24"},     "Celsos"},
    // 8 yards/meters
    {{"Text30"},     "Metros"},
    {{"Text32"},     "Jardas"},
};

// Each erase button is called by the panel it empties, each convert button by both its units, and each
// panel by its units, with the same spellings as the units.
struct NameRow {
    ControlName control;
    std::string_view portuguese;
};

inline constexpr NameRow kNames[] = {
//   control           Portuguese switch names it
    // 1 inches/centimeters
    {{"Command15"},    "Converter polegadas para centímetros"},
    {{"Command1", 1},  "Converter centímetros para polegadas"},
    {{"Command2"},     "Apagar campos, polegadas e centímetros"},
    {{"Panel1"},       "Polegadas e centímetros"},
    // 2 miles/kilometers
    {{"Command4"},     "Converter milhas para kilometros"},
    {{"Command5"},     "Converter kilometros para milhas"},
    {{"Command3"},     "Apagar campos, milhas e kilometros"},
    {{"Panel2"},       "Milhas e kilometros"},
    // 3 inches/meters
    {{"Command20"},    "Converter polegadas para metros"},
    {{"Command21"},    "Converter metros para polegadas"},
    {{"Command19"},    "Apagar campos, polegadas e metros"},
    {{"Panel3"},       "Polegadas e metros"},
    // 4 feet/centimeters
    {{"Command7"},     "Converter pés para centímetros"},
    {{"Command8"},     "Converter centímetros para pés"},
    {{"Command6"},     "Apagar campos, pés e centímetros"},
    {{"Panel4"},       "Pés e centímetros"},
    // 5 pounds/kilos
    {{"Command13"},    "Converter libras para kilos"},
    {{"Command14"},    "Converter kilos para libras"},
    {{"Command12"},    "Apagar campos, libras e kilos"},
    {{"Panel5"},       "Libras e kilos"},
    // 6 Fahrenheit/Celsius
    {{"Command10"},    "Converter farenheit para celsos"},
    {{"Command11"},    "Converter celsos para farenheit"},
    {{"Command9"},     "Apagar campos, farenheit e celsos"},
    {{"Panel6"},       "Farenheit e Celsos"},
    // 7 Celsius/Kelvin
    {{"Command17"},    "Converter celsos para kelvin"},
    {{"Command18"},    "Converter kelvin para celsos"},
    {{"Command16"},    "Apagar campos, celsos e kelvin"},
    {{"Panel7"},       "Celsos e Kelvin"},
    // 8 yards/meters
    {{"Command23"},    "Converter jardas para metros"},
    {{"Command24"},    "Converter metros para jardas"},
    {{"Command22"},    "Apagar campos, jardas e metros"},
    {{"Panel8"},       "Jardas e metros"},
};

// What screen readers hear after a click of each erase button, in Portuguese; the English switch gives
// back what Form1 is made with.
struct HeardRow {
    ControlName button;
    std::string_view portuguese;
};

inline constexpr HeardRow kHeard[] = {
//   erase button      Portuguese switch: heard after a click
    {{"Command2"},     "Campos apagados, polegadas e centímetros"},
    {{"Command3"},     "Campos apagados, milhas e kilometros"},
    {{"Command19"},    "Campos apagados, polegadas e metros"},
    {{"Command6"},     "Campos apagados, pés e centímetros"},
    {{"Command12"},    "Campos apagados, libras e kilos"},
    {{"Command9"},     "Campos apagados, farenheit e celsos"},
    {{"Command16"},    "Campos apagados, celsos e kelvin"},
    {{"Command22"},    "Campos apagados, jardas e metros"},
};

// clang-format on

// The Portuguese About text, one paragraph, which the Portuguese switch writes into the About window. It
// is the program's own text, to stay exactly as written.
inline constexpr std::string_view kPortugueseAboutText =
    "O Ulmero foi escrito por Ivo Marrequim, de 16 anos, de Campinas, Brasil. "
    "Esse programa foi feito para simplificar a comunicação entre os E.U.A e os outros países que não usam "
    "milhas, polegadas, pés ou libras. Obrigado por realizar o download desse programa e se você tiver alguma "
    "idéia ou reclamações, mande um e-mail para ivo.marrequim@example.org";

} // namespace ulmero::languages
