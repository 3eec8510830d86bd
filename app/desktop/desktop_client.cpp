/*
 * Starts the game and SDL, then runs frames either in a window or into a picture in memory that
 * ends up as a PNG. Client owns the output, the renderer and the caches made from it; both of its
 * run loops pass input to the engine's pointer, tick the engine, update the overlays and then
 * draw, in that order. runDesktop sets up the process, the session, the SDL libraries and the
 * client one after another, and turns exceptions into a message and exit code 1.
 */
#include "desktop_client.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "font_finder.h"
#include "game/game_process.h"
#include "game/inspection_box.h"
#include "game/turn_end_marks.h"
#include "game/last_put_marks.h"
#include "game/play_session.h"
#include "platform/camera.h"
#include "platform/content_directories.h"
#include "platform/error.h"
#include "platform/log.h"
#include "scene_renderer.h"
#include "sdl_handles.h"
#include "sprite_images.h"
#include "text_cache.h"

namespace cg::desktop {

namespace {

// SDL, SDL_ttf and SDL_image from start to end of the client.
class SdlLibraries {
  public:
    explicit SdlLibraries(bool offscreen) {
        if (offscreen) {
            // SDL_Init chooses the video driver, so the variable has to be set before it; the last
            // argument makes it replace a value already in the environment.
            SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw GameError(std::string("SDL: ") + SDL_GetError());
        sdl_ = true;
        if (TTF_Init() != 0) throw GameError(std::string("SDL_ttf: ") + TTF_GetError());
        ttf_ = true;
        // IMG_Init returns the set of formats it has ready, not zero for success, so the PNG bit
        // is tested.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            throw GameError(std::string("SDL_image: ") + IMG_GetError());
        img_ = true;
    }
    // Shuts down in the reverse of the start order, since the font and image libraries build on
    // SDL.
    ~SdlLibraries() {
        if (img_) IMG_Quit();
        if (ttf_) TTF_Quit();
        if (sdl_) SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

  private:
    bool sdl_ = false;
    bool ttf_ = false;
    bool img_ = false;
};

// The subtraction is unsigned, so start must be an earlier reading of the same counter. At
// 1,000,000 ticks a second, a difference of 16,000 gives 0.016.
double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

class Client {
  public:
    Client(const DesktopOptions& options, GameProcess& process, const PlaySession& session)
        : options_(options), process_(process), session_(session) {
        if (options.screenshot) {
            // Offscreen: the software renderer draws into a picture in memory; no window, no display.
            target_.reset(SDL_CreateRGBSurfaceWithFormat(0, options.windowWidth, options.windowHeight, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
            if (!target_)
                throw GameError(std::string("cannot make the offscreen picture: ") + SDL_GetError());
            // This renderer draws straight into the surface's pixels, so target_ has to live as
            // long as renderer_.
            renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        } else {
            window_.reset(SDL_CreateWindow("cardgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.windowWidth, options.windowHeight,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
            if (!window_) throw GameError(std::string("cannot open the window: ") + SDL_GetError());
            SDL_SetWindowMinimumSize(window_.get(), 180, 320);
            // The software renderer unless asked otherwise: a frame of the portrait layout takes a
            // few milliseconds, and the GL stack of an accelerated renderer (with a software GL,
            // LLVM) would more than double the process's memory.
            if (options.accelerated)
                renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
            // Taken by default, and also as the fallback when the accelerated renderer could not
            // be created.
            if (!renderer_) {
                // The window's own framebuffer, not one kept in a GL texture.
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
                renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
            }
        }
        if (!renderer_) throw GameError(std::string("cannot create a renderer: ") + SDL_GetError());
        // If the query fails, vsync_ stays false and runWindow limits the frame rate itself.
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_.get(), &info) == 0)
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

        // The caches need a finished renderer, and the scene renderer needs both caches, which
        // fixes this order.
        texts_ = std::make_unique<TextCache>(renderer_.get(), findCjkFont(options.font));
        sprites_ = std::make_unique<SpriteImages>(renderer_.get(), contentDirectories());
        sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_.get(), *texts_, *sprites_);
    }

    // Events are handled before the tick, so input reaches the engine in the same frame, and the
    // overlays are updated after it, so they see the new state.
    int runWindow() {
        Engine& engine = process_.engine();
        const double frameCap = 1.0 / 60.0;
        Uint64 last = SDL_GetPerformanceCounter();
        for (;;) {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            if (!handleEvents() || session_.quitRequested()) return 0;
            // Real frame time; a long stall (a dragged window, a debugger) counts as a quarter second.
            float seconds = static_cast<float>(std::min(secondsSince(last), 0.25));
            // Read again before the work below, so that the time for ticking, drawing, presenting
            // and waiting goes into the next frame's seconds.
            last = SDL_GetPerformanceCounter();
            engine.tick(seconds);
            inspection_.update(engine, seconds, pointerInside_);
            turnEnd_.update(engine);
            drawFrame();
            SDL_RenderPresent(renderer_.get());
            // With vsync the present call does the waiting. Otherwise the rest of the frame is
            // slept off in whole milliseconds: 5 ms spent leaves 11.67 ms, cut to 11; a frame over
            // the cap does not wait.
            if (!vsync_) {
                double spent = secondsSince(frameStart);
                if (spent < frameCap) SDL_Delay(static_cast<Uint32>((frameCap - spent) * 1000));
            }
        }
    }

    // Runs without real time: the engine takes its default step each frame and the inspection box
    // a fixed 1/60 second, so neither is fed the time a frame really took.
    int runScreenshot() {
        Engine& engine = process_.engine();
        std::vector<double> later;  // the frames after the first, in seconds
        double first = 0;
        for (int frame = 0; frame < options_.frames; ++frame) {
            SDL_PumpEvents();
            // Frames count from 0, so 0 acts before the first one; a number not below
            // options_.frames never comes up.
            if (options_.backAt && *options_.backAt == frame) engine.pointer().pressBack();
            if (options_.pointerAt) {
                pointerInside_ = true;
                // There is no window here, so the given pixel is taken as an output pixel
                // directly. It is mapped anew each frame because the camera's view may have
                // changed.
                Vec2 at = mapping().screenToWorld(
                    {static_cast<float>(options_.pointerAt->first), static_cast<float>(options_.pointerAt->second)});
                engine.pointer().move(at);
                if (options_.pressAt && *options_.pressAt == frame) engine.pointer().press(at);
            }
            Uint64 start = SDL_GetPerformanceCounter();
            engine.tick();
            inspection_.update(engine, 1.0f / 60.0f, pointerInside_);
            turnEnd_.update(engine);
            drawFrame();
            double spent = secondsSince(start);
            if (frame == 0)
                first = spent;
            else
                later.push_back(spent);
        }
        writeScreenshot(*options_.screenshot);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        std::printf("wrote %s (%dx%d), %d frames, %zu drawn items; first frame %.2f ms",
                    options_.screenshot->c_str(), w, h, options_.frames, sceneRenderer_->lastItemCount(),
                    first * 1000);
        if (!later.empty()) {
            double total = 0;
            for (double s : later) total += s;
            // Sorting puts the median in the middle and the maximum last; with an even count the
            // upper of the two middle values is taken, for example the third of four.
            std::sort(later.begin(), later.end());
            std::printf(", later frames median %.2f ms, mean %.2f ms, max %.2f ms",
                        later[later.size() / 2] * 1000, total * 1000 / static_cast<double>(later.size()),
                        later.back() * 1000);
        }
        std::printf(" (update and draw, software renderer)\n");
        return 0;
    }

  private:
    // Built from the current output size and camera view on each call, so a resized window needs
    // no extra handling.
    ScreenMapping mapping() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        return ScreenMapping(Camera::currentView(), letterbox(static_cast<float>(w), static_cast<float>(h)));
    }

    // Window coordinates (of mouse events) to output pixels; they differ on high-density displays.
    Vec2 toPixels(int x, int y) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_.get(), &ww, &wh);
        SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
        // A 540 wide window with a 1080 wide output gives 2, so x 100 becomes pixel 200. A size of
        // zero falls back to 1 to avoid dividing by it.
        float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
        float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
        return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
    }

