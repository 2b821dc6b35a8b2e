// SPDX-License-Identifier: MIT
#include "tests/ui/model/user.h"

#include <QStringList>
#include <array>
#include <iterator>

namespace model {

namespace {

// Characters beyond ASCII that a keyboard, an input method or a paste can bring: letters and digits of
// other scripts, symbols, a combining accent, unusual spaces, format characters, a private-use character,
// characters beyond the 16-bit range.
const QStringList kUnicode = {
    QStringLiteral("é"),      QStringLiteral("ç"),      QStringLiteral("ã"),      QStringLiteral("µ"),
    QStringLiteral("°"),      QStringLiteral("½"),      QStringLiteral("²"),      QStringLiteral("€"),
    QStringLiteral("Ω"),      QStringLiteral("Д"),      QStringLiteral("中"),     QStringLiteral("\u0663"),
    QStringLiteral("\uFF15"), QStringLiteral("\u05D0"), QStringLiteral("\u0627"), QStringLiteral("\u0301"),
    QStringLiteral("\u00A0"), QStringLiteral("\u2003"), QStringLiteral("\u3000"), QStringLiteral("\u200B"),
    QStringLiteral("\u200E"), QStringLiteral("\uFEFF"), QStringLiteral("\u2028"), QStringLiteral("\uE000"),
    QStringLiteral("😀"),      QStringLiteral("𝟙"),      QStringLiteral("\u2212"), QStringLiteral("\u066B"),
};

// Control characters, and a code point that names no character. Typed, none of them goes in; pasted,
// all of them do.
const std::array<char16_t, 12> kControls = {0x00, 0x01, 0x08, 0x09, 0x0A, 0x0D, 0x1B, 0x1F, 0x7F, 0x85, 0x9F, 0x0378};

// Numbers, near-numbers and plain words. 3.4028235E38 is the largest single-precision value, 1e39
// lies beyond it and 1E-50 is too small for it.
const QStringList kWords = {
    QStringLiteral("kg"),           QStringLiteral("abc"),       QStringLiteral("x"),
    QStringLiteral("Infinity"),     QStringLiteral("-Infinity"), QStringLiteral("NaN"),
    QStringLiteral("inf"),          QStringLiteral("e"),         QStringLiteral("E5"),
    QStringLiteral("--1"),          QStringLiteral("+.5"),       QStringLiteral("."),
    QStringLiteral("1.5.2"),        QStringLiteral("12abc"),     QStringLiteral(" 1 2 3 "),
    QStringLiteral("1,5"),          QStringLiteral("1e39"),      QStringLiteral("1E-50"),
    QStringLiteral("3.4028235E38"), QStringLiteral("-0"),
};

// Leading zeros stay, and a count of 0 gives an empty string.
QString Digits(Random& random, int count) {
    QString digits;
    for (int i = 0; i < count; ++i) {
        digits += QChar(u'0' + random.Below(10));
    }
    return digits;
}

} // namespace

// Only the addition changes state_; the shifts and multiplications mix a copy. The sum wraps at 64
// bits, and as the step is odd, the state takes every 64-bit value before it repeats.
std::uint64_t Random::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// The bound must be positive: 0 would divide by zero. The remainder is smaller than the bound, so
// it fits an int.
int Random::Below(int bound) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(bound));
}

// Typing draws from cases 0 to 7; only pasting can draw 8, which reaches LongText(). Cases that
// share a body double its share: a decimal number comes 2 times in 8 when typing, 2 in 9 when
// pasting. The result may be empty.
QString User::Piece(bool forPasting) {
    switch (random_.Below(forPasting ? 9 : 8)) {
    case 0:
    case 1: { // a decimal number, perhaps with a sign, a separator, an exponent
        QString number;
        if (random_.Chance(30)) {
            number += random_.Chance(50) ? u'-' : u'+';
        }
        // Zero to seven digits, so ".5", "12,", a lone sign or nothing at all can come out.
        number += Digits(random_, random_.Below(8));
        if (random_.Chance(50)) {
            number += random_.Chance(70) ? u'.' : u',';
            number += Digits(random_, random_.Below(8));
        }
        if (random_.Chance(20)) {
            number += random_.Chance(50) ? u'E' : u'e';
            if (random_.Chance(50)) {
                number += random_.Chance(50) ? u'-' : u'+';
            }
            // At least one digit follows the E, and up to three, so exponents as large as 999
            // occur.
            number += Digits(random_, 1 + random_.Below(3));
        }
        return number;
    }
    case 2: { // a hexadecimal or octal number
        static const char* const prefixes[] = {"&H", "&O", "&h", "&o", "&"};
        QString number = QString::fromLatin1(prefixes[random_.Below(5)]);
        const int length = random_.Below(10);
        for (int i = 0; i < length; ++i) {
            // The 24 characters have indices 0 to 23, which leaves out the closing null. G and x
            // are no hexadecimal digits, and the same set follows the "&O" prefixes, so malformed
            // numbers come up too.
            number += QLatin1Char("0123456789ABCDEFabcdefGx"[random_.Below(24)]);
        }
        return number;
    }
    case 3:
        return kWords[random_.Below(static_cast<int>(kWords.size()))];
    case 4:
        return QString(1 + random_.Below(3), u' ');
    case 5:
    case 6: {
        QString text;
        for (int i = 0, count = 1 + random_.Below(4); i < count; ++i) {
            text += kUnicode[random_.Below(static_cast<int>(kUnicode.size()))];
        }
        return text;
    }
    case 7:
        // Built from a QChar, the string has length one even for 0x00.
        return QString(QChar(kControls[static_cast<std::size_t>(random_.Below(static_cast<int>(kControls.size())))]));
    default:
        return LongText();
    }
}

