// SPDX-License-Identifier: MIT
#include "ui/main/form1.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversions.h"
#include "core/number_text.h"
#include "ui/forms/fonts.h"
#include "ui/languages/languages.h"
#include "ui/languages/tables.h"
#include "ui/toolkit/design.h"
#include "ui/toolkit/program.h"

namespace ulmero {

namespace {

using enum Conversion;
using toolkit::Colour;
using toolkit::ControlName;
using toolkit::Font;
using toolkit::kSystemButtonFace;
using toolkit::kSystemButtonText;
using toolkit::kSystemWindowBackground;
using toolkit::kSystemWindowText;
using toolkit::Rect;

// Stand in where white or black would not read.
constexpr Colour kWhite = Colour::Bgr(0x00FFFFFF).StandsFor(toolkit::ColourRole::WindowBackground);
constexpr Colour kBlack = Colour::Bgr(0x00000000).StandsFor(toolkit::ColourRole::WindowText);
// Unlike white and black, this and the two below name no role to stand for.
constexpr Colour kLightGrey = Colour::Bgr(0x00C0C0C0);
// The bytes run blue, green, red from the higher to the lower, so 0xFF in the lowest one is pure
// red.
constexpr Colour kRed = Colour::Bgr(0x000000FF);
// 0xC0 in the blue byte, 192 of 255, makes a darker blue than the full one.
constexpr Colour kBlue = Colour::Bgr(0x00C00000);

// Sizes are in twips, 1440 to the inch. At 96 dots per inch that is 15 to a pixel, so this client
// area is 773 by 538 pixels.
constexpr toolkit::WindowDesign kForm1{
    .name = "Form1",
    .caption = "Ulmero v3.0 Final Release",
    .icon = ":/ulmero/icon",
    .clientWidth = 11595,
    .clientHeight = 8070,
    .background = kSystemButtonFace,
    .font = forms::kFormFont,
};

// clang-format off

// Top to bottom, two rows a panel; screen readers name the input by its label, the result by its unit.
struct PanelRow {
    // Rows stand 480 apart, so a panel takes 960: panel 1 has its rows at 240 and 720, and panel 2
    // starts at 1200.
    int top;
    std::string_view input;
    // A ControlName and not a plain name, since some carry an index: Label2 is made twice, as 0 in
    // panel 1 and as 1 in panel 4.
    ControlName unitLabel;
    std::string_view unitCaption;
    ControlName convertButton;
    std::string_view convertCaption;
    std::string_view convertName;
    std::string_view result;
    std::string_view resultUnit;
    Conversion conversion;
};

// The order carries meaning: counted from zero, rows 2n and 2n + 1 make up panel n, and the
// constructor pairs them with row n of kEraseButtons. The click handlers keep references to these
// rows, which works because the table lives as long as the program.
constexpr PanelRow kPanels[] = {
//   top    input     unit label     design caption  convert button    design caption            named                             result    its unit       conversion
    // 1, inches and centimeters
    {240,  "Text1",  {"Label1"},    "Inches",       {"Command15"},    "Convert to centimeters", "Convert inches to centimeters",  "Text2",  "Centimeters", InchesToCentimeters},
    {720,  "Text3",  {"Label2", 0}, "Centimeters",  {"Command1", 1},  "Convert to inches",      "Convert centimeters to inches",  "Text4",  "Inches",      CentimetersToInches},
    // 2, miles and kilometers
    {1200, "Text5",  {"Label3", 0}, "Miles",        {"Command4"},     "Convert to kilometers",  "Convert miles to kilometers",    "Text6",  "Kilometers",  MilesToKilometers},
    {1680, "Text7",  {"Label4"},    "Kilometers",   {"Command5"},     "Convert to miles",       "Convert kilometers to miles",    "Text8",  "Miles",       KilometersToMiles},
    // 3, inches and meters
    {2160, "Text25", {"Label12"},   "Inches",       {"Command20"},    "Convert to meters",      "Convert inches to meters",       "Text26", "Meters",      InchesToMeters},
    {2640, "Text27", {"Label13"},   "Meters",       {"Command21"},    "Convert to inches",      "Convert meters to inches",       "Text28", "Inches",      MetersToInches},
    // 4, feet and centimeters
    {3120, "Text9",  {"Label5"},    "Feets",        {"Command7"},     "Convert to centimeters", "Convert feets to centimeters",   "Text10", "Centimeters", FeetToCentimeters},
    {3600, "Text11", {"Label2", 1}, "Centimeters",  {"Command8"},     "Convert to feets",       "Convert centimeters to feets",   "Text12", "Feets",       CentimetersToFeet},
    // 5, pounds and kilos
    {4080, "Text17", {"Label8"},    "Pounds",       {"Command13"},    "Convert to kilos",       "Convert pounds to kilos",        "Text18", "Kilos",       PoundsToKilos},
    {4560, "Text19", {"Label9"},    "Kilos",        {"Command14"},    "Convert to pounds",      "Convert kilos to pounds",        "Text20", "Pounds",      KilosToPounds},
    // 6, Fahrenheit and Celsius
    {5040, "Text13", {"Label6"},    "Farenheit",    {"Command10"},    "Convert to celsius",     "Convert farenheit to celsius",   "Text14", "Celsius",     FahrenheitToCelsius},
    {5520, "Text15", {"Label7"},    "Celsius",      {"Command11"},    "Convert to farenheit",   "Convert celsius to farenheit",   "Text16", "Farenheit",   CelsiusToFahrenheit},
    // 7, Celsius and Kelvin
    {6000, "Text21", {"Label10"},   "Celsius",      {"Command17"},    "Convert to kelvin",      "Convert celsius to kelvin",      "Text22", "Kelvin",      CelsiusToKelvin},
    {6480, "Text23", {"Label11"},   "Kelvin",       {"Command18"},    "Convert to celsius",     "Convert kelvin to celsius",      "Text24", "Celsius",     KelvinToCelsius},
    // 8, yards and meters
    {6960, "Text29", {"Label14"},   "Yards",        {"Command23"},    "Convert to meters",      "Convert yards to meters",        "Text30", "Meters",      YardsToMeters},
    {7440, "Text31", {"Label15"},   "Meters",       {"Command24"},    "Convert to yards",       "Convert meters to yards",        "Text32", "Yards",       MetersToYards},
};

// Each spans its panel's two rows. Each panel is a group to screen readers, named as below: its rows'
// fields and convert buttons, then its erase button.
struct EraseRow {
    ControlName button;
    std::string_view name;
    std::string_view heard;
    // Equals the top of the panel's first row. With the erase column's height of 735 the button
    // ends level with the second row's convert button: 240 + 735 = 720 + 255 = 975.
    int top;
    // Two inputs and two results. A check below proves that each is a field made once; keeping
    // them to this panel's own is up to the row.
    std::array<std::string_view, 4> fields;
    ControlName panel;
    std::string_view panelName;
};

// Shared by all eight buttons, so only the name in each row tells them apart by ear.
constexpr std::string_view kEraseCaption = "Erase Fields";

// Row n belongs with rows 2n and 2n + 1 of kPanels: moving a row here without moving its pair
// there would put the erase button into another panel's group.
constexpr EraseRow kEraseButtons[] = {
//   erase button    named                                      heard after a click                         top   fields it empties, in this order           panel       panel named
    {{"Command2"},   "Erase fields, inches and centimeters",    "Fields erased, inches and centimeters",    240,  {"Text1",  "Text2",  "Text3",  "Text4"},  {"Panel1"}, "Inches and centimeters"},
    {{"Command3"},   "Erase fields, miles and kilometers",      "Fields erased, miles and kilometers",      1200, {"Text5",  "Text6",  "Text7",  "Text8"},  {"Panel2"}, "Miles and kilometers"},
    {{"Command19"},  "Erase fields, inches and meters",         "Fields erased, inches and meters",         2160, {"Text25", "Text26", "Text27", "Text28"}, {"Panel3"}, "Inches and meters"},
    {{"Command6"},   "Erase fields, feets and centimeters",     "Fields erased, feets and centimeters",     3120, {"Text9",  "Text10", "Text11", "Text12"}, {"Panel4"}, "Feets and centimeters"},
    {{"Command12"},  "Erase fields, pounds and kilos",          "Fields erased, pounds and kilos",          4080, {"Text17", "Text18", "Text19", "Text20"}, {"Panel5"}, "Pounds and kilos"},
    {{"Command9"},   "Erase fields, farenheit and celsius",     "Fields erased, farenheit and celsius",     5040, {"Text13", "Text14", "Text15", "Text16"}, {"Panel6"}, "Farenheit and Celsius"},
    {{"Command16"},  "Erase fields, celsius and kelvin",        "Fields erased, celsius and kelvin",        6000, {"Text21", "Text22", "Text23", "Text24"}, {"Panel7"}, "Celsius and Kelvin"},
    {{"Command22"},  "Erase fields, yards and meters",          "Fields erased, yards and meters",          6960, {"Text31", "Text32", "Text30", "Text29"}, {"Panel8"}, "Yards and meters"},
};
// Keeps the constructor's group loop within kPanels: eight erase rows need sixteen panel rows. It
// compares the counts only, so the matching order is kept by hand.
static_assert(std::size(kPanels) == 2 * std::size(kEraseButtons));

// LookOf finds the row of kColumns by this value, so the order here and there need not agree.
enum class Column { InputField, UnitLabel, EraseButton, ConvertButton, ResultField };

// What the controls of one column share. There is no top, because that comes from the panel's row.
struct ColumnRow {
    Column column;
    int left;
    int width;
    int height;
    Colour background;
    Colour text;
};

// The columns fit between the side lines at 360 and 7560: the first starts at 480 and the last
// ends at 6240 + 1215 = 7455.
constexpr ColumnRow kColumns[] = {
//   column                  left  width  height  background                text
    {Column::InputField,     480,  1215,  285,    kSystemWindowBackground,  kSystemWindowText},
    {Column::UnitLabel,      1800, 1215,  255,    kSystemButtonFace,        kSystemButtonText},
    {Column::EraseButton,    3000, 855,   735,    kSystemButtonFace,        kSystemButtonText},
    {Column::ConvertButton,  3960, 2175,  255,    kSystemButtonFace,        kSystemButtonText},
    {Column::ResultField,    6240, 1215,  285,    kLightGrey,               kRed},
};

constexpr Font kUnitLabelFont{"MS Sans Serif", 9.75, 400};

// 0 and none: as the column.
struct ColumnOverride {
    // Compared together with its index, so an override for one Label2 would not touch the other.
    ControlName control;
    int width = 0;
    int height = 0;
    // Optional, as no number could mean "none" here: zero is itself a colour, black.
    std::optional<Colour> background = std::nullopt;
    std::optional<Colour> text = std::nullopt;
};

// Text17 alone changes its text colour; the other fields with a white background keep the
// column's.
constexpr ColumnOverride kColumnOverrides[] = {
    {.control = {"Label1"},  .width = 1425, .height = 435},
    {.control = {"Label14"}, .width = 975},
    {.control = {"Label15"}, .width = 975},
    {.control = {"Label5"},  .height = 375},
    {.control = {"Text17"},  .background = kWhite, .text = kBlack},
    {.control = {"Text19"},  .background = kWhite},
    {.control = {"Text13"},  .background = kWhite},
    {.control = {"Text15"},  .background = kWhite},
    {.control = {"Text21"},  .background = kWhite},
    {.control = {"Text23"},  .background = kWhite},
    {.control = {"Text29"},  .background = kWhite},
    {.control = {"Text31"},  .background = kWhite},
};

// The horizontal lines lie 120 above the first row of each panel, 960 apart, and the last closes
// panel 8 at 7800. The right side is drawn in three pieces that meet or overlap: Line8 down to
// 3960, Line12 on to 6960, and Line10 from 6840.
constexpr toolkit::LineDesign kLines[] = {
//   line          from (x, y)    to (x, y)     colour
    {{"Line2"},    360,  120,     7560, 120,    kSystemWindowText},
    {{"Line1"},    360,  1080,    7560, 1080,   kSystemWindowText},
    {{"Line3"},    360,  2040,    7560, 2040,   kSystemWindowText},
    {{"Line7"},    360,  3000,    7560, 3000,   kSystemWindowText},
    {{"Line4"},    360,  3960,    7560, 3960,   kBlack},
    {{"Line5"},    360,  4920,    7560, 4920,   kBlack},
    {{"Line6"},    360,  5880,    7560, 5880,   kBlack},
    {{"Line9"},    360,  6840,    7560, 6840,   kBlack},
    {{"Line11"},   360,  7800,    7560, 7800,   kBlack},
    {{"Line13"},   360,  120,     360,  7800,   kSystemWindowText},
    {{"Line8"},    7560, 120,     7560, 3960,   kBlack},
    {{"Line12"},   7560, 3960,    7560, 6960,   kBlack},
    {{"Line10"},   7560, 6840,    7560, 7800,   kBlack},
};

// Stands to the right of the panels, which end at 7560, and inside the client area: 8760 + 1815 =
// 10575 of 11595.
constexpr toolkit::PictureDesign kPicture5{{"Picture5"},
                                           {8760, 360, 1815, 6135},
                                           kSystemButtonFace,
                                           ":/ulmero/picture5",
                                           "Ulmero v3.0, Final Release, by Ivo Marrequim"};

constexpr toolkit::LabelDesign kLabel16{
    {"Label16"}, {7680, 7200, 3975, 735}, "Ulmero is freeware. Please share it with your friends!",
    kBlue, kSystemButtonFace, Font{"Times New Roman", 12, 700}, toolkit::Alignment::Centre, true};

// The focus visits panel 1 but Command15, panels 2, 4, 5, Command15, 6, 7, 3, 8, then Picture5.
constexpr toolkit::TabStop kTabIndexes[] = {
    // 1
    {{"Label1"}, 0},   {{"Text1"}, 1},      {{"Text2"}, 2},      {{"Label2", 0}, 3}, {{"Text3"}, 4},
    {{"Command1", 1}, 5}, {{"Text4"}, 6},   {{"Command2"}, 7},   {{"Command15"}, 35},
    // 2
    {{"Text5"}, 8},    {{"Text6"}, 9},      {{"Text7"}, 10},     {{"Text8"}, 11},    {{"Label3", 0}, 12},
    {{"Command3"}, 13}, {{"Label4"}, 14},   {{"Command4"}, 15},  {{"Command5"}, 16},
    // 3
    {{"Text25"}, 54},  {{"Text26"}, 55},    {{"Text27"}, 56},    {{"Text28"}, 57},   {{"Command19"}, 58},
    {{"Command20"}, 59}, {{"Command21"}, 60}, {{"Label12"}, 61}, {{"Label13"}, 62},
    // 4
    {{"Text9"}, 17},   {{"Text10"}, 18},    {{"Text11"}, 19},    {{"Text12"}, 20},   {{"Command6"}, 21},
    {{"Command7"}, 22}, {{"Command8"}, 23}, {{"Label5"}, 24},    {{"Label2", 1}, 25},
    // 5
    {{"Text17"}, 26},  {{"Text18"}, 27},    {{"Text19"}, 28},    {{"Text20"}, 29},   {{"Command12"}, 30},
    {{"Label8"}, 31},  {{"Label9"}, 32},    {{"Command13"}, 33}, {{"Command14"}, 34},
    // 6
    {{"Text13"}, 36},  {{"Text14"}, 37},    {{"Text15"}, 38},    {{"Text16"}, 39},   {{"Command9"}, 40},
    {{"Command10"}, 41}, {{"Command11"}, 42}, {{"Label6"}, 43},  {{"Label7"}, 44},
    // 7
    {{"Text21"}, 45},  {{"Text22"}, 46},    {{"Text23"}, 47},    {{"Text24"}, 48},   {{"Command16"}, 49},
    {{"Command17"}, 50}, {{"Command18"}, 51}, {{"Label10"}, 52}, {{"Label11"}, 53},
    // 8
    {{"Text29"}, 63},  {{"Text30"}, 64},    {{"Text31"}, 65},    {{"Text32"}, 66},   {{"Command22"}, 67},
    {{"Command23"}, 68}, {{"Command24"}, 69}, {{"Label14"}, 70}, {{"Label15"}, 71},
    // outside the panels
    {{"Label16"}, 72}, {{"Picture5"}, 73},
};

// clang-format on

constexpr bool EveryTabIndexOnce() {
    // One counter for each stop, all starting at zero.
    std::array<int, std::size(kTabIndexes)> uses{};
    for (const toolkit::TabStop& stop : kTabIndexes) {
        // The range is tested first, so no counter outside the array is touched. The ++ gives the
        // count before this stop, so a second stop with index 5 finds 1 there and fails.
        if (stop.tabIndex < 0 || stop.tabIndex >= static_cast<int>(uses.size()) || uses[stop.tabIndex]++ != 0) {
            return false;
        }
    }
    // With as many counters as stops and no repeats, each index from 0 to 73 has been used, so
    // there are no gaps either.
    return true;
}
// Sixteen rows of four controls, eight erase buttons, Label16 and Picture5: 64 + 8 + 2 = 74. Lines
// and panels take no index. Another control with a tab index means raising this number.
static_assert(std::size(kTabIndexes) == 74 && EveryTabIndexOnce());

// A misspelt name in a table fails the build.
enum Kind : unsigned {
    // Each kind is a bit of its own, so that a check can accept several at once.
    kInputField = 1,
    kResultField = 2,
    kLabel = 4,
    kButton = 8,
    kLine = 16,
    kPicture = 32,
    kPanel = 64,
    // The sum of the seven above, 1 + 2 + 4 + 8 + 16 + 32 + 64; without kPanel it leaves 63.
    kAnyKind = 127
};

// The single list of what the window holds, read from the same tables the constructor builds from,
// and the base of the name checks below. A control made from anywhere else has to be visited here
// too, or the checks would take its name for a misspelling.
template <class Visit> constexpr void EachControl(Visit visit) {
    for (const PanelRow& row : kPanels) {
        visit(ControlName(row.input), kInputField);
        visit(row.unitLabel, kLabel);
        visit(row.convertButton, kButton);
        visit(ControlName(row.result), kResultField);
    }
    for (const EraseRow& row : kEraseButtons) {
        visit(row.button, kButton);
        visit(row.panel, kPanel);
    }
    for (const toolkit::LineDesign& line : kLines) {
        visit(line.name, kLine);
    }
    visit(kPicture5.name, kPicture);
    visit(kLabel16.name, kLabel);
}

// Returns a test for one name: exactly one control has it, and that control is of an accepted
// kind. It walks the whole list instead of stopping at a match, since a second match has to fail
// the test too.
constexpr auto MadeOnceAs(unsigned kinds) {
    return [kinds](ControlName name) {
        int made = 0;
        bool ofKind = false;
        EachControl([&](ControlName control, Kind kind) {
            if (control == name) {
                ++made;
                // Holds the kind of the latest match, which is the only match whenever made is 1.
                ofKind = (kind & kinds) != 0;
            }
        });
        return made == 1 && ofKind;
    };
}

// Looks up each control's own name in the full list, 95 walks over 95 controls, at compile time.
// After a first failure the remaining walks are skipped.
constexpr bool EveryNameOnce() {
    bool once = true;
    EachControl([&](ControlName name, Kind /*kind*/) { once = once && MadeOnceAs(kAnyKind)(name); });
    return once;
}
static_assert(EveryNameOnce());

// Either kind of field will do, since an erase button empties inputs and results alike; a label or
// a button in the list stops the build.
static_assert(std::ranges::all_of(kEraseButtons, [](const EraseRow& row) {
    return std::ranges::all_of(row.fields, MadeOnceAs(kInputField | kResultField));
}));
// The last argument is a projection: it takes the control out of each row, so one test serves
// tables with different row types. Panels are excluded because they are groups and get no look
// from LookOf.
static_assert(std::ranges::all_of(kColumnOverrides, MadeOnceAs(kAnyKind & ~kPanel), &ColumnOverride::control));
// Covers the names in the table; EveryTabIndexOnce covers the indexes.
static_assert(std::ranges::all_of(kTabIndexes, MadeOnceAs(kAnyKind & ~kPanel), &toolkit::TabStop::control));

// This and the next three tie the language tables to this window's controls, each with the kinds
// its table may name. An input field in kCaptions, for example, stops the build.
static_assert(std::ranges::all_of(languages::kCaptions, MadeOnceAs(kLabel | kButton), &languages::CaptionRow::control));
static_assert(std::ranges::all_of(languages::kResultUnits, MadeOnceAs(kResultField), &languages::ResultRow::field));
static_assert(std::ranges::all_of(languages::kNames, MadeOnceAs(kButton | kPanel), &languages::NameRow::control));
static_assert(std::ranges::all_of(languages::kHeard, MadeOnceAs(kButton), &languages::HeardRow::button));

// Goes by kPanels and not by the erase rows: each row has one input and one result, so sixteen
// rows reach all 32 fields. The message comes after the loop, when the texts have been written.
void EraseAllFields(toolkit::Window& form1) {
    for (const PanelRow& row : kPanels) {
        form1.SetText(row.input, "");
        form1.SetText(row.result, "");
    }
    toolkit::InfoMessage("All fields were erased", "Alert");
}

// Where a control goes and its colours, as LookOf works them out; caption and font are left to the
// caller.
struct Look {
    Rect rect;
    Colour background;
    Colour text;
};

// Starts from the column's shared values and lays the control's override over them. For Label1 at
// top 240 the column gives 1800, 240, 1215, 255; the override then makes the size 1425 by 435,
// while position and colours stay.
constexpr Look LookOf(ControlName control, Column column, int top) {
    // Survives only for a column without a row in kColumns, and then gives a rectangle of no size.
    Look look{{0, top, 0, 0}, kSystemButtonFace, kSystemButtonText};
    for (const ColumnRow& row : kColumns) {
        if (row.column == column) {
            look = {{row.left, top, row.width, row.height}, row.background, row.text};
        }
    }
    for (const ColumnOverride& overriding : kColumnOverrides) {
        if (overriding.control == control) {
            // Zero keeps the column's value: Label14 sets a width of 975 and stays at the column's
            // height of 255.
            look.rect.width = overriding.width != 0 ? overriding.width : look.rect.width;
            look.rect.height = overriding.height != 0 ? overriding.height : look.rect.height;
            look.background = overriding.background.value_or(look.background);
            look.text = overriding.text.value_or(look.text);
        }
    }
    return look;
}

// Asks for the decimal separator on each call instead of keeping one, and hands back what
// NumberAsShown returns, an empty optional included.
std::optional<std::string> ResultAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    return NumberAsShown(text, fits, RegionalDecimalSeparator());
}

} // namespace