    Vec2 toWorld(int x, int y) const { return mapping().screenToWorld(toPixels(x, y)); }

    // False when the client should quit.
    bool handleEvents() {
        PointerInput& pointer = process_.engine().pointer();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) pointer.press(toWorld(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    pointerInside_ = true;
                    pointer.move(toWorld(e.motion.x, e.motion.y));
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointerInside_ = false;
                    if (e.window.event == SDL_WINDOWEVENT_ENTER) pointerInside_ = true;
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) pointer.release(toWorld(e.button.x, e.button.y));
                    break;
                case SDL_KEYDOWN:
                    // Repeats from a held key are ignored, so holding it gives a single back
                    // press.
                    if (e.key.repeat == 0 &&
                        (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                        pointer.pressBack();
                    break;
                default:
                    break;
            }
        }
        return true;
    }

    void drawFrame() {
        // The front end's own marks over the battle, in step with the frame just run.
        updateLastPutMarks(process_.engine());
        sceneRenderer_->draw(process_.engine(), mapping());
    }

    void writeScreenshot(const std::filesystem::path& file) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        // Same pixel format as the read below, so the pixels can be copied in as they are.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) throw GameError(std::string("screenshot: ") + SDL_GetError());
        if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                 surface->pitch) != 0)
            throw GameError(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        // Written beside the target, then renamed over it: a failed write leaves the old file.
        std::filesystem::path partial = file;
        partial += ".partial";
        if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) {
            // The error code overload keeps a failed removal from throwing in place of the write
            // error reported below.
            std::error_code ec;
            std::filesystem::remove(partial, ec);
            throw GameError("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        }
        std::error_code ec;
        std::filesystem::rename(partial, file, ec);
        if (ec) {
            std::filesystem::remove(partial, ec);
            throw GameError("screenshot: cannot write " + file.string());
        }
    }

    const DesktopOptions& options_;
    GameProcess& process_;
    const PlaySession& session_;
    // Members are destroyed from the last up, so the declaration order matters: the scene renderer
    // goes before the caches it refers to, the caches before the renderer, and the renderer before
    // its surface or window.
    SurfacePtr target_;  // screenshot mode
    WindowPtr window_;   // window mode
    RendererPtr renderer_;
    bool vsync_ = false;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpriteImages> sprites_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    InspectionBox inspection_;
    TurnEndMarks turnEnd_;
    // Hovering inspects only while the mouse is over the window; a screenshot run has no mouse
    // until its options place one.
    bool pointerInside_ = false;
};

}  // namespace

int runDesktop(const DesktopOptions& options) {
    try {
        // The game comes first: if its options or the battle cannot be set up, the exception
        // leaves before SDL is started.
        GameProcess process(playerGameOptions(options.game));
        PlaySession session(process, launchTarget(options.map, options.stage));
        SdlLibraries sdl(options.screenshot.has_value());
        int code = 0;
        {
            Client client(options, process, session);
            code = options.screenshot ? client.runScreenshot() : client.runWindow();
        }
        return code;
    } catch (const GameError& e) {
        std::fprintf(stderr, "cardgame-desktop: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgame-desktop: %s\n", e.what());
        return 1;
    }
}

}  // namespace cg::desktop
