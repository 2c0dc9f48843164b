/*
 * Runs the program from launch to exit around one frame loop. start() registers the scenes, sets
 * up sound, window, fonts and renderers in an order that later steps rely on, and loads the first
 * scene. run() then repeats input, engine tick, drawing and swap until running_ turns false, saves
 * preferences and window placement, and shuts down. Events pass through handleEvent() to the input
 * mapper, whose state also decides the pointer capture. render() draws the 3D scene first and lays
 * the UI and the host's own overlays over it.
 */
#include "app/HostApp.h"

#include <epoxy/gl.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/GameHook.h"
#include "app/HostScenes.h"
#include "app/OutlineLookup.h"
#include "app/Screenshot.h"
#include "app/SdlAudioMixer.h"
#include "app/ShapeRenderer.h"
#include "app/UiRenderer.h"
#include "app/WorldTextRenderer.h"
#include "engine/anim/Outline.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Autosave.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/standins/InstallDesktopPackages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearSpot.h"
#include "engine/ui/Text3D.h"

#ifndef BRINDLEWICK_FONT_DIR
#define BRINDLEWICK_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Goes by scancode, the key's place on the keyboard, so W A S D keep their shape on layouts that
// print other letters there.
HostKey mapKey(SDL_Scancode s) {
    switch (s) {
    case SDL_SCANCODE_W: return HostKey::W;
    case SDL_SCANCODE_A: return HostKey::A;
    case SDL_SCANCODE_S: return HostKey::S;
    case SDL_SCANCODE_D: return HostKey::D;
    case SDL_SCANCODE_UP: return HostKey::Up;
    case SDL_SCANCODE_DOWN: return HostKey::Down;
    case SDL_SCANCODE_LEFT: return HostKey::Left;
    case SDL_SCANCODE_RIGHT: return HostKey::Right;
    case SDL_SCANCODE_ESCAPE: return HostKey::Escape;
    case SDL_SCANCODE_F1: return HostKey::F1;
    case SDL_SCANCODE_H: return HostKey::H;
    case SDL_SCANCODE_F11: return HostKey::F11;
    case SDL_SCANCODE_M: return HostKey::M;
    case SDL_SCANCODE_TAB: return HostKey::Tab;
    default: return HostKey::Unknown;
    }
}

const char* kHelpLines[][2] = {
    {"W A S D / arrows", "walk"},
    {"Right mouse button", "hold to look around"},
    {"M or Tab", "mouse look on / off"},
    {"Left click", "press buttons, touch things"},
    {"Esc", "pause / resume"},
    {"F11", "fullscreen"},
    {"F1 or H", "show / hide these keys"},
};

}  // namespace

HostApp::HostApp(HostOptions options, Clock::time_point launched)
    : options_(std::move(options)), launched_(launched) {}

HostApp::~HostApp() { shutdown(); }

// Tries in turn the scene from the options, the game's first scene if it is registered, the first
// named scene below kHostTestBuildIndex, and HostTest. A scene from the options is returned
// unchecked, so that start() can report an unknown name.
std::string HostApp::chooseScene() const {
    if (!options_.scene.empty()) return options_.scene;
    if (const char* first = gameFirstScene(); first && eng::SceneManager::hasScene(first)) return first;
    for (int i = 0; i < kHostTestBuildIndex; ++i)
        if (std::string name = eng::SceneManager::sceneNameAt(i); !name.empty()) return name;
    return "HostTest";
}

