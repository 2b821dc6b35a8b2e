// SPDX-License-Identifier: MIT
// The main window's layout as the tests know it: its tables typed from the design, apart from the
// program's own, so that a fault in the program's tables shows against them; and the unit of every
// layout, the twip. Every window test reads these tables; none keeps a copy of its own.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/conversions.h"

namespace layout {

inline constexpr int kTwips = 15; // to the logical pixel

// The geometry of a control in twips, from the top-left corner of its window's client area.
inline QRect InTwips(const QWidget* control) {
    const QRect pixels = control->geometry();
    return {pixels.x() * kTwips, pixels.y() * kTwips, pixels.width() * kTwips, pixels.height() * kTwips};
}

// Where a window's Load puts one of its edges, in pixels: half the window's outer size taken from half
// the screen's, in twips, passed on as a single and rounded to the pixel. 800 pixels and 11595 twips
// give 6000 - 5797.5 = 202.5 twips; a screen smaller than the window gives a negative edge.
inline int CentredEdge(int screenPixels, double outerTwips) {
    const auto twips = static_cast<float>(screenPixels * kTwips / 2.0 - outerTwips / 2);
    return static_cast<int>(std::lround(twips / kTwips));
}

// A control by its name in the window layout; members of control arrays carry their index.
struct Control {
    const char* name;
    int index = -1;

