// The whole game against its targets, which docs/performance.md explains. It runs on a display of its own.

#include <fmt/core.h>
#include <malloc.h>

#include <thread>

#include "bench/BareLoop.h"
#include "bench/Measuring.h"
#include "data/ChapterList.h"
#include "data/StageTable.h"
#include "data/StoryScript.h"
#include "framework/BridgeData.h"
#include "framework/Cues.h"
#include "framework/SceneFlow.h"
#include "platform/storage/PropertyList.h"
#include "shell/Host.h"
#include "tests/shell/Command.h"
#include "tests/shell/VirtualDisplay.h"

namespace orlena {
namespace {

using namespace std::chrono_literals;

constexpr double fade = 1.2;

void report(std::string_view what, double figure, std::string_view unit, std::optional<double> limit = {}) {
    const std::string verdict =
        limit ? fmt::format("target {}{}", *limit, figure > *limit ? ": MISSED" : "") : "";
    fmt::print("{:<52}{:>9.3f} {:<4}{}\n", what, figure, unit, verdict);
}

/// The saves of a player who has finished the story, and so has the fullest hub.
struct Saves : TempFolder {
    Saves() {
        writeAtomically(path() / "settings.plist",
                        formatPropertyList(Dictionary{{"progressNo", 19}, {"change1", true}}));
    }
};

/// The built game or bare loop, from the moment that its first frame is in its window.
struct Program : ChildProcess {
    explicit Program(const std::string& command)
        : ChildProcess({"sh", "-c", fmt::format("LD_PRELOAD='{}' exec {}", ORLENA_FIRST_FRAME, command)}) {
        for (std::string line; line != "first frame";) {
            if ((line = readLine()).empty()) throw std::runtime_error("no frame from " + command);
        }
    }

    static Program bareLoop() { return Program(fmt::format("'{}/bench/bare_loop'", ORLENA_PROGRAM_DIR)); }
    static Program game(const Saves& saves) {
        return Program(fmt::format("{} --size {}x{} --data '{}'", withAssets("orlena"), BareLoop::width,
                                   BareLoop::height, saves.path().string()));
    }
};

void measureStart() {
    const Saves saves;
    std::vector<double> bare;
    std::vector<double> game;
    const auto time = [](const auto& start) {
        const Stopwatch stopwatch;
        const Program program = start();
        return stopwatch.milliseconds();
    };
    for (int round = 0; round < 15; ++round) {
        bare.push_back(time(Program::bareLoop));
        game.push_back(time([&] { return Program::game(saves); }));
    }
    report("start to first frame: bare loop", median(bare), "ms");
    report("start to first frame: game", median(game), "ms");
    report("start to first frame: ratio", median(game) / median(bare), "", 1.5);
}

void measureMinimised() {
    const Saves saves;
    const Program game = Program::game(saves);
    std::this_thread::sleep_for(6s);  // By now the title's music plays.
    const Command minimise("xdotool search --name ^Orlena$ windowunmap %1");
    std::this_thread::sleep_for(1s);
    const auto stopwatch = Stopwatch::ofProcessor(game.id());
    std::this_thread::sleep_for(5s);
    report("minimised: processor time in 5 s", stopwatch.milliseconds(), "ms", 1);
}

double bareLoopPeak() {
    const Program bare = Program::bareLoop();
    std::this_thread::sleep_for(1s);
    return megabytes("VmHWM:", bare.id());
}

/// The 7×7 stage with the most cells to fill, each of which shows a turning circle.
StageSelection fullestStage() {
    StageSelection fullest;
    std::ptrdiff_t most = 0;
    for (const ChapterList chapters(files()); const Chapter& chapter : chapters.all()) {
        for (const auto table = StageTable::ofChapter(files(), chapter.no);
             const auto& entry : table.entries()) {
            const Board board = loadStage(files(), chapter.select(entry.no));
            const auto open =
                std::ranges::count_if(wholeGrid, [&](GridPos pos) { return board[pos].isOpen(); });
            if (!board.extent().large || open <= most) continue;
            most = open;
            fullest = chapter.select(entry.no);
        }
    }
    return fullest;
}

/// The game in this process, with its window, sound device and local server.
class RunningGame {
public:
    RunningGame() {
        host_.launch([] { return sceneOf(nullptr); });
        BridgeData::sharedData()->titlePass = true;
        BridgeData::sharedData()->select(fullestStage());
        frame(0);
    }

