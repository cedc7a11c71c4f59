#include "tools/stages/Fewest.h"

#include <glpk.h>

#include <memory>
#include <stdexcept>

namespace orlena::stages {
namespace {

/// One yes-or-no variable of the program.
struct Placement {
    GridPos pos;
    int number = 0;
};

/// A number that is worth 0 is as good as none, so it is left out.
std::vector<Placement> placementsOn(const Board& board, int lv) {
    std::vector<Placement> placements;
    for (const GridPos pos : wholeGrid) {
        for (int number = 1; number <= lv; ++number) {
            if (board[pos].isOpen() && board[pos].valueOf(number) != 0) placements.push_back({pos, number});
        }
    }
    return placements;
}

/// Each cell has a row that allows it one number, and each target a row that demands its sum.
void describe(glp_prob* program, const Board& board, const std::vector<Placement>& placements) {
    // GLPK counts rows, columns and array entries from 1.
    glp_add_rows(program, gridCells);
    for (const GridPos pos : wholeGrid) {
        const auto target = board[pos].targetNum;
        glp_set_row_bnds(program, pos.index() + 1, target ? GLP_FX : GLP_UP, target.value_or(0), 1);
    }
    for (const auto& [pos, number] : placements) {
        std::vector<int> rows{0, pos.index() + 1};
        std::vector<double> weights{0, 1};
        for (const GridPos neighbour : neighbours(pos)) {
            if (!board[neighbour].isTarget()) continue;
            rows.push_back(neighbour.index() + 1);
            weights.push_back(board[pos].valueOf(number));
        }
        const int column = glp_add_cols(program, 1);
        glp_set_col_kind(program, column, GLP_BV);
        glp_set_obj_coef(program, column, 1);
        glp_set_mat_col(program, column, static_cast<int>(rows.size()) - 1, rows.data(), weights.data());
    }
}

}  // namespace

std::optional<Board> solveWithFewest(Board board, int lv) {
    board.clearNumbers();
    const auto placements = placementsOn(board, lv);
    const std::unique_ptr<glp_prob, decltype(&glp_delete_prob)> program(glp_create_prob(), glp_delete_prob);
    describe(program.get(), board, placements);

    glp_iocp options;
    glp_init_iocp(&options);
    options.presolve = GLP_ON;
    options.msg_lev = GLP_MSG_OFF;
    const int outcome = glp_intopt(program.get(), &options);
    const int status = glp_mip_status(program.get());
    if (outcome == GLP_ENOPFS || status == GLP_NOFEAS) return std::nullopt;
    if (outcome != 0 || status != GLP_OPT) throw std::runtime_error("the integer program did not finish");

    int column = 0;
    for (const auto& [pos, number] : placements) {
        if (glp_mip_col_val(program.get(), ++column) > 0.5) board[pos].place(number);
    }
    return board;
}

}  // namespace orlena::stages