bool HostApp::start() {
    // Seeded before scenes are registered or loaded, so that random draws made there already
    // follow the seed.
    if (options_.seed) eng::Random::setSeed(*options_.seed);
    // The game checks the saved game as it loads, so it registers first.
    registerHostScenes();
    registerGameScenes();
    // The data folder must be settled before filePath() is asked for: the clip cache, window.json
    // and the desktop packages' files are all placed beside it.
    if (!options_.dataDir.empty())
        eng::prefs().setDataDirectory(options_.dataDir);
    else
        eng::prefs().useUserDataDirectory(gameDataFolder());
    const std::string scene = chooseScene();
    if (!eng::SceneManager::hasScene(scene)) {
        std::fprintf(stderr, "brindlewick: %s", unknownSceneText(scene, eng::SceneManager::sceneNames()).c_str());
        return false;
    }

    // Sound first: its clips are made (or read from beside the saved game) on a worker thread meanwhile.
    std::string error;
    auto mixer = std::make_unique<SdlAudioMixer>();
    const std::filesystem::path saved = eng::prefs().filePath();
    // A failed open is not fatal, the game then runs without sound. An empty filePath() is passed
    // on as it is, since adding the file name would put the cache in the working directory.
    if (mixer->open(error, saved.empty() ? saved : saved.parent_path() / "clips.cache")) {
        // The raw pointer is taken before the move empties the unique_ptr; later it tells
        // shutdown() that a mixer was handed over.
        mixer_ = mixer.get();
        eng::audio().setMixer(std::move(mixer));
    } else {
        eng::log::info("Sound is off (" + error + ")");
    }

    placement_.width = options_.width;
    placement_.height = options_.height;
    if (!options_.offscreen) {
        placementFile_ = eng::prefs().filePath().parent_path() / "window.json";
        // The size from the options goes in first and is put back afterwards when sizeGiven is
        // set. A kept 1600 by 900 thus gives way to a requested 1280 by 720, while position and
        // fullscreen stay as loaded.
        placement_ = loadWindowPlacement(placementFile_, placement_);
        if (options_.sizeGiven) {
            placement_.width = options_.width;
            placement_.height = options_.height;
        }
    }
    WindowSettings ws;
    ws.width = placement_.width;
    ws.height = placement_.height;
    ws.x = placement_.x;
    ws.y = placement_.y;
    ws.fullscreen = options_.fullscreen || placement_.fullscreen;
    ws.vsync = options_.vsync;
    ws.offscreen = options_.offscreen;
    // The font atlas is rasterised on a worker while the window and its GL context open.
    fontAtlas_ = std::make_unique<ImFontAtlas>();
    // The worker uses only fonts_ and fontAtlas_, and this thread must leave both alone until
    // join(). Building the atlas needs neither a GL nor an ImGui context.
    std::jthread fontMaker([this] {
        fonts_.load(*fontAtlas_, BRINDLEWICK_FONT_DIR);
        fontAtlas_->Build();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        fontAtlas_->GetTexDataAsRGBA32(&pixels, &w, &h);  // the UI's texture, converted here too
    });
    const bool opened = window_.open(ws, error);
    fontMaker.join();
    if (!opened) {
        std::fprintf(stderr, "brindlewick: %s\n", error.c_str());
        return false;
    }
    // Records the real geometry at once, so that a window which is never moved still has its
    // position saved.
    keepWindowPlacement();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext(fontAtlas_.get());
    imguiStarted_ = true;
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its own settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontDefault = fonts_.defaultFont();
    if (fonts_.usingFallback()) eng::log::warning("DejaVu fonts not found; using the built-in font");
    // The GLSL version has to suit the 3.3 core context that GlWindow asks for.
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        std::fprintf(stderr, "brindlewick: the UI renderer could not start\n");
        return false;
    }

    shapes_ = std::make_unique<ShapeRenderer>();
    labels_ = std::make_unique<WorldTextRenderer>();
    ui_ = std::make_unique<UiRenderer>(fonts_);
    if (!shapes_->init(error) || !labels_->init(fonts_, error)) {
        std::fprintf(stderr, "brindlewick: renderer: %s\n", error.c_str());
        return false;
    }

    eng::Application& application = eng::app();
    const bool offscreen = window_.offscreen();
    // The flag is copied into the handlers: an offscreen run logs the address but opens nothing,
    // and leaves the clipboard alone.
    application.setUrlHandler([offscreen](const std::string& url) {
        eng::log::info("Opening " + url);
        if (!offscreen && SDL_OpenURL(url.c_str()) != 0)
            eng::log::warning(std::string("Could not open the address: ") + SDL_GetError());
    });
    application.setClipboardHandler([offscreen](const std::string& text) {
        if (!offscreen) SDL_SetClipboardText(text.c_str());
    });
    application.setNoticeHandler([this](const std::string& text) {
        notice_ = text;
        // drawOverlay() compares the same clock and stops drawing after three seconds. A newer
        // notice replaces the text and starts the time again.
        noticeUntil_ = eng::Time::realtimeSinceStartup() + 3.0;
    });

    // The platform packages' desktop stand-ins keep their files beside the saved game.
    eng::installDesktopPackages(eng::prefs().filePath().parent_path());

    saveNotice_.raise(eng::prefs().keptCopy());
    eng::startAutosave();
    // Input learns the drawable size before the scene loads.
    syncWindowSize();
    eng::SceneManager::loadSceneImmediately(scene);
    return true;
}

