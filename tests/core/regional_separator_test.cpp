// SPDX-License-Identifier: MIT
// The separator comes from locales compiled for these tests into the folder named by LOCPATH.
#include "core/conversions.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

using ulmero::RegionalDecimalSeparator;

constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_NUMERIC", "LANG"};

// Sets the three locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(nullptr, std::getenv("LOCPATH")) << "run through CTest, which compiles the test locales";
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            const char* value = std::getenv(kVariables[i]);
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        Set(nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            saved_[i] ? setenv(kVariables[i], saved_[i]->c_str(), 1) : unsetenv(kVariables[i]);
        }
    }
    static void Set(const char* all, const char* numeric, const char* lang) {
        const std::array<const char*, 3> values{all, numeric, lang};
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            values[i] ? setenv(kVariables[i], values[i], 1) : unsetenv(kVariables[i]);
        }
    }

  private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST_F(LocaleEnvironment, FollowsLcAllThenLcNumericThenLang) {
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* separator;
    };
    constexpr Case cases[] = {
        {nullptr, nullptr, nullptr, "."},
        {nullptr, nullptr, "de_DE.UTF-8", ","},
        {nullptr, "de_DE.UTF-8", "C", ","},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", "."},
        {"de_DE.UTF-8", "C", "C", ","},
        {"", "", "de_DE.UTF-8", ","}, // an empty variable counts as unset
        {"ps_AF.UTF-8", nullptr, nullptr, "\u066b"},
        {"POSIX", nullptr, "de_DE.UTF-8", "."},
    };
    for (const Case& c : cases) {
        Set(c.all, c.numeric, c.lang);
        EXPECT_EQ(c.separator, RegionalDecimalSeparator())
            << "LC_ALL=" << (c.all ? c.all : "(unset)") << " LC_NUMERIC=" << (c.numeric ? c.numeric : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

// The locale is kept from one call to the next: a change of the settings, or of the folder the locale is
// looked up in, between two conversions still shows in the second, back and forth.
TEST_F(LocaleEnvironment, FollowsTheSettingsAsTheyChangeBetweenConversions) {
    const std::string testLocales = std::getenv("LOCPATH");
    struct Case {
        const char* all;
        const char* lang;
        const char* searchPath; // nullptr: the test locales
        const char* result;
    };
    constexpr Case cases[] = {
        {"de_DE.UTF-8", nullptr, nullptr, "26,448"},
        {"de_DE.UTF-8", nullptr, nullptr, "26,448"},
        {nullptr, nullptr, nullptr, "26.448"},
        {"de_DE.UTF-8", nullptr, nullptr, "26,448"},
        {nullptr, "de_DE.UTF-8", nullptr, "26,448"}, // the same name from another variable
        {"ps_AF.UTF-8", "de_DE.UTF-8", nullptr, "26\u066b448"},
        {"de_DE.UTF-8", nullptr, nullptr, "26,448"},
        {"xx_XX.ISO-8859-1", nullptr, nullptr, "26\u00b7448"},
        {"xx_XX.ISO-8859-1", nullptr, "/nonexistent", "26.448"}, // the same name, a folder without it
        {"xx_XX.ISO-8859-1", nullptr, nullptr, "26\u00b7448"},
        {"xx_YY.UTF-8", nullptr, nullptr, "26.448"},
        {"de_DE.UTF-8", nullptr, nullptr, "26,448"},
    };
    for (const Case& c : cases) {
        Set(c.all, nullptr, c.lang);
        setenv("LOCPATH", c.searchPath != nullptr ? c.searchPath : testLocales.c_str(), 1);
        EXPECT_EQ(c.result, ulmero::Convert(ulmero::Conversion::KilosToPounds, "12"))
            << "LC_ALL=" << (c.all ? c.all : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)")
            << " LOCPATH=" << (c.searchPath ? c.searchPath : testLocales.c_str());
    }
    setenv("LOCPATH", testLocales.c_str(), 1);
}

TEST_F(LocaleEnvironment, FallsBackToAPointForLocalesItCannotLoad) {
    for (const char* name : {"xx_YY.UTF-8", "de_DE.NOPE", "@@@", "../../../../etc/passwd", "/usr/lib/locale/C.utf8",
                             "de_DE.UTF-8\x1b[31m", "\xff\xfe"}) {
        Set(name, "de_DE.UTF-8", "de_DE.UTF-8");
        EXPECT_EQ(".", RegionalDecimalSeparator()) << "LC_ALL=" << name;
    }
    const std::string longName(100000, 'x');
    Set(longName.c_str(), nullptr, nullptr);
    EXPECT_EQ(".", RegionalDecimalSeparator());
}

TEST_F(LocaleEnvironment, LeavesTheProcessLocaleAlone) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    Set("de_DE.UTF-8", nullptr, nullptr);
    EXPECT_EQ(",", RegionalDecimalSeparator());
    EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr));
    // Converting a separator from a legacy charset changes neither the process's nor the thread's.
    Set("ps_AF.GB18030", nullptr, nullptr);
    EXPECT_EQ("\u066b", RegionalDecimalSeparator());
    EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr));
    EXPECT_EQ(LC_GLOBAL_LOCALE, uselocale(locale_t{}));
}

