// SPDX-License-Identifier: MIT
// Prints the main window's layout as the tests know it (tests/ui/layout.h), for the scripts that
// measure screenshots: one record to a line, fields apart by spaces, positions and sizes in twips from
// the top-left corner of the client area, which begins below the menu bar.
//
//   client WIDTH HEIGHT                                   the client area at its design size
//   control NAME KIND LEFT TOP WIDTH HEIGHT TEXT BACKGROUND
//   line NAME FROM_X FROM_Y TO_X TO_Y COLOUR
//
// NAME is the Qt object name ("Label2_0" for index 0 of Label2). KIND is one of input, result,
// unit-label, convert, erase, picture, notice. A colour is a role of the scheme (window-background,
// window-text, button-face, button-text), a fixed one as #rrggbb, or "-" where there is none (the
// picture strip's text). Controls come panel row by panel row from the top (input field, unit label,
// convert button, result field), then the erase buttons from the top, the picture strip and the notice.
#include <cstdio>
#include <string>

#include "tests/ui/layout.h"

namespace {

std::string Name(const std::optional<layout::Colour>& colour) {
    if (!colour) {
        return "-";
    }
    switch (colour->role) {
    case layout::Role::WindowBackground:
        return "window-background";
    case layout::Role::WindowText:
        return "window-text";
    case layout::Role::ButtonFace:
        return "button-face";
    case layout::Role::ButtonText:
        return "button-text";
    case layout::Role::Fixed:
        break;
    }
    char fixed[8];
    std::snprintf(fixed, sizeof fixed, "#%06x", static_cast<unsigned>(colour->fixed));
    return fixed;
}

const char* Name(layout::Kind kind) {
    switch (kind) {
    case layout::Kind::Input:
        return "input";
    case layout::Kind::Result:
        return "result";
    case layout::Kind::UnitLabel:
        return "unit-label";
    case layout::Kind::Convert:
        return "convert";
    case layout::Kind::Erase:
        return "erase";
    case layout::Kind::Picture:
        return "picture";
    case layout::Kind::Notice:
        break;
    }
    return "notice";
}

} // namespace

int main() {
    std::printf("client %d %d\n", layout::kForm1Client.width(), layout::kForm1Client.height());
    for (const layout::Control& control : layout::Form1Controls()) {
        const layout::ControlDesign design = layout::DesignOf(control);
        std::printf("control %s %s %d %d %d %d %s %s\n", control.ObjectName().toUtf8().constData(), Name(design.kind),
                    design.twips.x(), design.twips.y(), design.twips.width(), design.twips.height(),
                    Name(design.text).c_str(), Name(design.background).c_str());
    }
    for (const layout::LineRow& line : layout::kLines) {
        std::printf("line %s %d %d %d %d %s\n", line.name, line.from.x(), line.from.y(), line.to.x(), line.to.y(),
                    Name(line.colour).c_str());
    }
    return 0;
}
