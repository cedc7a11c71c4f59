// What drawing costs, in processor time of the whole process, beside the least that SDL can do it for.

#include <benchmark/benchmark.h>

#include "platform/base/Service.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sdl.h"
#include "platform/render/Window.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Fonts.h"
#include "platform/text/Label.h"

using namespace platform;

namespace {

constexpr Size screen{640, 1138};
constexpr int side = 7;
constexpr float cellSize = 88;
constexpr const char* backdrop = "res/game/bg/1.jpg";
constexpr const char* tile = "res/tile/1/a.png";

// Square 59 has column 59 % 7 = 3 and row 59 / 7 % 7 = 1, so its corner is at 276, 348. Squares 10
// and 108 land there too, which stacks three on each cell. Seven cells of 88 take 616 points and
// leave 12 on either side of the screen.
Vec2 cellCorner(int cell) {
    return Vec2{12, 260} + Vec2{cell % side, cell / side % side} * cellSize;
}

/// One opaque full-screen picture and three blended squares a cell.
void bareLoop(benchmark::State& state) {
    const Window window(Window::Kind::offscreen, "", screen);
    // SDL applies this hint to textures as they are created, so it has to be set before `load` is
    // called.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SdlPointer<SDL_Renderer> sdl(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED));
    const auto load = [&](const char* name, SDL_BlendMode mode) {
        const Image image = Image::load(std::filesystem::path(ORLENA_ASSET_DIR) / name).value();
        // Not freed one by one: SDL destroys a renderer's textures together with the renderer.
        SDL_Texture* texture =
            SDL_CreateTexture(sdl.get(), imageFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        // The last argument is the length of a row in bytes, not in pixels.
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * bytesPerPixel);
        SDL_SetTextureBlendMode(texture, mode);
        return texture;
    };
    SDL_Texture* opaque = load(backdrop, SDL_BLENDMODE_NONE);
    SDL_Texture* blended = load(tile, SDL_BLENDMODE_BLEND);

    for ([[maybe_unused]] auto frame : state) {
        SDL_RenderCopy(sdl.get(), opaque, nullptr, nullptr);
        for (int square = 0; square < 3 * side * side; ++square) {
            const SDL_FRect area{cellCorner(square).x, cellCorner(square).y, cellSize, cellSize};
            SDL_RenderCopyF(sdl.get(), blended, nullptr, &area);
        }
        // Reading a pixel back makes the driver finish the frame within the timed loop. Without
        // it, little more than the queuing of the commands would be measured.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(sdl.get(), &corner, imageFormat, &pixel, bytesPerPixel);
    }
}

/// The same through the scene graph, with an outlined number on every cell besides.
void sceneGraph(benchmark::State& state) {
    Window window(Window::Kind::offscreen, "", screen);
    Renderer renderer(window);
    const Provided<PictureCache> pictures(ORLENA_ASSET_DIR);
    const Provided<Fonts> fonts(ORLENA_ASSET_DIR);
    Provided<Director> director;

    const NodePtr board = layout();
    board->add(sprite(backdrop), {.at = screen.centre()});
    for (int square = 0; square < 3 * side * side; ++square) {
        const auto picture =
            board->add(sprite(tile), {.at = cellCorner(square), .anchor = Anchor::bottomLeft});
        // Brings the picture to the width of a cell whatever its own size: one 110 wide is scaled
        // by 0.8.
        picture->setScale(cellSize / picture->width());
        // Only squares 98 to 146, the last layer, go on to get a number, so each cell has exactly
        // one.
        if (square < 2 * side * side) continue;
        const auto style =
            TextStyle{.font = "fonts/mplus-1p-heavy.ttf", .size = 90}.outlined(color::black, 4);
        // The label is a child of the picture and so is scaled with it. Square 98 shows 8, and no
        // text is longer than one digit.
        picture->add(label(std::to_string(square % 10), style), {.at = picture->centre()});
    }
    director->run(sceneOf(board));

    // The scene is drawn but never stepped, so the figure holds no time for actions.
    for ([[maybe_unused]] auto frame : state) {
        renderer.beginFrame(screen);
        director->draw(renderer);
        renderer.finish();
    }
}

/// What the first frame that shows a picture waits for, unless it has been decoded ahead.
void decoding(benchmark::State& state, const char* name) {
    Window window(Window::Kind::offscreen, "", screen);
    Renderer renderer(window);
    // Called once outside the loop, so that starting a frame is not part of the timed rounds.
    renderer.beginFrame(screen);
    for ([[maybe_unused]] auto round : state) {
        // Each round has a new cache, so the picture is loaded again. With a shared one, only the
        // first round would pay for the decoding.
        const auto picture = PictureCache(ORLENA_ASSET_DIR).find(name);
        renderer.drawPicture(*picture, {{}, picture->size()}, {{}, {1, 1}}, {}, {});
    }
}

}  // namespace

// Processor time is taken for the whole process, so work on other threads, such as the driver's,
// counts too. The fixed 200 iterations give both ways of drawing the same number of frames.
BENCHMARK(bareLoop)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(sceneGraph)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(200);
// The second argument only names the case in the report; the third is the path passed on as
// `name`.
BENCHMARK_CAPTURE(decoding, backdrop, backdrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decoding, dialog, "res/dialog/dialog.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decoding, portrait, "res/chara/1s.png")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