// The bytes of a text, "d9 ab", to show what a separator really holds.
std::string Bytes(const std::string& text) {
    std::string bytes;
    for (unsigned char c : text) {
        constexpr char kDigits[] = "0123456789abcdef";
        bytes += bytes.empty() ? "" : " ";
        bytes += kDigits[c >> 4];
        bytes += kDigits[c & 15];
    }
    return bytes;
}

TEST_F(LocaleEnvironment, GivesTheSeparatorInUtf8WhateverTheLocalesCharset) {
    struct Case {
        const char* locale;
        const char* separator;
    };
    constexpr Case cases[] = {
        {"ps_AF.UTF-8", "\xd9\xab"},   // U+066B
        {"ps_AF.GB18030", "\xd9\xab"}, // the same character, 81 31 8a 37 in the locale's charset
        {"de_DE.UTF-8", ","},
        {"de_DE.ISO-8859-1", ","},        // an ASCII separator is the same byte in either
        {"xx_XX.ISO-8859-1", "\xc2\xb7"}, // U+00B7, the single byte b7 in Latin-1
        {"xx_XX.UTF-8", "."},             // b7 under a charmap calling itself UTF-8: no character
        {"xx_XX.NOSUCHCHARSET", "."},     // a charset nothing converts from
    };
    for (const Case& c : cases) {
        Set(c.locale, nullptr, nullptr);
        const std::string separator = RegionalDecimalSeparator();
        EXPECT_EQ(Bytes(c.separator), Bytes(separator)) << "LC_ALL=" << c.locale;
        EXPECT_EQ(std::string("26") + c.separator + "448", ulmero::Convert(ulmero::Conversion::KilosToPounds, "12 kg"))
            << "LC_ALL=" << c.locale;
    }
}

TEST_F(LocaleEnvironment, ConvertWritesTheRegionalSeparatorInTheLocaleStylesOnly) {
    using ulmero::Conversion;
    Set(nullptr, nullptr, "de_DE.UTF-8");
    EXPECT_EQ("298,5", ulmero::Convert(Conversion::CelsiusToKelvin, "25.5"));
    EXPECT_EQ("22,04", ulmero::Convert(Conversion::KilosToPounds, "10"));
    EXPECT_EQ(" 39.37", ulmero::Convert(Conversion::CentimetersToInches, "100"));
    EXPECT_EQ("66", ulmero::Convert(Conversion::FeetToCentimeters, "2,5")); // "," still ends the number
    Set("ps_AF.UTF-8", nullptr, nullptr);
    EXPECT_EQ("1\u066b09", ulmero::Convert(Conversion::MetersToYards, "1"));
}

} // namespace
