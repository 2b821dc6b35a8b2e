// SPDX-License-Identifier: MIT
// What windows and their controls are made of, in the units of the window layouts: positions and sizes
// in twips, colours written &H00BBGGRR& or named by a role of the colour scheme, fonts by face, points
// and weight. Plain values, so that windows can be declared in constexpr tables.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ulmero::toolkit {

// 1440 twips to the inch: 15 to a logical pixel. Qt scales logical pixels to the screen, so a layout
// in twips keeps its proportions at any scale factor.
inline constexpr int kTwipsPerPixel = 15;

// A control by its name in the window layout. The members of a control array carry their index as well:
// {"Label2", 0} is the Label2 of panel 1, {"Text1"} an ordinary control.
class ControlName {
  public:
    static constexpr int kNoIndex = -1;

    constexpr ControlName(const char* name, int index = kNoIndex) : name_(name), index_(index) {}
    constexpr ControlName(std::string_view name, int index = kNoIndex) : name_(name), index_(index) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr bool IsArrayMember() const { return index_ != kNoIndex; }

    // The Qt object name of the control: "Text1", and "Label2_0" for index 0 of Label2.
    std::string ObjectName() const;

    friend constexpr bool operator==(const ControlName&, const ControlName&) = default;

  private:
    std::string_view name_;
    int index_;
};

// Roles of the colour scheme, as the layouts name them.
enum class ColourRole {
    WindowBackground, // the background of text fields
    WindowText,       // the text in them
    ButtonFace,       // the face of buttons, and of windows
    ButtonText,       // the text on buttons
};

// A colour of the layout: either a fixed colour written &H00BBGGRR& (blue, green, red byte) or a role
// of the colour scheme, resolved from the current palette.
//
// A fixed colour drawn with a role colour (white fields under the scheme's window text, a black line on
// the window) is drawn as written wherever the pair reads; where it does not, as the role it stands for,
// or lighter or darker (contrast.h).
class Colour {
  public:
    constexpr Colour(ColourRole role) : role_(role) {}

    // &H00C00000& is written Colour::Bgr(0x00C00000): blue 192, green 0, red 0.
    static constexpr Colour Bgr(std::uint32_t bbggrr) { return Colour(bbggrr); }

    // The fixed colour, standing for a role that it matches in a light scheme: white for the window
    // background, where the layout means its white fields to look like the others.
    constexpr Colour StandsFor(ColourRole role) const {
        Colour result = *this;
        result.standIn_ = role;
        return result;
    }

    constexpr bool IsRole() const { return role_.has_value(); }
    constexpr ColourRole Role() const { return *role_; }
    constexpr std::optional<ColourRole> StandIn() const { return standIn_; }
    constexpr int Red() const { return static_cast<int>(bbggrr_ & 0xFFU); }
    constexpr int Green() const { return static_cast<int>((bbggrr_ >> 8U) & 0xFFU); }
    constexpr int Blue() const { return static_cast<int>((bbggrr_ >> 16U) & 0xFFU); }

  private:
    explicit constexpr Colour(std::uint32_t bbggrr) : bbggrr_(bbggrr) {}

    std::optional<ColourRole> role_;
    std::optional<ColourRole> standIn_;
    std::uint32_t bbggrr_ = 0;
};

inline constexpr Colour kSystemWindowBackground{ColourRole::WindowBackground};
inline constexpr Colour kSystemWindowText{ColourRole::WindowText};
inline constexpr Colour kSystemButtonFace{ColourRole::ButtonFace};
inline constexpr Colour kSystemButtonText{ColourRole::ButtonText};

struct Font {
    std::string_view face;
    double points;
    int weight; // 400 regular, 700 bold
};

// A face that layouts name, and a free face of nearly the same widths that stands in for it where the
// machine lacks it.
struct FontStandIn {
    std::string_view face;
    std::string_view standIn;
};

// A rectangle of the client area, in twips from its top-left corner.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

enum class Alignment { Left, Centre };

struct WindowDesign {
    std::string_view name; // the Qt object name, "Form1"
    std::string_view caption;
    std::string_view icon; // a resource path, ":/ulmero/icon" (pictures/pictures.qrc)
    int clientWidth;       // twips, below the menu bar
    int clientHeight;
    Colour background;
    Font font; // of its text fields and buttons (labels name their own)
    bool minimiseButton = true;
    bool maximiseButton = true;
    // Screen readers read out every text of the window each time it opens or comes to the front, as
    // they do a dialog's, and not only its title and the control with the focus.
    bool readOnOpening = false;
    // The language its captions and names are written in, as a BCP 47 tag; screen readers that speak
    // each language in a voice of its own take it from here (Window::SetLanguage for single controls).
    std::string_view language = "en";
};

// What a field shows of its text where the whole text does not fit it, while it does not have the
// focus: a text to show in its place, or none, where the field cuts its text off at its right edge with
// a mark. `fits` says whether a UTF-8 text fits the field in its own font; a text given that does not
// fit shows in a smaller font, the largest that holds it (where that would be too small to read, the
// field cuts its text off as for none). The field's tooltip then shows the whole text.
using ShownText = std::optional<std::string> (*)(std::string_view text,
                                                 const std::function<bool(std::string_view)>& fits);

// A single-line text field with the ordinary border, editable, unlimited, its text aligned left, in the
// window's font.
struct TextFieldDesign {
    ControlName name;
    Rect rect;
    Colour background;
    Colour text;
    // What screen readers call the field; none: the label that is its buddy names it (Window::SetBuddy).
    std::string_view accessibleName = {};
    // A field the program writes results into: screen readers hear each text the program writes into it,
    // wherever the focus is.
    bool result = false;
    // What screen readers hear after each result, as written here: its unit. " 31.750063500127" with
    // "centimeters" is heard "31.750063500127 centimeters"; none, the number alone.
    std::string_view unit = {};
    // What shows of a text wider than the field (ShownText); none: the field shows it as a line edit
    // does, from its start, cut off at its right edge. Screen readers always hear the whole text.
    ShownText shown = nullptr;
};

// A push button whose caption, in the window's font, wraps at word boundaries when it is wider than the
// button.
struct ButtonDesign {
    ControlName name;
    Rect rect;
    std::string_view caption;
    Colour face = kSystemButtonFace;
    Colour text = kSystemButtonText;
    std::string_view accessibleName = {}; // what screen readers call it; none: its caption
    // What screen readers hear, politely, after each click, as they hear a result: what it did. None:
    // nothing.
    std::string_view heard = {};
};

// A label: its text on an opaque background, aligned at the top. Labels never take the focus.
struct LabelDesign {
    ControlName name;
    Rect rect;
    std::string_view caption;
    Colour text;
    Colour background;
    Font font;
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
};

// A solid line one pixel wide from (x1, y1) to (x2, y2), both ends included.
struct LineDesign {
    ControlName name;
    int x1;
    int y1;
    int x2;
    int y2;
    Colour colour;
};

// A borderless picture box: the picture unscaled at its top-left corner, the background elsewhere. It
// takes the focus.
struct PictureDesign {
    ControlName name;
    Rect rect;
    Colour background;
    std::string_view picture;             // a resource path
    std::string_view accessibleName = {}; // what screen readers call it: what it shows
};

// The tab index of a control. Each index is used once in a window.
struct TabStop {
    ControlName control;
    int tabIndex;
};

} // namespace ulmero::toolkit
