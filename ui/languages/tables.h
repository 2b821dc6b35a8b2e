// SPDX-License-Identifier: MIT
// What the two language switches write, control by control; Form1 checks each name at compile time.
#pragma once

#include <optional>
#include <string_view>

#include "ui/toolkit/design.h"

namespace ulmero::languages {

using toolkit::ControlName;

// Holds the texts that EnglishSwitch and PortugueseSwitch walk through, in four tables keyed by
// control, plus the Portuguese About text. Portuguese is stored in full, while for English a row
// says at most whether to act, since the words come back from the design Form1 was built with. The
// tables overlap: a convert or erase button has a caption in kCaptions and a name in kNames, and
// an erase button also a message in kHeard. A new panel therefore needs rows in all four.
enum class English { WritesDesignCaption, LeavesCaption };

using Portuguese = std::optional<std::string_view>;
// An empty optional is not the same as an empty text: PortugueseSwitch tests for a value and skips
// the row, whereas an empty text would be written and blank the caption.
inline constexpr Portuguese kLeavesCaption = std::nullopt;

// The two sides decide independently. Label6 is left alone by both switches; Label11 is skipped by
// the Portuguese one but still written by the English one, which also marks it as English.
struct CaptionRow {
    // Name and index together: {"Label2", 0} is the centimeter label of panel 1 and {"Label2", 1}
    // that of panel 4, so the name alone does not tell them apart.
    ControlName control;
    // No English text is kept here, so a changed English caption is edited in Form1's tables
    // alone.
    English english;
    Portuguese portuguese;
};

// clang-format off

// The panels' captions, top to bottom.
// The captions, names and texts keep their own spellings on purpose, in both languages and in
// About ("Feets", "Farenheit", "kilometros", "Celsos", "complains", About's missing space after its
// first sentence): they are not to be corrected.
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

// Each names its field and follows each result (ResultNaming).
struct ResultRow {
    // Has to be a result field, not an input: only results are made with a unit, and Form1 stops
    // the build otherwise.
    ControlName field;
    // Written with its capital because it opens the field's name; the unit heard is lowered from
    // it, so "Pés" yields "Pés, resultado" and "pés".
    std::string_view unit;
};

// One row for each of the sixteen result fields, in the order of Form1's kPanels. The order only
// helps the reader, as each row is applied by its field's name. A result field without a row would
// keep its English name and unit after the Portuguese switch, so a new one needs its row added
// here.
inline constexpr ResultRow kResultUnits[] = {
//   result field    Portuguese switch: the unit of its results
    {{"Text2"},      "Centímetros"},
    {{"Text4"},      "Polegadas"},
    {{"Text6"},      "Kilometros"},
    {{"Text8"},      "Milhas"},
    {{"Text26"},     "Metros"},
    {{"Text28"},     "Polegadas"},
    {{"Text10"},     "Centímetros"},
    {{"Text12"},     "Pés"},
    {{"Text18"},     "Kilos"},
    {{"Text20"},     "Libras"},
    {{"Text14"},     "Celsos"},
    {{"Text16"},     "Farenheit"},
    {{"Text22"},     "Kelvin"},
    {{"Text24"},     "Celsos"},
    {{"Text30"},     "Metros"},
    {{"Text32"},     "Jardas"},
};

// Spoken names carry both units because the visible captions repeat: "Apagar Campos" is on eight
// buttons and "Converter para centímetros" on two.
struct NameRow {
    ControlName control;
    // Not optional, unlike a caption: both switches act on each row, the English one with the name
    // from the design.
    std::string_view portuguese;
};

// Four rows a panel: its two convert buttons, its erase button, then the panel itself. The panels
// have no caption row, so this table is also what gets their language set.
inline constexpr NameRow kNames[] = {
//   control           Portuguese switch names it
    {{"Command15"},    "Converter polegadas para centímetros"},
    {{"Command1", 1},  "Converter centímetros para polegadas"},
    {{"Command2"},     "Apagar campos, polegadas e centímetros"},
    {{"Panel1"},       "Polegadas e centímetros"},
    {{"Command4"},     "Converter milhas para kilometros"},
    {{"Command5"},     "Converter kilometros para milhas"},
    {{"Command3"},     "Apagar campos, milhas e kilometros"},
    {{"Panel2"},       "Milhas e kilometros"},
    {{"Command20"},    "Converter polegadas para metros"},
    {{"Command21"},    "Converter metros para polegadas"},
    {{"Command19"},    "Apagar campos, polegadas e metros"},
    {{"Panel3"},       "Polegadas e metros"},
    {{"Command7"},     "Converter pés para centímetros"},
    {{"Command8"},     "Converter centímetros para pés"},
    {{"Command6"},     "Apagar campos, pés e centímetros"},
    {{"Panel4"},       "Pés e centímetros"},
    {{"Command13"},    "Converter libras para kilos"},
    {{"Command14"},    "Converter kilos para libras"},
    {{"Command12"},    "Apagar campos, libras e kilos"},
    {{"Panel5"},       "Libras e kilos"},
    {{"Command10"},    "Converter farenheit para celsos"},
    {{"Command11"},    "Converter celsos para farenheit"},
    {{"Command9"},     "Apagar campos, farenheit e celsos"},
    {{"Panel6"},       "Farenheit e Celsos"},
    {{"Command17"},    "Converter celsos para kelvin"},
    {{"Command18"},    "Converter kelvin para celsos"},
    {{"Command16"},    "Apagar campos, celsos e kelvin"},
    {{"Panel7"},       "Celsos e Kelvin"},
    {{"Command23"},    "Converter jardas para metros"},
    {{"Command24"},    "Converter metros para jardas"},
    {{"Command22"},    "Apagar campos, jardas e metros"},
    {{"Panel8"},       "Jardas e metros"},
};

// What screen readers hear after a click of each erase button, in Portuguese; the English switch gives
// back what Form1 is made with.
struct HeardRow {
    // The switches set only the text for it; its language comes from its rows in kCaptions and
    // kNames, whose loops run earlier.
    ControlName button;
    std::string_view portuguese;
};

// One row a panel, in panel order, each with the same two units as the erase button's name in
// kNames, so that what is heard matches the button pressed.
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

inline constexpr std::string_view kPortugueseAboutText =
    "O Ulmero foi escrito por Ivo Marrequim, de 16 anos, de Campinas, Brasil. "
    "Esse programa foi feito para simplificar a comunicação entre os E.U.A e os outros países que não usam "
    "milhas, polegadas, pés ou libras. Obrigado por realizar o download desse programa e se você tiver alguma "
    "idéia ou reclamações, mande um e-mail para ivo.marrequim@example.org";

} // namespace ulmero::languages