// Runs after a failed start() too, and a second time from the destructor after run(), so each part
// is tested or emptied as it goes. The renderers and ImGui's GL backend are released while the GL
// context still exists, which is why the window closes last.
void HostApp::shutdown() {
    if (mixer_) {
        eng::audio().setMixer(nullptr);  // closes the device before SDL goes
        mixer_ = nullptr;
    }
    labels_.reset();
    shapes_.reset();
    ui_.reset();
    if (imguiStarted_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
        imguiStarted_ = false;
    }
    fontAtlas_.reset();  // shared with the context, so it outlives it
    window_.close();
}

void HostApp::syncWindowSize() {
    SDL_GetWindowSize(window_.sdl(), &windowW_, &windowH_);
    const int w = window_.width(), h = window_.height();
    // Mouse events come in window units, drawing is in pixels: a window 1280 units wide with 2560
    // pixels gives a scale of 2, and the point (100, 50) becomes (200, 100). A width of 0 gives 1
    // instead of a division by zero.
    pointerScale_ = windowW_ > 0 ? float(w) / float(windowW_) : 1.0f;
    // Frame 0 passes the size on even when it equals the one the mapper already has.
    if (w != input_.windowWidth() || h != input_.windowHeight() || frame_ == 0) input_.setWindowSize(w, h);
}

void HostApp::keepWindowPlacement() {
    // Fullscreen keeps the windowed size and position from before it.
    if (window_.fullscreen() || window_.offscreen()) return;
    int x = 0, y = 0, w = 0, h = 0;
    window_.placement(x, y, w, h);
    placement_.x = x;
    placement_.y = y;
    placement_.width = w;
    placement_.height = h;
}

// Compares the wanted state with the last one applied, so SDL is called only on a change. Relative
// mode hides the cursor and keeps reporting movement where the screen edge would stop it.
void HostApp::applyPointerCapture() {
    const bool want = input_.lookActive() && !window_.offscreen();
    if (want == captured_) return;
    captured_ = want;
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
}

void HostApp::setFocus(bool hasFocus) {
    input_.focusChanged(hasFocus);
    // Behaviours hear of it first, so that what they write on losing the focus is saved with the rest.
    eng::app().setFocus(hasFocus);
    if (!hasFocus) {
        eng::prefs().saveInBackground();
        // Look mode ends first, because applyPointerCapture() decides by it; the mouse is then
        // free for other windows at once.
        input_.setMouseLookMode(false);
        applyPointerCapture();
    }
}

