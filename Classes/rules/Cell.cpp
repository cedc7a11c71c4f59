/*
 * Maps tile characters and operation letters to enums, and works out what a placed number counts
 * for. `specialOpOf` and `letterOf` share one letter string, so its order must match the values of
 * `SpecialOp`. `valueOf` runs a number through the cell's operation, while `place` and `reveal`
 * change what the cell holds.
 */
#include "rules/Cell.h"

#include <string_view>

namespace orlena {
namespace {

// Indexed by SpecialOp.
constexpr std::string_view opLetters = "-fpmkw";

int divideRoundingUp(int dividend, int divisor) {
    // Integer division truncates toward 0, so only a positive quotient comes out too low: 7 / 2
    // gives 3 and becomes 4, while -7 / 2 gives -3, already rounded up.
    const bool roundedDown = dividend % divisor != 0 && (dividend < 0) == (divisor < 0);
    return dividend / divisor + (roundedDown ? 1 : 0);
}

}  // namespace

CellKind fieldChar(char tile) {
    if (tile >= '0' && tile <= '8') return CellKind::BLOCKED;
    if (tile >= 'a' && tile <= 'z') return CellKind::FIELD;
    return CellKind::HOLE;
}

SpecialOp specialOpOf(char letter) {
    const auto index = opLetters.find(letter);
    return index == std::string_view::npos ? SpecialOp::NONE : static_cast<SpecialOp>(index);
}

char letterOf(SpecialOp op) {
    return opLetters[static_cast<size_t>(op)];
}

std::string Special::label() const {
    std::string own = std::to_string(number);
    switch (op) {
        case SpecialOp::FIXED: return own;
        case SpecialOp::PLUS: return own + " + □";
        case SpecialOp::MINUS: return own + " - □";
        case SpecialOp::TIMES: return own + " × □";
        case SpecialOp::DIVIDE: return own + " ÷ □";
        case SpecialOp::NONE: break;
    }
    return "";
}

int Cell::valueOf(int number) const {
    // An empty cell counts 0 even under FIXED, and leaving here keeps DIVIDE from dividing by 0.
    if (number == 0 || !special) return number;
    switch (special->op) {
        case SpecialOp::FIXED: return special->number;
        case SpecialOp::PLUS: return special->number + number;
        case SpecialOp::MINUS: return special->number - number;
        case SpecialOp::TIMES: return special->number * number;
        case SpecialOp::DIVIDE: return divideRoundingUp(special->number, number);
        case SpecialOp::NONE: break;
    }
    return number;
}

void Cell::place(int number) {
    if (!isTarget()) selectNo = number;
}

void Cell::reveal() {
    fixed = true;
    mark = false;
    // Works after `fixed` is set because `place` checks only for a target.
    place(answerNum);
}

}  // namespace orlena