QString User::Text(bool forPasting) {
    QString text = Piece(forPasting);
    // Another piece follows one time in four, with no fixed limit: two or more pieces in 1 of 4
    // texts, three or more in 1 of 16.
    while (random_.Chance(25)) {
        text += Piece(forPasting);
    }
    return text;
}

// Up to 16 KiB: a piece repeated, a number of hundreds of digits, or blanks around a number.
QString User::LongText() {
    // A shift of 0 to 6 gives 256, 512 and so on up to 16384, each as likely as the others.
    const int length = 256 << random_.Below(7);
    switch (random_.Below(3)) {
    case 0: {
        // Asking for a typed piece keeps Piece() from calling LongText() again.
        const QString piece = Piece(false);
        QString text;
        while (text.size() < length) {
            // An empty piece would never lengthen the text and the loop would not end, so a digit
            // stands in for it. The last piece is not cut, so the text may run a little past the
            // length.
            text += piece.isEmpty() ? QStringLiteral("7") : piece;
        }
        return text;
    }
    case 1:
        return (random_.Chance(50) ? QStringLiteral("0.") : QString()) + Digits(random_, length);
    default:
        return QString(length / 2, u' ') + Digits(random_, 1 + random_.Below(5)) + QString(length / 2, u'\t');
    }
}

// Draws a kind by weight, then fills in just the fields of the action which that kind uses. The
// state's focus must be a valid index into FocusCycle().
Action User::Next(const State& state) {
    const bool aboutShown = state.about == AboutWindow::Shown;
    const Control& focus = FocusCycle()[static_cast<std::size_t>(state.focus)];
    // Also true whenever Form2 is active, whatever control has the focus in the state.
    const bool onButton = state.active == ActiveWindow::Form2 || QByteArray(focus.name).startsWith("Command");

    // How often each thing is done, out of the sum.
    struct Weight {
        Kind kind;
        int weight;
    };
    // Away from a button with About not shown, the weights add up to 983, so CloseForm1 comes
    // about 3 times in 1000. A weight of 0 rules a kind out.
    const Weight weights[] = {
        {Kind::Type, onButton ? 60 : 300},
        {Kind::Key, 120},
        {Kind::Paste, 40},
        {Kind::Tab, 120},
        {Kind::Backtab, 60},
        {Kind::ClickButton, 140},
        {Kind::ClickField, 140},
        {Kind::CloseForm1, 3},
        {Kind::Menu, 60},
        {Kind::AboutOk, aboutShown ? 15 : 0},
        {Kind::CloseAbout, aboutShown ? 10 : 0},
        {Kind::MoveAbout, aboutShown ? 5 : 0},
        {Kind::Activate, aboutShown ? 20 : 0},
    };
    int total = 0;
    for (const Weight& w : weights) {
        total += w.weight;
    }
    int pick = random_.Below(total);
    Kind kind = Kind::Type;
    // Each weight passed over is taken off the pick: 310 is not below 300 for Type, leaves 10, and
    // 10 is below 120, so Key is chosen. The pick starts below the total, so some entry always
    // matches.
    for (const Weight& w : weights) {
        if (pick < w.weight) {
            kind = w.kind;
            break;
        }
        pick -= w.weight;
    }

    Action action;
    action.kind = kind;
    switch (kind) {
    case Kind::Type:
        // On a button, a single space 70 times in 100, the key that presses a focused button in
        // Qt.
        action.text = onButton && random_.Chance(70) ? QStringLiteral(" ") : Text(false);
        break;
    case Kind::Key:
        // Draws the values 0 to 10; a Key with a higher value would not come up unless this bound
        // grows.
        action.key = static_cast<Key>(random_.Below(11));
        break;
    case Kind::Paste:
        action.text = random_.Chance(20) ? LongText() : Text(true);
        break;
    case Kind::ClickButton:
        // One index runs through both lists of buttons together.
        action.target = random_.Below(static_cast<int>(ConvertButtons().size() + EraseButtons().size()));
        break;
    case Kind::ClickField:
        action.target = random_.Below(kFieldCount);
        break;
    case Kind::Menu: {
        // Repeated entries serve as weights: Exit comes 1 time in 9, the others 2 in 9 each.
        static const MenuEntry entries[] = {MenuEntry::Erase,      MenuEntry::Erase,   MenuEntry::Portuguese,
                                            MenuEntry::Portuguese, MenuEntry::English, MenuEntry::English,
                                            MenuEntry::About,      MenuEntry::About,   MenuEntry::Exit};
        action.menu = entries[random_.Below(static_cast<int>(std::size(entries)))];
        action.byMouse = random_.Chance(50);
        break;
    }
    case Kind::MoveAbout:
        action.target = random_.Below(700);
        action.variant = random_.Below(700);
        break;
    case Kind::Activate:
        action.window = random_.Chance(50) ? ActiveWindow::Form1 : ActiveWindow::Form2;
        break;
    // Tab, Backtab, CloseForm1, AboutOk and CloseAbout need nothing beyond their kind.
    default:
        break;
    }
    return action;
}

} // namespace model