void HostApp::handleEvent(const SDL_Event& e) {
    auto point = [&](int x, int y) { return eng::Vec2(float(x), float(y)) * pointerScale_; };
    switch (e.type) {
    case SDL_QUIT:
        // Closing the window is a focus loss for the game (a pending delivery is dropped and saved).
        setFocus(false);
        // The frame under way is still ticked and drawn; run() then treats it as the last one.
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        // SIZE_CHANGED also arrives for changes the program makes itself, such as going
        // fullscreen.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncWindowSize();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED)
            keepWindowPlacement();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
        break;
    case SDL_KEYDOWN:
        // Return is swallowed only when it dismisses the save notice; otherwise it takes the same
        // way as other keys.
        if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && saveNotice_.dismiss()) break;
        [[fallthrough]];
    case SDL_KEYUP: {
        // The repeat flag goes along so that a held key can be told from a fresh press.
        const HostCommand c = input_.key(mapKey(e.key.keysym.scancode), e.type == SDL_KEYDOWN, e.key.repeat != 0);
        if (c == HostCommand::ToggleHelp) showHelp_ = !showHelp_;
        if (c == HostCommand::ToggleFullscreen) window_.toggleFullscreen();
        break;
    }
    case SDL_MOUSEMOTION:
        // Gathered and handed on once per frame: a fast mouse reports far more often than frames
        // come, and every report is a hit test of the UI.
        motionPending_ = true;
        motionTo_ = point(e.motion.x, e.motion.y);
        // The position is the latest one, the movement a sum: steps of 3 and 4 pixels within a
        // frame are handed on as 7.
        motionBy_ += point(e.motion.xrel, e.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // The press that dismisses the notice goes no further, so it does not also press a control
        // beneath.
        if (saveNotice_.dismiss()) break;
        [[fallthrough]];
    case SDL_MOUSEBUTTONUP: {
        // Gathered motion goes first, so that the mapper sees the pointer arrive before the button
        // changes.
        flushMotion();
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const eng::Vec2 p = point(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) input_.mouseButton(MouseButton::Left, down, p);
        if (e.button.button == SDL_BUTTON_RIGHT) input_.mouseButton(MouseButton::Right, down, p);
        if (e.button.button == SDL_BUTTON_MIDDLE) input_.mouseButton(MouseButton::Middle, down, p);
        break;
    }
    default:
        break;
    }
}

void HostApp::flushMotion() {
    if (!motionPending_) return;
    input_.mouseMoved(motionTo_, motionBy_);
    motionPending_ = false;
    motionBy_ = {0, 0};
}

void HostApp::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    // Hands on what moved after the last button event, in time for this frame's tick. The capture
    // follows once, for the state all the events led to.
    flushMotion();
    applyPointerCapture();
}

void HostApp::drawScene() {
    eng::Camera* camera = eng::Camera::current();
    // Cleared before the camera test, so a frame without a camera keeps no labels from the one
    // before.
    labels_->clear();
    if (!camera) return;
    const eng::Vec3 eye = camera->transform().position();
    const eng::Mat4 view = camera->viewMatrix();
    const eng::Mat4 projection = camera->projectionMatrix();
    // The pixels that one unit covers at distance 1: with a height of 1080 and a 60 degree field
    // of view, 1080 / (2 * tan 30°) is about 935.
    const float focalPixels =
        float(window_.height()) / (2.0f * std::tan(glm::radians(camera->verticalFieldOfView()) * 0.5f));
    shapes_->begin(projection * view, eye, focalPixels);
    outlines_.gather();
    for (const eng::Shape* shape : eng::liveComponents<eng::Shape>()) {
        const eng::Mat4 world = shape->transform().localToWorld();
        ShapeRenderer::Highlight h;
        if (const eng::Outline* outline = outlines_.covering(shape->transform())) {
            // The outline's width is in pixels: grow the rim with the distance to keep it.
            const float distance = glm::length(eng::Vec3(world[3]) - eye);
            // The distance runs to the shape's origin, the translation in world[3]. With 935 focal
            // pixels, a width of 4 at distance 10 gives 4 * 0.5 * 10 / 935, about 0.021 units; the
            // floor of 0.003 keeps a near rim from shrinking to nothing.
            h = {true, outline->color, std::max(0.003f, outline->width * 0.5f * distance / focalPixels)};
        }
        shapes_->add(*shape, world, h);
    }
    for (const eng::Text3D* label : eng::liveComponents<eng::Text3D>())
        labels_->add(*label, label->transform().localToWorld(), eye);
    shapes_->draw();
    labels_->draw(view, projection);
}

