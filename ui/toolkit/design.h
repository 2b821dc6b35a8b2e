// SPDX-License-Identifier: MIT
// Windows and controls as constexpr values, in twips and &H00BBGGRR& colours.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ulmero::toolkit {

// Of logical pixels, which Qt scales.
inline constexpr int kTwipsPerPixel = 15;

// {"Text1"}, or a control array's member: {"Label2", 0}.
class ControlName {
  public:
    static constexpr int kNoIndex = -1;

    constexpr ControlName(const char* name, int index = kNoIndex) : name_(name), index_(index) {}
    constexpr ControlName(std::string_view name, int index = kNoIndex) : name_(name), index_(index) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr bool IsArrayMember() const { return index_ != kNoIndex; }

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

// Fixed colours give way where they would not read (docs/desktops.md).
class Colour {
  public:
    constexpr Colour(ColourRole role) : role_(role) {}

    static constexpr Colour Bgr(std::uint32_t bbggrr) { return Colour(bbggrr); }

    // The role it matches in a light scheme.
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

// Used where the machine lacks `face`.
struct FontStandIn {
    std::string_view face;
    std::string_view standIn;
};

// Twips from the client area's top-left.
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
    std::string_view icon; // ":/ulmero/icon"
    int clientWidth;       // below the menu bar
    int clientHeight;
    Colour background;
    Font font; // of fields and buttons
    bool minimiseButton = true;
    bool maximiseButton = true;
    bool readOnOpening = false; // as a dialog, to screen readers
    std::string_view language = "en";
};

// What an unfocused field shows of a text too wide (none: cut off with a mark).
using ShownText = std::optional<std::string> (*)(std::string_view text,
                                                 const std::function<bool(std::string_view)>& fits);

struct TextFieldDesign {
    ControlName name;
    Rect rect;
    Colour background;
    Colour text;
    std::string_view accessibleName = {}; // none: its buddy label names it
    bool result = false;                  // heard at once, wherever the focus is
    std::string_view unit = {};           // "31.750063500127 centimeters"
    ShownText shown = nullptr;
};

struct ButtonDesign {
    ControlName name;
    Rect rect;
    std::string_view caption;
    Colour face = kSystemButtonFace;
    Colour text = kSystemButtonText;
    std::string_view accessibleName = {}; // none: its caption
    std::string_view heard = {};          // heard politely after each click, as a result is; none: nothing
};

// Opaque, top-aligned, never focused.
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

// Borderless, unscaled; takes the focus.
struct PictureDesign {
    ControlName name;
    Rect rect;
    Colour background;
    std::string_view picture;
    std::string_view accessibleName = {};
};

struct TabStop {
    ControlName control;
    int tabIndex;
};

} // namespace ulmero::toolkit
