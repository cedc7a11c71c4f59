// The stage designer's tool: measures the baked stages and composes new ones. See docs/stages.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "data/ChapterList.h"
#include "data/StageTable.h"
#include "tests/support/TempFolder.h"
#include "tools/stages/Composer.h"
#include "tools/stages/Fewest.h"
#include "tools/stages/Reasoning.h"
#include "tools/stages/Shape.h"

namespace orlena::stages {
namespace {

// Works on its own copy of the board, since placing the model answer changes it. Failures come
// back as text, so one bad stage does not end a listing. With 6 numbers, 3 singles and 1 pair, and
// no choices or guesses, the difficulty is 6 + 3 + 4 = 13.
std::string measure(Board board, int lv) {
    const auto best = solveWithFewest(board, lv);
    if (!best) return "has no solution";
    board.placeModelAnswer();
    // `reasonThrough` follows the model answer and requires it to be a solution, so this check has
    // to come first.
    if (!board.isSolved()) return "the model answer is no solution";
    const Reasoning steps = reasonThrough(board, lv);
    return fmt::format(
        "difficulty {:3}  model {:2}  fewest {:2}  singles {:2}  pairs {:2}  choices {}  guesses {}",
        steps.difficulty(), steps.numbers, best->magicCount(), steps.singles, steps.pairs, steps.choices,
        steps.guesses);
}

void listStages(platform::Files& files) {
    const ChapterList chapters(files);
    for (const Chapter& chapter : chapters.all()) {
        const auto table = StageTable::ofChapter(files, chapter.no);
        for (const StageEntry& entry : table.entries()) {
            fmt::print("{}-{:<2}  {}\n", chapter.no, entry.no, measure(decodeBoard(entry.board), entry.lv));
        }
    }
}

void solveStage(platform::Files& files, int world, int stage) {
    const Chapter chapter = ChapterList(files).find(world);
    const Board board = loadStage(files, chapter.select(stage));
    // A board without targets is taken to mean that the stage does not exist.
    if (board.targets().empty()) throw std::invalid_argument("there is no such stage");
    fmt::print("{}\n", measure(board, chapter.lv));
    // Without a solution nothing is drawn; `measure` has already said so in the line above.
    if (const auto best = solveWithFewest(board, chapter.lv)) fmt::print("{}", drawBoard(*best));
}

// Each attempt has a seed of its own, and the first board found ends the search: seed 5 with 3
// tries uses 5, 6 and 7 at most. With 0 tries it goes straight to the error.
void composeStage(const std::string& outline, const Recipe& recipe, unsigned seed, unsigned tries) {
    for (unsigned attempt = 0; attempt < tries; ++attempt) {
        if (const auto board = compose(parseOutline(outline), recipe, seed + attempt)) {
            fmt::print("{}\n{}", measure(*board, recipe.lv), drawBoard(*board));
            return;
        }
    }
    throw std::runtime_error("nothing found: allow more targets, or ask for fewer pairs");
}

Special parseSpecial(const std::string& text) {
    // The length is checked first because `front` must not be called on an empty text. It also
    // turns away a letter without a number.
    const SpecialOp op = text.size() < 2 ? SpecialOp::NONE : specialOpOf(text.front());
    if (op == SpecialOp::NONE) throw std::invalid_argument("a special cell is f, p, m, k or w and a number");
    return {op, std::stoi(text.substr(1))};
}

// The options keep references to `recipe` and write to it during parsing, after this function has
// returned, so the caller must keep it alive until then.
void addRecipeOptions(CLI::App& command, Recipe& recipe) {
    // `Puzzle` has room for the numbers 0 to 7 on each cell, and a higher `lv` would make its
    // constructor throw.
    command.add_option("--lv", recipe.lv, "The highest number")->check(CLI::Range(1, 7));
    command.add_option("--pairs", recipe.pairs, "Steps that compare two targets");
    command.add_option("--beaten-by", recipe.beatenBy, "Magics that the best solution saves");
    command.add_flag("--leeway", recipe.leeway, "Let some solution be worse than the model answer");
    command.add_option("--zeros", recipe.zeros, "The most targets of 0");
    command.add_option("--negatives", recipe.negatives, "The fewest negative targets");
    command.add_option("--target-share", recipe.targetShare, "The most that targets take of the board");
    command.add_option_function<std::vector<std::string>>(
        "--specials",
        [&recipe](const auto& texts) {
            for (const std::string& text : texts) recipe.specials.push_back(parseSpecial(text));
        },
        "Such as f3 p2 m5 k3 w9: fixed, plus, minus, times, divide");
}

int run(int argc, char** argv) {
    CLI::App app("Measures and composes Orlena's stages");
    // Options and subcommands copy these defaults when they are added, so this must come before
    // the first of them. It makes the help text show the initial values of the variables.
    app.option_defaults()->always_capture_default();
    // Exactly one subcommand has to be given, so just one of the `parsed` checks below holds.
    app.require_subcommand(1);
    std::string assets = ORLENA_ASSET_DIR;
    app.add_option("--assets", assets, "The baked assets");

    const auto* list = app.add_subcommand("list", "Print every stage's difficulty and fewest magics");

    auto* solve = app.add_subcommand("solve", "Draw a stage's best solution");
    int world = 1;
    int stage = 1;
    solve->add_option("chapter", world)->required();
    solve->add_option("stage", stage)->required();

    auto* composer = app.add_subcommand("compose", "Fill an outline with a new puzzle");
    std::string outline;
    Recipe recipe;
    unsigned seed = 1;
    unsigned tries = 20;
    composer->add_option("outline", outline, "Rows of . (playable), # (blocked) and _ (hole), as _._/.#./_._")
        ->required();
    addRecipeOptions(*composer, recipe);
    composer->add_option("--seed", seed);
    composer->add_option("--tries", tries);

    // On a parse error or a request for help this macro returns from `run` with the exit code, so
    // the code below sees only complete arguments.
    CLI11_PARSE(app, argc, argv);
    // Composing needs no baked assets, so it is done before any files are opened.
    if (composer->parsed()) {
        composeStage(outline, recipe, seed, tries);
        return 0;
    }
    // `Files` also takes a data folder, which gets a temporary one here. It is declared first so
    // that it outlives `files`.
    const TempFolder unusedData;
    platform::Files files(assets, unusedData.path());
    if (list->parsed()) listStages(files);
    if (solve->parsed()) solveStage(files, world, stage);
    return 0;
}

}  // namespace
}  // namespace orlena::stages

int main(int argc, char** argv) {
    // Errors such as a bad outline or a fruitless search are thrown from deep inside `run`. Here
    // they end as one line on stderr and exit code 1.
    try {
        return orlena::stages::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