// The package notice is drawn only (it takes no clicks) and goes where it hides no control, and
// where it can, no words either.
void HostApp::drawNotice(ImDrawList& fg, std::span<const eng::UiDrawItem> shownUi) {
    const float canvasScale = eng::Canvas::scaleFactor();
    // Sizes are in canvas units, as clearSpot() places the box on the canvas; times canvasScale
    // they become pixels. The text is thus 32 pixels high in a window 1080 high, whatever the
    // canvas scale, and stops shrinking below a height of 648.
    const float size = 32 / canvasScale * std::max(0.6f, float(window_.height()) / 1080.0f);
    ImFont* font = fonts_.pick(size * canvasScale);
    const ImVec2 t = font->CalcTextSizeA(size * canvasScale, FLT_MAX, 0, notice_.c_str());
    // Padding follows the text size: 24 and 12 units at size 32, half of that at size 16.
    const float padX = 24 * size / 32, padY = 12 * size / 32;
    const eng::Vec2 box{t.x / canvasScale + 2 * padX, t.y / canvasScale + 2 * padY};
    const eng::CanvasRect r = eng::clearSpot(box, eng::shownUiObstacles(shownUi), eng::Canvas::canvasSize(), 24);
    const ImVec2 min(r.x * canvasScale, r.y * canvasScale);
    const ImVec2 max(r.right() * canvasScale, r.bottom() * canvasScale);
    fg.AddRectFilled(min, max, IM_COL32(20, 24, 32, 220), 12 * size / 32 * canvasScale);
    fg.AddText(font, size * canvasScale, ImVec2(min.x + padX * canvasScale, min.y + padY * canvasScale),
               IM_COL32(255, 255, 255, 255), notice_.c_str());
}

void HostApp::drawOverlay(std::span<const eng::UiDrawItem> shownUi) {
    // ImGui draws the foreground list after the background list that holds the game's UI. Within
    // the list later calls cover earlier ones, so the key help comes last and lies on top.
    ImDrawList& fg = *ImGui::GetForegroundDrawList();
    saveNotice_.draw(fg, fonts_, window_.width(), window_.height());
    const float s = std::max(0.6f, float(window_.height()) / 1080.0f);
    aim_.update(gameView(shownUi), eng::Time::unscaledDeltaTime());
    aim_.draw(fg, fonts_, float(window_.width()), float(window_.height()), float(window_.height()) / 1080.0f);
    if (!notice_.empty() && eng::Time::realtimeSinceStartup() < noticeUntil_) drawNotice(fg, shownUi);
    if (!showHelp_) return;
    const float size = 30 * s, title = 40 * s, pad = 28 * s;
    // Columns as wide as their longest entry.
    float keys = 0, actions = 0;
    for (const auto& line : kHelpLines) {
        // Measured with the same font and size as the drawing below, or the columns would not fit
        // their text.
        keys = std::max(keys, fonts_.pick(size, true)->CalcTextSizeA(size, FLT_MAX, 0, line[0]).x);
        actions = std::max(actions, fonts_.pick(size)->CalcTextSizeA(size, FLT_MAX, 0, line[1]).x);
    }
    const float column = keys + 40 * s;
    const float width = pad * 2 + column + actions;
    // At s = 1 this is 56 for padding, 40 for the title, 16 for the gap and 7 rows of 40.5,
    // together 395.5 pixels.
    const float height = pad * 2 + title + 16 * s + size * 1.35f * float(std::size(kHelpLines));
    const ImVec2 min((float(window_.width()) - width) * 0.5f, (float(window_.height()) - height) * 0.5f);
    fg.AddRectFilled(min, ImVec2(min.x + width, min.y + height), IM_COL32(16, 20, 28, 235), 16 * s);
    fg.AddText(fonts_.pick(title, true), title, ImVec2(min.x + pad, min.y + pad), IM_COL32(255, 177, 0, 255), "Keys");
    float y = min.y + pad + title + 16 * s;
    for (const auto& line : kHelpLines) {
        fg.AddText(fonts_.pick(size, true), size, ImVec2(min.x + pad, y), IM_COL32(255, 255, 255, 255), line[0]);
        fg.AddText(fonts_.pick(size), size, ImVec2(min.x + pad + column, y), IM_COL32(210, 218, 228, 255), line[1]);
        y += size * 1.35f;
    }
}

