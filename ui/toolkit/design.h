// SPDX-License-Identifier: MIT
// What windows and controls are made of, in the layouts' units (twips, &H00BBGGRR& colours), as plain
// values for constexpr tables.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ulmero::toolkit {

// 1440 twips to the inch; Qt scales logical pixels, so the layout keeps its proportions at any scale.
inline constexpr int kTwipsPerPixel = 15;

// A control by its layout name; a control array's member carries its index too: {"Label2", 0}.
class ControlName {
  public:
    static constexpr int kNoIndex = -1;

    constexpr ControlName(const char* name, int index = kNoIndex) : name_(name), index_(index) {}
    constexpr ControlName(std::string_view name, int index = kNoIndex) : name_(name), index_(index) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr bool IsArrayMember() const { return index_ != kNoIndex; }

    // "Text1", "Label2_0".
    std::string ObjectName() const;

    friend constexpr bool operator==(const ControlName&, const ControlName&) = default;

  private:
    std::string_view name_;
    int index_;
};

enum class ColourRole {
    WindowBackground, // of text fields
    WindowText,       // in text fields
    ButtonFace,       // of buttons, and of windows
    ButtonText,
};

// A fixed &H00BBGGRR& colour or a scheme role; fixed ones give way where they would not read
// (binder.h, docs/desktops.md).
class Colour {
  public:
    constexpr Colour(ColourRole role) : role_(role) {}

    // &H00C00000& is Colour::Bgr(0x00C00000).
    static constexpr Colour Bgr(std::uint32_t bbggrr) { return Colour(bbggrr); }

    // The role this fixed colour matches in a light scheme, taken where it would not read.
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

// A free face of nearly the same widths, used where the machine lacks `face`.
struct FontStandIn {
    std::string_view face;
    std::string_view standIn;
};

// In twips from the client area's top-left corner.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

enum class Alignment { Left, Centre };

struct WindowDesign {
    std::string_view name; // "Form1"
    std::string_view caption;
    std::string_view icon; // a resource path, ":/ulmero/icon" (pictures/pictures.qrc)
    int clientWidth;       // twips, below the menu bar
    int clientHeight;
    Colour background;
    Font font; // of its text fields and buttons (labels name their own)
    bool minimiseButton = true;
    bool maximiseButton = true;
    // Screen readers read every text as the window opens, as for a dialog.
    bool readOnOpening = false;
    // BCP 47, for screen readers' voices.
    std::string_view language = "en";
};

// What an unfocused field shows of a text too wide for it (none: cut off with a mark); a text that
// still does not fit shows in a smaller font, the tooltip the whole text.
using ShownText = std::optional<std::string> (*)(std::string_view text,
                                                 const std::function<bool(std::string_view)>& fits);

struct TextFieldDesign {
    ControlName name;
    Rect rect;
    Colour background;
    Colour text;
    std::string_view accessibleName = {}; // none: its buddy label names it
    // Screen readers hear each text the program writes into it, wherever the focus is.
    bool result = false;
    std::string_view unit = {}; // heard after each result: "31.750063500127 centimeters"
    ShownText shown = nullptr;
};

struct ButtonDesign {
    ControlName name;
    Rect rect;
    std::string_view caption;
    Colour face = kSystemButtonFace;
    Colour text = kSystemButtonText;
    std::string_view accessibleName = {}; // none: its caption
};

// Opaque, aligned at the top; never takes the focus.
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

// One pixel wide, both ends included.
struct LineDesign {
    ControlName name;
    int x1;
    int y1;
    int x2;
    int y2;
    Colour colour;
};

// Borderless, the picture unscaled at its top-left corner; takes the focus.
struct PictureDesign {
    ControlName name;
    Rect rect;
    Colour background;
    std::string_view picture;             // a resource path
    std::string_view accessibleName = {}; // what it shows
};

// Each index once in a window.
struct TabStop {
    ControlName control;
    int tabIndex;
};

} // namespace ulmero::toolkit
