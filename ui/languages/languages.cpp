// SPDX-License-Identifier: MIT
#include "ui/languages/languages.h"

#include <string>
#include <string_view>

#include "ui/about/form2.h"
#include "ui/languages/tables.h"
#include "ui/toolkit/program.h"

namespace ulmero {

namespace {

using languages::CaptionRow;
using languages::English;
using languages::HeardRow;
using languages::kCaptions;
using languages::kHeard;
using languages::kNames;
using languages::kPortugueseAboutText;
using languages::kResultUnits;
using languages::NameRow;
using languages::ResultRow;

// The languages as screen readers are told them: the Portuguese is Brazil's.
constexpr std::string_view kEnglishTag = "en";
constexpr std::string_view kPortugueseTag = "pt-BR";

// Lowers the leading ASCII capital, which every unit of the tables has.
std::string LowerCase(std::string_view unit) {
    std::string lower(unit);
    for (char& c : lower) {
        // Works byte by byte, so the bytes of an accented letter in UTF-8, which lie outside A to
        // Z, pass unchanged: "Pés" becomes "pés".
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Derives the field's name and the heard unit from one word, so the two cannot drift apart:
// "Metros" with "resultado" gives "Metros, resultado" and "metros".
ResultNaming Naming(std::string_view unit, std::string_view resultWord) {
    return {std::string(unit).append(", ").append(resultWord), LowerCase(unit)};
}

} // namespace

// Form1 makes its result fields with this, so it is the source of the design names and units that
// EnglishSwitch puts back.
ResultNaming EnglishResultNaming(std::string_view unit) {
    return Naming(unit, "result");
}

// Every write comes before the message, so the new captions are in place when it opens.
void EnglishSwitch(toolkit::Window& form1) {
    for (const CaptionRow& row : kCaptions) {
        if (row.english == English::WritesDesignCaption) {
            form1.SetCaption(row.control, form1.DesignCaption(row.control));
            form1.SetLanguage(row.control, kEnglishTag);
        }
    }
    for (const ResultRow& row : kResultUnits) {
        form1.SetAccessibleName(row.field, form1.DesignAccessibleName(row.field));
        form1.SetUnit(row.field, form1.DesignUnit(row.field));
        form1.SetLanguage(row.field, kEnglishTag);
    }
    for (const NameRow& row : kNames) {
        form1.SetAccessibleName(row.control, form1.DesignAccessibleName(row.control));
        form1.SetLanguage(row.control, kEnglishTag);
    }
    for (const HeardRow& row : kHeard) {
        form1.SetHeard(row.button, form1.DesignHeard(row.button));
    }
    toolkit::InfoMessage("The language has been changed to English", "Alert", kEnglishTag);
}

void PortugueseSwitch(toolkit::Window& form1, Form2& form2) {
    for (const CaptionRow& row : kCaptions) {
        // An empty entry skips the language as well as the caption, so the words left standing on
        // Label6 and Label11 are not marked as Portuguese.
        if (row.portuguese) {
            form1.SetCaption(row.control, *row.portuguese);
            form1.SetLanguage(row.control, kPortugueseTag);
        }
    }
    for (const ResultRow& row : kResultUnits) {
        const ResultNaming naming = Naming(row.unit, "resultado");
        form1.SetAccessibleName(row.field, naming.name);
        form1.SetUnit(row.field, naming.unit);
        form1.SetLanguage(row.field, kPortugueseTag);
    }
    for (const NameRow& row : kNames) {
        form1.SetAccessibleName(row.control, row.portuguese);
        form1.SetLanguage(row.control, kPortugueseTag);
    }
    // No language is set here: these buttons are also in kNames, whose loop has just marked them.
    for (const HeardRow& row : kHeard) {
        form1.SetHeard(row.button, row.portuguese);
    }
    // Makes the About window, hidden, if there is none; the text then lasts until that window
    // closes.
    form2.SetLabel1(kPortugueseAboutText, kPortugueseTag);
    toolkit::InfoMessage("O idioma foi mudado para Português", "Alerta", kPortugueseTag);
}

} // namespace ulmero
