// SPDX-License-Identifier: MIT
#include "ui/about/form2.h"

#include <string_view>

#include "ui/forms/fonts.h"
#include "ui/toolkit/design.h"

namespace ulmero {

namespace {

using toolkit::kSystemButtonFace;
using toolkit::kSystemButtonText;

// Builds the About window on demand from fixed design tables and forgets it again when it closes.
// Open and SetLabel1 both go through GetOrMake, which fills window_ on the first call and hands
// back the same window after that. The close callback empties window_, so the next call starts
// over from the design, English text included.
constexpr toolkit::WindowDesign kForm2{
    .name = "Form2",
    .caption = "About Ulmero v3.0",
    .icon = ":/ulmero/icon",
    .clientWidth = 7515,
    .clientHeight = 2085,
    .background = kSystemButtonFace,
    .font = forms::kFormFont,
    .minimiseButton = false,
    .maximiseButton = false,
    .readOnOpening = true,
};

// The Portuguese switch writes the other (ui/languages/tables.h).
constexpr std::string_view kEnglishAboutText =
    "Ulmero was written by Ivo Marrequim, 16 years old, from Campinas, Brazil."
    "This program was made to simplify the communication between U.S. and the other countries that do not "
    "use miles, inches, feets or pounds. Thank you for downloading this program and if you have any ideas or "
    "complains, just send an e-mail to ivo.marrequim@example.org";

// The label reaches 1290 twips below the client area, shown only in an enlarged window; OK lies over it.
constexpr toolkit::LabelDesign kLabel1{
    {"Label1"},        {150, 120, 7215, 3255},       kEnglishAboutText,          kSystemButtonText,
    kSystemButtonFace, {"MS Sans Serif", 9.75, 400}, toolkit::Alignment::Centre, true};

// Centred across the client area: (7515 - 1215) / 2 = 3150. The lower edge is at 1560 + 495 =
// 2055, 30 above the bottom.
constexpr toolkit::ButtonDesign kCommand1{{"Command1"}, {3150, 1560, 1215, 495}, "&OK"};

constexpr toolkit::TabStop kTabIndexes[] = {{{"Command1"}, 0}};

} // namespace

Form2::Form2() = default;
Form2::~Form2() = default;

void Form2::Open() {
    GetOrMake().Show();
}

void Form2::SetLabel1(std::string_view text, std::string_view language) {
    toolkit::Window& window = GetOrMake();
    window.SetCaption(kLabel1.name, text);
    window.SetLanguage(kLabel1.name, language);
}

Form2::State Form2::CurrentState() const {
    if (window_ == nullptr) {
        return State::None;
    }
    return window_->IsShown() ? State::Shown : State::Hidden;
}

toolkit::Window& Form2::GetOrMake() {
    if (window_ == nullptr) {
        window_ = std::make_unique<toolkit::Window>(kForm2);
        window_->AddLabel(kLabel1);
        // Goes through window_ at the click, so the handler needs no address of the window itself.
        window_->AddButton(kCommand1, [this] { window_->Close(); });
        window_->SetTabIndexes(kTabIndexes);
        window_->OnClose([this] { window_.reset(); });
        // Load works through window_, so it has to follow the assignment above; the window is
        // still hidden here.
        Load();
    }
    return *window_;
}

void Form2::Load() {
    window_->CentreOnScreen();
}

} // namespace ulmero