// Makes the controls first, then the groups and tab indexes that refer to them by name, then the
// menus, and centres the window last. The callbacks hold this object's address, so it must stay in
// place for as long as the window may call them.
Form1::Form1() : window_(kForm1) {
    // The row has to be taken by reference: the handler below keeps that reference, and a copy
    // would be gone after its turn of the loop.
    for (const PanelRow& row : kPanels) {
        // Return in the input field clicks too.
        const auto click = [this, &row] {
            // Reads the input when clicked, so the handler carries only the row and can serve both
            // the input field and the button.
            window_.SetText(row.result, Convert(row.conversion, window_.Text(row.input)));
        };
        const Look input = LookOf(row.input, Column::InputField, row.top);
        window_.AddTextField({row.input, input.rect, input.background, input.text}, click);

        const Look label = LookOf(row.unitLabel, Column::UnitLabel, row.top);
        // The values go by position, and the order differs from a button's: a label takes its text
        // colour before its background, a button the background first. Swapped colours would still
        // compile.
        window_.AddLabel({row.unitLabel, label.rect, row.unitCaption, label.text, label.background, kUnitLabelFont});
        // Refers to both controls by name, so it follows the making of the field and the label.
        window_.SetBuddy(row.unitLabel, row.input);

        const Look convert = LookOf(row.convertButton, Column::ConvertButton, row.top);
        window_.AddButton(
            {row.convertButton, convert.rect, row.convertCaption, convert.background, convert.text, row.convertName},
            click);

        const Look result = LookOf(row.result, Column::ResultField, row.top);
        // The window starts in English, and these become the design values that EnglishSwitch
        // restores.
        const ResultNaming naming = EnglishResultNaming(row.resultUnit);
        // Made without the click handler, as conversions start from the input side, but with a
        // unit and a function for showing the number, which the input field is not given.
        window_.AddTextField({.name = row.result,
                              .rect = result.rect,
                              .background = result.background,
                              .text = result.text,
                              .accessibleName = naming.name,
                              .result = true,
                              .unit = naming.unit,
                              .shown = ResultAsShown});
    }
    for (const EraseRow& row : kEraseButtons) {
        const Look look = LookOf(row.button, Column::EraseButton, row.top);
        window_.AddButton({row.button, look.rect, kEraseCaption, look.background, look.text, row.name, row.heard},
                          [this, &row] {
                              // Runs at the click, through the kept reference to this row of
                              // kEraseButtons. No message box follows, unlike in EraseAllFields.
                              for (std::string_view field : row.fields) {
                                  window_.SetText(field, "");
                              }
                          });
    }
    // Goes by index because it reads two tables in step: the last turn, panel = 7, takes rows 14
    // and 15 of kPanels and row 7 of kEraseButtons.
    for (std::size_t panel = 0; panel < std::size(kEraseButtons); ++panel) {
        std::vector<ControlName> members;
        // The braces copy the two rows into a short-lived list. That is enough here, since no
        // handler keeps a reference to them.
        for (const PanelRow& row : {kPanels[2 * panel], kPanels[2 * panel + 1]}) {
            // Adds three members a row, so with the erase button a group has seven. The unit
            // labels stay out; SetBuddy has already tied each to its input.
            members.insert(members.end(), {ControlName(row.input), row.convertButton, ControlName(row.result)});
        }
        members.push_back(kEraseButtons[panel].button);
        window_.AddGroup(kEraseButtons[panel].panel, kEraseButtons[panel].panelName, members);
    }
    for (const toolkit::LineDesign& line : kLines) {
        window_.AddLine(line);
    }
    window_.AddPicture(kPicture5);
    window_.AddLabel(kLabel16);
    // Comes after the last control named in the table has been made.
    window_.SetTabIndexes(kTabIndexes);

    // The same in either language.
    toolkit::Menu file = window_.AddMenu("File", "&File");
    file.AddEntry("Erase", "&Erase all fields", [this] { EraseAllFields(window_); });
    toolkit::Menu languages = file.AddMenu("Lang", "&Languages");
    // Takes form2_ as well because the About text changes too; the English switch below does not
    // touch that window.
    languages.AddEntry("Port", "Português", [this] { PortugueseSwitch(window_, form2_); });
    languages.AddEntry("Eng", "English", [this] { EnglishSwitch(window_); });
    file.AddEntry("Exit", "Exit", [] { toolkit::EndProgram(); });
    toolkit::Menu help = window_.AddMenu("Help", "&Help");
    help.AddEntry("About", "&About", [this] { form2_.Open(); });

    Load();
}

// The span points into a constant that lives as long as the program, so a caller may keep it.
std::span<const toolkit::FontStandIn> Form1::FontStandIns() {
    return forms::kFontStandIns;
}

void Form1::Show() {
    window_.ShowMaximised();
}

// Where the user gets it back on restoring it.
void Form1::Load() {
    window_.CentreOnScreen();
}

} // namespace ulmero