    // The Qt object name: "Text1", and "Label2_0" for index 0 of Label2.
    QString ObjectName() const {
        return index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
    }
    friend bool operator==(const Control& a, const Control& b) {
        return std::strcmp(a.name, b.name) == 0 && a.index == b.index;
    }
};

inline QString FieldName(int number) {
    return QStringLiteral("Text%1").arg(number);
}

using enum ulmero::Conversion;

// clang-format off

// The rows of the panels from top to bottom: the row's unit label, convert button, input and result
// fields (numbers of Text1 to Text32) and conversion.
struct PanelRow {
    Control label;
    Control button;
    int input;
    int result;
    ulmero::Conversion conversion;
};

inline constexpr PanelRow kPanels[] = {
//   unit label       convert button    input  result  conversion
    {{"Label1"},      {"Command15"},    1,     2,      InchesToCentimeters},
    {{"Label2", 0},   {"Command1", 1},  3,     4,      CentimetersToInches},
    {{"Label3", 0},   {"Command4"},     5,     6,      MilesToKilometers},
    {{"Label4"},      {"Command5"},     7,     8,      KilometersToMiles},
    {{"Label12"},     {"Command20"},    25,    26,     InchesToMeters},
    {{"Label13"},     {"Command21"},    27,    28,     MetersToInches},
    {{"Label5"},      {"Command7"},     9,     10,     FeetToCentimeters},
    {{"Label2", 1},   {"Command8"},     11,    12,     CentimetersToFeet},
    {{"Label8"},      {"Command13"},    17,    18,     PoundsToKilos},
    {{"Label9"},      {"Command14"},    19,    20,     KilosToPounds},
    {{"Label6"},      {"Command10"},    13,    14,     FahrenheitToCelsius},
    {{"Label7"},      {"Command11"},    15,    16,     CelsiusToFahrenheit},
    {{"Label10"},     {"Command17"},    21,    22,     CelsiusToKelvin},
    {{"Label11"},     {"Command18"},    23,    24,     KelvinToCelsius},
    {{"Label14"},     {"Command23"},    29,    30,     YardsToMeters},
    {{"Label15"},     {"Command24"},    31,    32,     MetersToYards},
};

// One erase button to a panel, from top to bottom, and the fields it empties, in order.
struct EraseRow {
    Control button;
    std::array<int, 4> fields;
};

inline constexpr EraseRow kErase[] = {
    {{"Command2"},  {1, 2, 3, 4}},
    {{"Command3"},  {5, 6, 7, 8}},
    {{"Command19"}, {25, 26, 27, 28}},
    {{"Command6"},  {9, 10, 11, 12}},
    {{"Command12"}, {17, 18, 19, 20}},
    {{"Command9"},  {13, 14, 15, 16}},
    {{"Command16"}, {21, 22, 23, 24}},
    {{"Command22"}, {31, 32, 30, 29}},
};

// The caption table of the panels: each control's design caption, what the English switch writes and
// what the Portuguese switch writes (nullptr: that switch leaves the control alone), and the field the
// caption names for screen readers (the unit label the input field of its row; 0: none). Label6, Label9
// and Label11 read the same in both languages.
struct CaptionRow {
    Control control;
    const char* design;
    const char* english;
    const char* portuguese;
    int names;
};

inline constexpr CaptionRow kCaptions[] = {
//   control           design                    English switch writes     Portuguese switch writes      names
    {{"Label1"},       "Inches",                 "Inches",                 "Polegadas",                  1},
    {{"Command15"},    "Convert to centimeters", "Convert to centimeters", "Converter para centímetros", 0},
    {{"Label2", 0},    "Centimeters",            "Centimeters",            "Centímetros",                3},
    {{"Command1", 1},  "Convert to inches",      "Convert to inches",      "Converter para polegadas",   0},
    {{"Command2"},     "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label3", 0},    "Miles",                  "Miles",                  "Milhas",                     5},
    {{"Command4"},     "Convert to kilometers",  "Convert to kilometers",  "Converter para kilometros",  0},
    {{"Label4"},       "Kilometers",             "Kilometers",             "Kilometros",                 7},
    {{"Command5"},     "Convert to miles",       "Convert to miles",       "Converter para milhas",      0},
    {{"Command3"},     "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label12"},      "Inches",                 "Inches",                 "Polegadas",                  25},
    {{"Command20"},    "Convert to meters",      "Convert to meters",      "Converter para metros",      0},
    {{"Label13"},      "Meters",                 "Meters",                 "Metros",                     27},
    {{"Command21"},    "Convert to inches",      "Convert to inches",      "Converter para polegadas",   0},
    {{"Command19"},    "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label5"},       "Feets",                  "Feets",                  "Pés",                        9},
    {{"Command7"},     "Convert to centimeters", "Convert to centimeters", "Converter para centímetros", 0},
    {{"Label2", 1},    "Centimeters",            "Centimeters",            "Centímetros",                11},
    {{"Command8"},     "Convert to feets",       "Convert to feets",       "Converter para pés",         0},
    {{"Command6"},     "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label8"},       "Pounds",                 "Pounds",                 "Libras",                     17},
    {{"Command13"},    "Convert to kilos",       "Convert to kilos",       "Converter para kilos",       0},
    {{"Label9"},       "Kilos",                  "Kilos",                  "Kilos",                      19},
    {{"Command14"},    "Convert to pounds",      "Convert to pounds",      "Converter para libras",      0},
    {{"Command12"},    "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label6"},       "Farenheit",              nullptr,                  nullptr,                      13},
    {{"Command10"},    "Convert to celsius",     "Convert to celsius",     "Converter para celsos",      0},
    {{"Label7"},       "Celsius",                "Celsius",                "Celsos",                     15},
    {{"Command11"},    "Convert to farenheit",   "Convert to farenheit",   "Converter para farenheit",   0},
    {{"Command9"},     "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label10"},      "Celsius",                "Celsius",                "Celsos",                     21},
    {{"Command17"},    "Convert to kelvin",      "Convert to kelvin",      "Converter para kelvin",      0},
    {{"Label11"},      "Kelvin",                 "Kelvin",                 nullptr,                      23},
    {{"Command18"},    "Convert to celsius",     "Convert to celsius",     "Converter para celsos",      0},
    {{"Command16"},    "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
    {{"Label14"},      "Yards",                  "Yards",                  "Jardas",                     29},
    {{"Command23"},    "Convert to meters",      "Convert to meters",      "Converter para metros",      0},
    {{"Label15"},      "Meters",                 "Meters",                 "Metros",                     31},
    {{"Command24"},    "Convert to yards",       "Convert to yards",       "Converter para jardas",      0},
    {{"Command22"},    "Erase Fields",           "Erase Fields",           "Apagar Campos",              0},
};

// What screen readers call the controls whose captions do not say what they are, as Form1 is made (and
// after the English switch) and after the Portuguese switch: each result field its unit and that it is
// the result, each erase button the panel it empties. The names keep the captions' spellings.
struct NameRow {
    Control control;
    const char* english;
    const char* portuguese;
};

