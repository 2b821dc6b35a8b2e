// SPDX-License-Identifier: MIT
// The windows' layout as the tests know it: their tables typed from the design, apart from the
// program's own, so that a fault in the program's tables shows against them; and the unit of every
// layout, the twip. Every window test reads these tables, and the scripts read them through
// tools/layout-figures; none keeps a copy of its own.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The panels as screen readers know them, from top to bottom as above: each a group that holds the
// fields and convert buttons of its two rows and its erase button, called by its units; and what its
// erase button is heard to have done. As Form1 is made (and after the English switch), and after the
// Portuguese switch.
struct PanelGroup {
    const char* english;
    const char* portuguese;
    const char* erasedEnglish;
    const char* erasedPortuguese;
};

inline constexpr PanelGroup kPanelGroups[] = {
//   English                   Portuguese                  erase heard, English                      Portuguese
    {"Inches and centimeters", "Polegadas e centímetros", "Fields erased, inches and centimeters", "Campos apagados, polegadas e centímetros"},
    {"Miles and kilometers",   "Milhas e kilometros",     "Fields erased, miles and kilometers",   "Campos apagados, milhas e kilometros"},
    {"Inches and meters",      "Polegadas e metros",      "Fields erased, inches and meters",      "Campos apagados, polegadas e metros"},
    {"Feets and centimeters",  "Pés e centímetros",       "Fields erased, feets and centimeters",  "Campos apagados, pés e centímetros"},
    {"Pounds and kilos",       "Libras e kilos",          "Fields erased, pounds and kilos",       "Campos apagados, libras e kilos"},
    {"Farenheit and Celsius",  "Farenheit e Celsos",      "Fields erased, farenheit and celsius",  "Campos apagados, farenheit e celsos"},
    {"Celsius and Kelvin",     "Celsos e Kelvin",         "Fields erased, celsius and kelvin",     "Campos apagados, celsos e kelvin"},
    {"Yards and meters",       "Jardas e metros",         "Fields erased, yards and meters",       "Campos apagados, jardas e metros"},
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
// the result, each convert button both its units, each erase button the panel it empties. The names keep
// the captions' spellings.
struct NameRow {
    Control control;
    const char* english;
    const char* portuguese;
};

inline constexpr NameRow kNames[] = {
//   control           English                                   Portuguese
    {{"Text2"},        "Centimeters, result",                    "Centímetros, resultado"},
    {{"Text4"},        "Inches, result",                         "Polegadas, resultado"},
    {{"Command15"},    "Convert inches to centimeters",          "Converter polegadas para centímetros"},
    {{"Command1", 1},  "Convert centimeters to inches",          "Converter centímetros para polegadas"},
    {{"Command2"},     "Erase fields, inches and centimeters",   "Apagar campos, polegadas e centímetros"},
    {{"Text6"},        "Kilometers, result",                     "Kilometros, resultado"},
    {{"Text8"},        "Miles, result",                          "Milhas, resultado"},
    {{"Command4"},     "Convert miles to kilometers",            "Converter milhas para kilometros"},
    {{"Command5"},     "Convert kilometers to miles",            "Converter kilometros para milhas"},
    {{"Command3"},     "Erase fields, miles and kilometers",     "Apagar campos, milhas e kilometros"},
    {{"Text26"},       "Meters, result",                         "Metros, resultado"},
    {{"Text28"},       "Inches, result",                         "Polegadas, resultado"},
    {{"Command20"},    "Convert inches to meters",               "Converter polegadas para metros"},
    {{"Command21"},    "Convert meters to inches",               "Converter metros para polegadas"},
    {{"Command19"},    "Erase fields, inches and meters",        "Apagar campos, polegadas e metros"},
    {{"Text10"},       "Centimeters, result",                    "Centímetros, resultado"},
    {{"Text12"},       "Feets, result",                          "Pés, resultado"},
    {{"Command7"},     "Convert feets to centimeters",           "Converter pés para centímetros"},
    {{"Command8"},     "Convert centimeters to feets",           "Converter centímetros para pés"},
    {{"Command6"},     "Erase fields, feets and centimeters",    "Apagar campos, pés e centímetros"},
    {{"Text18"},       "Kilos, result",                          "Kilos, resultado"},
    {{"Text20"},       "Pounds, result",                         "Libras, resultado"},
    {{"Command13"},    "Convert pounds to kilos",                "Converter libras para kilos"},
    {{"Command14"},    "Convert kilos to pounds",                "Converter kilos para libras"},
    {{"Command12"},    "Erase fields, pounds and kilos",         "Apagar campos, libras e kilos"},
    {{"Text14"},       "Celsius, result",                        "Celsos, resultado"},
    {{"Text16"},       "Farenheit, result",                      "Farenheit, resultado"},
    {{"Command10"},    "Convert farenheit to celsius",           "Converter farenheit para celsos"},
    {{"Command11"},    "Convert celsius to farenheit",           "Converter celsos para farenheit"},
    {{"Command9"},     "Erase fields, farenheit and celsius",    "Apagar campos, farenheit e celsos"},
    {{"Text22"},       "Kelvin, result",                         "Kelvin, resultado"},
    {{"Text24"},       "Celsius, result",                        "Celsos, resultado"},
    {{"Command17"},    "Convert celsius to kelvin",              "Converter celsos para kelvin"},
    {{"Command18"},    "Convert kelvin to celsius",              "Converter kelvin para celsos"},
    {{"Command16"},    "Erase fields, celsius and kelvin",       "Apagar campos, celsos e kelvin"},
    {{"Text30"},       "Meters, result",                         "Metros, resultado"},
    {{"Text32"},       "Yards, result",                          "Jardas, resultado"},
    {{"Command23"},    "Convert yards to meters",                "Converter jardas para metros"},
    {{"Command24"},    "Convert meters to yards",                "Converter metros para jardas"},
    {{"Command22"},    "Erase fields, yards and meters",         "Apagar campos, jardas e metros"},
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

// A colour as the design names it: a role of the platform's colour scheme, or fixed. Fixed colours are
// written here 0xRRGGBB; the design writes them &H00BBGGRR&.
enum class Role { Fixed, WindowBackground, WindowText, ButtonFace, ButtonText };

struct Colour {
    Role role;
    QRgb fixed = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWindowBackground{Role::WindowBackground};
inline constexpr Colour kWindowText{Role::WindowText};
inline constexpr Colour kButtonFace{Role::ButtonFace};
inline constexpr Colour kButtonText{Role::ButtonText};
inline constexpr Colour kWhite{Role::Fixed, 0xFFFFFF};     // &H00FFFFFF&
inline constexpr Colour kBlack{Role::Fixed, 0x000000};     // &H00000000&
inline constexpr Colour kLightGrey{Role::Fixed, 0xC0C0C0}; // &H00C0C0C0&
inline constexpr Colour kRed{Role::Fixed, 0xFF0000};       // &H000000FF&
inline constexpr Colour kBlue{Role::Fixed, 0x0000C0};      // &H00C00000&

// The client areas at their design sizes, in twips; Form1's begins below its menu bar.
inline constexpr QSize kForm1Client(11595, 8070);
inline constexpr QSize kForm2Client(7515, 2085);

// Positions and sizes below are in twips from the top-left corner of the window's client area.

// The columns of the panels: each kind of control's left edge, size and colours. Every control of a
// panel row has its top at the row's top, the i-th row of kPanels (0 to 15) at 240 + 480 × i; an erase
// button has the top of its panel's first row and spans both rows.
struct Column {
    int left;
    int width;
    int height;
    Colour text;
    Colour background;
};

//                                       left   width  height  text          background
inline constexpr Column kInputColumn    {480,   1215,  285,    kWindowText,  kWindowBackground};
inline constexpr Column kUnitLabelColumn{1800,  1215,  255,    kButtonText,  kButtonFace};
inline constexpr Column kEraseColumn    {3000,  855,   735,    kButtonText,  kButtonFace};
inline constexpr Column kConvertColumn  {3960,  2175,  255,    kButtonText,  kButtonFace};
inline constexpr Column kResultColumn   {6240,  1215,  285,    kRed,         kLightGrey};

// Where the columns have exceptions: the unit labels of another size, the input fields of panels 5 to 8
// on white, and Text17, whose text is black.
struct LabelSize {
    Control label;
    int width;
    int height;
};

inline constexpr LabelSize kUnitLabelSizes[] = {
    {{"Label1"},  1425, 435},
    {{"Label5"},  1215, 375},
    {{"Label14"}, 975,  255},
    {{"Label15"}, 975,  255},
};
inline constexpr int kWhiteInputs[] = {17, 19, 13, 15, 21, 23, 29, 31};
inline constexpr int kBlackTextInput = 17;

// The controls outside the panels.
struct Placed {
    Control control;
    QRect twips;
    std::optional<Colour> text; // none: it shows a picture
    Colour background;
};

inline constexpr Placed kOutsideThePanels[] = {
//   control         left, top, width, height      text           background
    {{"Picture5"},  {8760, 360,  1815, 6135},      std::nullopt,  kButtonFace},
    {{"Label16"},   {7680, 7200, 3975, 735},       kBlue,         kButtonFace},
};
// The picture the strip shows at its top-left corner, unscaled, in pixels.
inline constexpr QSize kPicture5Picture(115, 407);

// The lines of the frame, one pixel wide.
struct LineRow {
    const char* name;
    QPoint from;
    QPoint to;
    Colour colour;
};

inline constexpr LineRow kLines[] = {
//   line       from            to             colour
    {"Line2",   {360,  120},    {7560, 120},   kWindowText},
    {"Line1",   {360,  1080},   {7560, 1080},  kWindowText},
    {"Line3",   {360,  2040},   {7560, 2040},  kWindowText},
    {"Line7",   {360,  3000},   {7560, 3000},  kWindowText},
    {"Line4",   {360,  3960},   {7560, 3960},  kBlack},
    {"Line5",   {360,  4920},   {7560, 4920},  kBlack},
    {"Line6",   {360,  5880},   {7560, 5880},  kBlack},
    {"Line9",   {360,  6840},   {7560, 6840},  kBlack},
    {"Line11",  {360,  7800},   {7560, 7800},  kBlack},
    {"Line13",  {360,  120},    {360,  7800},  kWindowText},
    {"Line8",   {7560, 120},    {7560, 3960},  kBlack},
    {"Line12",  {7560, 3960},   {7560, 6960},  kBlack},
    {"Line10",  {7560, 6840},   {7560, 7800},  kBlack},
};

// The About window's two controls.
struct Rectangle {
    Control control;
    QRect twips;
};

inline constexpr Rectangle kForm2Controls[] = {
//   control         left, top, width, height
    {{"Label1"},    {150,  120,  7215, 3255}}, // reaching 1290 twips below the client area
    {{"Command1"},  {3150, 1560, 1215, 495}},  // inside the label, over it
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

// The name screen readers call a control of kNames by, in English or in Portuguese.
inline QString NameOf(const Control& control, bool portuguese = false) {
    for (const NameRow& row : kNames) {
        if (row.control == control) {
            return QString::fromUtf8(portuguese ? row.portuguese : row.english);
        }
    }
    qFatal("%s has no name of its own", qPrintable(control.ObjectName()));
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

// A field by its number, 1 for Text1.
inline Control Field(int number) {
    static const std::array<std::string, 32> names = [] {
        std::array<std::string, 32> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = "Text" + std::to_string(i + 1);
        }
        return all;
    }();
    return {names.at(static_cast<std::size_t>(number - 1)).c_str()};
}

// What screen readers hear as a result comes into a result field: the number as the field holds it, but
// for the blank that may lead it, then the unit its name begins with, in lower case ("Centimeters,
// result": " 31.750063500127" is heard "31.750063500127 centimeters").
inline QString Heard(const QString& result, int resultField, bool portuguese = false) {
    QString number = result;
    while (number.startsWith(QLatin1Char(' '))) {
        number.remove(0, 1);
    }
    const QString name = NameOf(Field(resultField), portuguese);
    return number + QLatin1Char(' ') + name.left(name.indexOf(QLatin1Char(','))).toLower();
}

// The top of the i-th row of kPanels, 0 to 15 from the top.
inline constexpr int RowTop(int row) {
    return 240 + 480 * row;
}

// What the design gives a control of Form1: its kind, its place and size, its colours.
enum class Kind { Input, Result, UnitLabel, Convert, Erase, Picture, Notice };

struct ControlDesign {
    Kind kind;
    QRect twips;
    std::optional<Colour> text; // none: it shows a picture
    Colour background;
};

inline ControlDesign DesignOf(const Control& control) {
    const auto at = [](const Column& column, int top) { return QRect(column.left, top, column.width, column.height); };
    const int field = std::string_view(control.name).starts_with("Text") ? std::atoi(control.name + 4) : 0;
    for (int row = 0; row < static_cast<int>(std::size(kPanels)); ++row) {
        const PanelRow& panel = kPanels[row];
        const int top = RowTop(row);
        if (field != 0 && field == panel.input) {
            const bool white = std::ranges::find(kWhiteInputs, field) != std::end(kWhiteInputs);
            return {Kind::Input, at(kInputColumn, top), field == kBlackTextInput ? kBlack : kInputColumn.text,
                    white ? kWhite : kInputColumn.background};
        }
        if (field != 0 && field == panel.result) {
            return {Kind::Result, at(kResultColumn, top), kResultColumn.text, kResultColumn.background};
        }
        if (control == panel.label) {
            QRect twips = at(kUnitLabelColumn, top);
            for (const LabelSize& size : kUnitLabelSizes) {
                if (size.label == control) {
                    twips.setSize({size.width, size.height});
                }
            }
            return {Kind::UnitLabel, twips, kUnitLabelColumn.text, kUnitLabelColumn.background};
        }
        if (control == panel.button) {
            return {Kind::Convert, at(kConvertColumn, top), kConvertColumn.text, kConvertColumn.background};
        }
    }
    for (int panel = 0; panel < static_cast<int>(std::size(kErase)); ++panel) {
        if (kErase[panel].button == control) {
            return {Kind::Erase, at(kEraseColumn, RowTop(2 * panel)), kEraseColumn.text, kEraseColumn.background};
        }
    }
    for (const Placed& placed : kOutsideThePanels) {
        if (placed.control == control) {
            return {placed.text ? Kind::Notice : Kind::Picture, placed.twips, placed.text, placed.background};
        }
    }
    qFatal("%s is not in the layout of Form1", qPrintable(control.ObjectName()));
}

// Every control of Form1 but the lines: each panel row's input field, unit label, convert button and
// result field, from the top; the erase buttons; the picture strip and the notice.
inline std::vector<Control> Form1Controls() {
    std::vector<Control> controls;
    for (const PanelRow& row : kPanels) {
        controls.insert(controls.end(), {Field(row.input), row.label, row.button, Field(row.result)});
    }
    for (const EraseRow& row : kErase) {
        controls.push_back(row.button);
    }
    for (const Placed& placed : kOutsideThePanels) {
        controls.push_back(placed.control);
    }
    return controls;
}

// A control of Form1 but a line by its Qt object name, such as "Label2_0".
inline Control Form1Control(const QString& objectName) {
    for (const Control& control : Form1Controls()) {
        if (control.ObjectName() == objectName) {
            return control;
        }
    }
    qFatal("%s is not in the layout of Form1", qPrintable(objectName));
}

// What a line covers, one pixel (15 twips) thick, both ends included.
inline QRect Covered(const LineRow& line) {
    return {line.from, QSize(line.to.x() - line.from.x() + kTwips, line.to.y() - line.from.y() + kTwips)};
}

} // namespace layout