void HostApp::render() {
    const int w = window_.width(), h = window_.height();
    glViewport(0, 0, w, h);
    glClearColor(0.62f, 0.70f, 0.78f, 1.0f);
    glClearDepth(1.0);
    // glClear obeys the depth mask, so depth writing must be on or the old depth values would
    // stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScene();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(w), float(h));
    // DisplaySize is in pixels already; any other scale here would apply the high-DPI factor
    // twice.
    io.DisplayFramebufferScale = ImVec2(1, 1);
    // ImGui expects a time step above zero, so a step of 0 is raised to 0.1 ms.
    io.DeltaTime = std::max(1e-4f, eng::Time::unscaledDeltaTime());
    ImGui_ImplOpenGL3_NewFrame();
    // Starts the frame that the draw lists below belong to; nothing may be added to them before
    // it.
    ImGui::NewFrame();
    // One walk of the UI a frame serves its drawing, the aim point's rule and the notice's place.
    const std::vector<eng::UiDrawItem> shownUi = eng::collectUiDrawList();
    ui_->draw(*ImGui::GetBackgroundDrawList(), shownUi);
    drawOverlay(shownUi);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

int HostApp::run() {
    if (!start()) return 1;
    auto last = Clock::now();
    int exitCode = 0;
    while (running_) {
        const auto frameStart = Clock::now();
        pollEvents();
        // After a stall of 2 s the game advances by 0.1 s instead of one great leap.
        const float delta = float(std::clamp(std::chrono::duration<double>(frameStart - last).count(), 0.0, 0.1));
        last = frameStart;
        // The first frame has no earlier one to measure from, so it takes a nominal 1/60 s.
        eng::engine().tick(frame_ == 0 ? 1.0f / 60.0f : delta);
        // Behaviours hear of the focus a newly started program has, after their first frame.
        if (frame_ == 0) eng::app().setFocus(true);
        if (eng::app().quitRequested()) running_ = false;
        render();
        ++frame_;
        // Tested after the increment: with a limit of 300 the 300th frame is the last, and 0 means
        // no limit.
        const bool lastFrame = !running_ || (options_.frames > 0 && frame_ >= uint64_t(options_.frames));
        // Taken before the swap, since the back buffer's contents are undefined after it.
        if (lastFrame && !options_.screenshot.empty()) {
            std::string error;
            if (!writeScreenshot(options_.screenshot, window_.width(), window_.height(), error)) {
                std::fprintf(stderr, "brindlewick: screenshot: %s\n", error.c_str());
                exitCode = 1;
            }
        }
        window_.swap();
        // frame_ is 1 here just once, after the first swap; counting from launched_ includes the
        // whole start.
        if (frame_ == 1) firstFrameMs_ = secondsSince(launched_) * 1000.0;
        // Measured after the swap, so waiting for vsync or for the previous frame counts as frame
        // time.
        stats_.add(secondsSince(frameStart) * 1000.0);
        if (lastFrame) running_ = false;
    }
    eng::prefs().save();
    // The path is empty when the options ask for offscreen. Only the fullscreen state is read
    // here, as keepWindowPlacement() has followed the windowed geometry all along.
    if (!placementFile_.empty()) {
        placement_.fullscreen = window_.fullscreen();
        saveWindowPlacement(placementFile_, placement_);
    }
    if (options_.frames > 0) {
        std::printf("%s\n", stats_.summary().c_str());
        std::printf("first frame: %.0f ms\n", firstFrameMs_);
    }
    shutdown();
    return exitCode;
}

}  // namespace host