inline constexpr NameRow kNames[] = {
//   control         English                                   Portuguese
    {{"Text2"},      "Centimeters, result",                    "Centímetros, resultado"},
    {{"Text4"},      "Inches, result",                         "Polegadas, resultado"},
    {{"Command2"},   "Erase fields, inches and centimeters",   "Apagar campos, polegadas e centímetros"},
    {{"Text6"},      "Kilometers, result",                     "Kilometros, resultado"},
    {{"Text8"},      "Miles, result",                          "Milhas, resultado"},
    {{"Command3"},   "Erase fields, miles and kilometers",     "Apagar campos, milhas e kilometros"},
    {{"Text26"},     "Meters, result",                         "Metros, resultado"},
    {{"Text28"},     "Inches, result",                         "Polegadas, resultado"},
    {{"Command19"},  "Erase fields, inches and meters",        "Apagar campos, polegadas e metros"},
    {{"Text10"},     "Centimeters, result",                    "Centímetros, resultado"},
    {{"Text12"},     "Feets, result",                          "Pés, resultado"},
    {{"Command6"},   "Erase fields, feets and centimeters",    "Apagar campos, pés e centímetros"},
    {{"Text18"},     "Kilos, result",                          "Kilos, resultado"},
    {{"Text20"},     "Pounds, result",                         "Libras, resultado"},
    {{"Command12"},  "Erase fields, pounds and kilos",         "Apagar campos, libras e kilos"},
    {{"Text14"},     "Celsius, result",                        "Celsos, resultado"},
    {{"Text16"},     "Farenheit, result",                      "Farenheit, resultado"},
    {{"Command9"},   "Erase fields, farenheit and celsius",    "Apagar campos, farenheit e celsos"},
    {{"Text22"},     "Kelvin, result",                         "Kelvin, resultado"},
    {{"Text24"},     "Celsius, result",                        "Celsos, resultado"},
    {{"Command16"},  "Erase fields, celsius and kelvin",       "Apagar campos, celsos e kelvin"},
    {{"Text30"},     "Meters, result",                         "Metros, resultado"},
    {{"Text32"},     "Yards, result",                          "Jardas, resultado"},
    {{"Command22"},  "Erase fields, yards and meters",         "Apagar campos, jardas e metros"},
};

// What the picture strip shows, as screen readers say it: its three lines of text, from the left.
inline constexpr char kPicture5Name[] = "Ulmero v3.0, Final Release, by Ivo Marrequim";

// The tab indexes of Form1, panel by panel. Labels carry one but never take the focus.
struct TabIndex {
    Control control;
    int index;
};

inline constexpr TabIndex kTabIndexes[] = {
    {{"Label1"}, 0},     {{"Text1"}, 1},      {{"Text2"}, 2},      {{"Label2", 0}, 3},  {{"Text3"}, 4},
    {{"Command1", 1}, 5}, {{"Text4"}, 6},     {{"Command2"}, 7},   {{"Command15"}, 35},
    {{"Text5"}, 8},      {{"Text6"}, 9},      {{"Text7"}, 10},     {{"Text8"}, 11},     {{"Label3", 0}, 12},
    {{"Command3"}, 13},  {{"Label4"}, 14},    {{"Command4"}, 15},  {{"Command5"}, 16},
    {{"Text25"}, 54},    {{"Text26"}, 55},    {{"Text27"}, 56},    {{"Text28"}, 57},    {{"Command19"}, 58},
    {{"Command20"}, 59}, {{"Command21"}, 60}, {{"Label12"}, 61},   {{"Label13"}, 62},
    {{"Text9"}, 17},     {{"Text10"}, 18},    {{"Text11"}, 19},    {{"Text12"}, 20},    {{"Command6"}, 21},
    {{"Command7"}, 22},  {{"Command8"}, 23},  {{"Label5"}, 24},    {{"Label2", 1}, 25},
    {{"Text17"}, 26},    {{"Text18"}, 27},    {{"Text19"}, 28},    {{"Text20"}, 29},    {{"Command12"}, 30},
    {{"Label8"}, 31},    {{"Label9"}, 32},    {{"Command13"}, 33}, {{"Command14"}, 34},
    {{"Text13"}, 36},    {{"Text14"}, 37},    {{"Text15"}, 38},    {{"Text16"}, 39},    {{"Command9"}, 40},
    {{"Command10"}, 41}, {{"Command11"}, 42}, {{"Label6"}, 43},    {{"Label7"}, 44},
    {{"Text21"}, 45},    {{"Text22"}, 46},    {{"Text23"}, 47},    {{"Text24"}, 48},    {{"Command16"}, 49},
    {{"Command17"}, 50}, {{"Command18"}, 51}, {{"Label10"}, 52},   {{"Label11"}, 53},
    {{"Text29"}, 63},    {{"Text30"}, 64},    {{"Text31"}, 65},    {{"Text32"}, 66},    {{"Command22"}, 67},
    {{"Command23"}, 68}, {{"Command24"}, 69}, {{"Label14"}, 70},   {{"Label15"}, 71},
    {{"Label16"}, 72},   {{"Picture5"}, 73},
};

// clang-format on

// The panel row of a convert button.
inline const PanelRow& RowOf(const Control& button) {
    for (const PanelRow& row : kPanels) {
        if (row.button == button) {
            return row;
        }
    }
    qFatal("%s converts nothing", qPrintable(button.ObjectName()));
}

// The design caption of a control of the caption table.
inline QString DesignCaption(const Control& control) {
    for (const CaptionRow& row : kCaptions) {
        if (row.control == control) {
            return QString::fromUtf8(row.design);
        }
    }
    qFatal("%s has no caption", qPrintable(control.ObjectName()));
}

} // namespace layout