    /// Goes round the three scenes in real time, since pictures are decoded while a fade runs.
    void measureBuilding() {
        constexpr int rounds = 6;
        std::map<std::string_view, std::vector<double>> building;
        std::map<std::string_view, std::vector<double>> stalls;
        for (int round = 0; round < rounds; ++round) {
            for (const auto name : scenes) {
                const Stopwatch stopwatch;
                goTo(name, 2 * round + 1);
                building[name].push_back(stopwatch.milliseconds() + frame(Application::frameInterval));
                stalls[name].push_back(slowestFrameIn(4s));
            }
        }
        const auto firstAndLater = [](const std::string& what, const std::vector<double>& times) {
            report(what + ", first time", times.front(), "ms", 50);
            report(what + ", later", median({times.begin() + 1, times.end()}), "ms", 16);
        };
        for (const auto name : scenes) {
            firstAndLater(fmt::format("{}: building", name), building[name]);
            firstAndLater(fmt::format("{}: longest stall after that", name), stalls[name]);
        }
    }

    /// Reads each story that changes its background part-way, in real time and as fast as it allows, and
    /// times the frames in which a new background comes.
    void measureBackgroundChanges() {
        constexpr auto longest = 90s;
        const auto changesPartWay = [](int storyNo) {
            const auto lines = StoryScript::load(files(), storyNo).lines();
            return std::ranges::count_if(lines,
                                         [](const StoryLine& line) { return !line.background.empty(); }) > 1;
        };
        std::vector<double> changes;
        for (int storyNo = 1; storyNo <= stories; ++storyNo) {
            if (!changesPartWay(storyNo)) continue;
            letTheChangeEnd();
            goTo(story, storyNo);
            const auto due = std::chrono::steady_clock::now() + longest;
            while (flow::changing()) pacedFrame();
            for (const Node* shown = frontBackground(); !flow::changing();) {
                if (std::chrono::steady_clock::now() > due)
                    throw std::runtime_error(fmt::format("story {} did not end", storyNo));
                const double taken = pacedFrame();
                if (const Node* now = frontBackground(); std::exchange(shown, now) != now)
                    changes.push_back(taken);
            }
        }
        letTheChangeEnd();
        report(fmt::format("story: a line that changes the background ({})", changes.size()), median(changes),
               "ms", 16);
        report("story: the slowest of those", std::ranges::max(changes), "ms", 16);
    }

    /// Builds waves and training boards of the largest extra kind, each a new play scene as a run goes on,
    /// and then goes back to the stage of the other parts.
    void measureExtraBuilding() {
        constexpr int rounds = 6;
        BridgeData& shared = *BridgeData::sharedData();
        const StageSelection stage = shared.selection();
        for (const auto& [mode, name] :
             {std::pair{GameMode::EXTRA, "extra wave"}, {GameMode::TRAINING, "training"}}) {
            std::vector<double> building;
            for (int round = 0; round < rounds; ++round) {
                letTheChangeEnd();
                // As the hub's board page selects it.
                shared.select({.world = 3, .lv = 3, .map = 1});
                shared.gameMode = mode;
                shared.setExtraKind({.size = ExtraKind::largestSize});
                shared.setExtraRun({.stage = 1 + round, .waves = 1 + round});
                const Stopwatch stopwatch;
                goTo(play);
                building.push_back(stopwatch.milliseconds() + frame(Application::frameInterval));
            }
            report(fmt::format("{}: building, first time", name), building.front(), "ms", 50);
            report(fmt::format("{}: building, later", name), median({building.begin() + 1, building.end()}),
                   "ms", 16);
        }
        letTheChangeEnd();
        shared.gameMode = GameMode::NORMAL;
        shared.select(stage);
    }

    void measureMemory(double barePeak) {
        // Twelve rounds show every story, so the first and the last twelve are alike.
        constexpr int rounds = 67;
        // Freed memory is kept, so growth is counted once the pool has had four tours to reach its size.
        constexpr int settlingRounds = 4 * stories;
        std::vector<double> resident;
        std::vector<double> inUse;
        for (int round = 0; round < settlingRounds + rounds; ++round) {
            for (const auto name : scenes) {
                goTo(name, round % stories + 1);
                hurry(name == story ? 4 : 1.5);
            }
            if (round < settlingRounds) continue;
            resident.push_back(megabytes("VmRSS:"));
            const auto heap = mallinfo2();
            inUse.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
        }
        report("peak memory: bare loop", barePeak, "MB");
        report("peak memory: game", megabytes("VmHWM:"), "MB");
        report("peak memory: above the bare loop", megabytes("VmHWM:") - barePeak, "MB", 110);
        const auto growth = [](std::string_view what, const std::vector<double>& sizes) {
            report(fmt::format("{}: growth over {} scene changes", what, rounds * std::size(scenes)),
                   median({sizes.end() - stories, sizes.end()}) -
                       median({sizes.begin(), sizes.begin() + stories}),
                   "MB", 2);
        };
        growth("heap in use", inUse);
        growth("resident memory", resident);
    }

