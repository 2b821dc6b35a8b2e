// SPDX-License-Identifier: MIT
// A user who does random things, in the proportions of ordinary use but with every kind of text: numbers
// with signs, separators and exponents, "&H" and "&O" numbers, letters, spaces, text in other scripts,
// control characters, long pasted texts.
#pragma once

#include <QString>
#include <cstdint>

#include "tests/ui/model/model.h"

namespace model {

// A small generator of its own, so that a seed gives the same actions with any standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    int Below(int bound); // 0 <= result < bound
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    std::uint64_t state_;
};

class User {
  public:
    explicit User(std::uint64_t seed) : random_(seed) {}

    // Something to do in this state.
    Action Next(const State& state);

  private:
    QString Text(bool forPasting);
    QString Piece(bool forPasting);
    QString LongText();

    Random random_;
};

} // namespace model