    /// The two take turns, so that whatever else the machine does slows both alike.
    void measureFrame() {
        goTo(play);
        hurry(8);
        const BareLoop bareLoop;
        std::vector<double> steps;
        std::vector<double> game;
        std::vector<double> bare;
        for (int turn = 0; turn < 30; ++turn) {
            for (int frame = 0; frame < 20; ++frame) {
                const Stopwatch stepping;
                host_.step(Application::frameInterval);
                steps.push_back(stepping.milliseconds());
                const auto drawing = Stopwatch::ofProcessor();
                host_.draw();
                host_.renderer().finish();
                game.push_back(drawing.milliseconds());
            }
            for (int frame = 0; frame < 20; ++frame) {
                const auto drawing = Stopwatch::ofProcessor();
                bareLoop.draw();
                bareLoop.finish();
                bare.push_back(drawing.milliseconds());
            }
        }
        report("7x7 stage: step", median(steps), "ms", 0.1);
        report("7x7 stage: draw, bare loop", median(bare), "ms");
        report("7x7 stage: draw, game", median(game), "ms");
        report("7x7 stage: draw, ratio", median(game) / median(bare), "", 1.3);
    }

private:
    static constexpr std::chrono::duration<float> interval{Application::frameInterval};
    static constexpr std::string_view hub = "hub";
    static constexpr std::string_view play = "play scene";
    static constexpr std::string_view story = "story";
    static constexpr std::array scenes{hub, play, story};
    static constexpr int stories = 12;

    /// A story is then read as fast as it allows, so that its characters and backgrounds come and go.
    void goTo(std::string_view scene, int storyNo = 1) {
        // A scene stops its music when the player leaves it. Playbacks are numbered in order.
        auto& audio = service<Audio>();
        for (PlaybackId id = 1; audio.playingCount(static_cast<int>(SoundSlot::BGM)) > 0; ++id)
            audio.stop(id);
        reading_ = scene == story;
        const bool going = scene == hub    ? flow::toHub(fade)
                           : scene == play ? flow::toPlay(fade)
                                           : flow::toStory(storyNo, false, fade);
        if (!going) throw std::runtime_error(fmt::format("cannot go to the {}", scene));
    }

    /// Returns the milliseconds up to the point where only the filling of pixels is left. All reading,
    /// writing, waiting for the decoder, rasterising of glyphs and uploading comes before that.
    double frame(float seconds) {
        const Stopwatch stopwatch;
        if (reading_) {
            service<Director>().touchBegan(orlena::frame::centre);
            service<Director>().touchEnded(orlena::frame::centre);
        }
        host_.step(seconds);
        host_.draw();
        const double taken = stopwatch.milliseconds();
        host_.renderer().present();
        return taken;
    }

    /// Such as a story's giving way to the hub, with no touch.
    void letTheChangeEnd() {
        reading_ = false;
        while (flow::changing()) pacedFrame();
    }

    /// A frame as the event loop paces it.
    double pacedFrame() {
        const auto due =
            std::chrono::steady_clock::now() + std::chrono::round<std::chrono::microseconds>(interval);
        const double taken = frame(interval.count());
        std::this_thread::sleep_until(due);
        return taken;
    }

    double slowestFrameIn(std::chrono::duration<float> span) {
        double slowest = 0;
        for (; span > 0s; span -= interval) slowest = std::max(slowest, pacedFrame());
        return slowest;
    }

    /// The story's background in front; null elsewhere.
    static const Node* frontBackground() {
        const Node* front = nullptr;
        const ScenePtr& scene = service<Director>().scene();
        if (!scene || scene->children().empty()) return front;
        for (const NodePtr& child : scene->children().front()->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (sprite != nullptr && sprite->picture() && sprite->picture()->name().starts_with("res/bg/"))
                front = sprite;
        }
        return front;
    }

    /// Lets the game's time pass in long frames, without sleeping.
    void hurry(double seconds) {
        constexpr float longFrame = 0.1F;
        for (auto frames = std::lround(seconds / longFrame); frames > 0; --frames) frame(longFrame);
    }

    bool reading_ = false;
    Saves saves_;
    shell::Host host_{
        {saves_.path(), ORLENA_ASSET_DIR, shell::localServer, Size{BareLoop::width, BareLoop::height}},
        {.audio = Audio::Output::device},
        Window::Kind::desktop};
};

}  // namespace
}  // namespace orlena

int main(int argc, char** argv) {
    using namespace orlena;
    const auto wanted = [&](std::string_view part) {
        return argc == 1 || std::count(argv + 1, argv + argc, part) > 0;
    };
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    const VirtualDisplay display;

    if (wanted("start")) measureStart();
    if (wanted("minimised")) measureMinimised();
    const double barePeak = bareLoopPeak();
    RunningGame game;
    if (wanted("building")) {
        game.measureBuilding();
        game.measureBackgroundChanges();
    }
    if (wanted("memory")) game.measureMemory(barePeak);
    if (wanted("frame")) game.measureFrame();
    if (wanted("extra")) game.measureExtraBuilding();
}
