#pragma once
// The desktop host: opens the window, runs the game's frame loop and draws each frame.
//
// Each frame: poll SDL events -> map them onto the engine's input -> Engine::tick(real delta,
// at most 0.1 s) -> draw the 3D view, world labels and UI -> swap.
// The preferences store is saved in the background while playing (see engine/prefs/Autosave.h) and
// when the window loses focus, and at quit after any pending write.
#include <SDL2/SDL.h>
#include <imgui.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>

#include "app/AimOverlay.h"
#include "app/FontSet.h"
#include "app/FrameStats.h"
#include "app/GlWindow.h"
#include "app/HostOptions.h"
#include "app/InputMapper.h"
#include "app/OutlineLookup.h"
#include "app/SaveDamageNotice.h"
#include "app/WindowPlacement.h"
#include "engine/ui/UiDrawList.h"

namespace host {

class ShapeRenderer;
class WorldTextRenderer;
class UiRenderer;
class SdlAudioMixer;

class HostApp {
public:
    // `launched`: when the program started, for the time to the first frame.
    explicit HostApp(HostOptions options,
                     std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now());
    ~HostApp();
    // Runs until the player quits (or --frames ran out); returns the process exit code.
    int run();

private:
    bool start();
    void shutdown();
    void pollEvents();
    void handleEvent(const SDL_Event& e);
    void flushMotion();
    void syncWindowSize();
    void applyPointerCapture();
    void setFocus(bool hasFocus);
    void keepWindowPlacement();
    void render();
    void drawScene();
    void drawOverlay(std::span<const eng::UiDrawItem> shownUi);
    void drawNotice(ImDrawList& fg, std::span<const eng::UiDrawItem> shownUi);
    std::string chooseScene() const;

    HostOptions options_;
    GlWindow window_;
    InputMapper input_;
    std::unique_ptr<ImFontAtlas> fontAtlas_;
    FontSet fonts_;
    FrameStats stats_;
    AimOverlay aim_;
    std::unique_ptr<ShapeRenderer> shapes_;
    std::unique_ptr<WorldTextRenderer> labels_;
    std::unique_ptr<UiRenderer> ui_;
    OutlineLookup outlines_;
    SdlAudioMixer* mixer_ = nullptr;  // owned by the engine's audio service
    bool imguiStarted_ = false;
    bool running_ = true;
    bool showHelp_ = false;
    bool captured_ = false;
    int windowW_ = 1, windowH_ = 1;   // window units (mouse coordinates)
    float pointerScale_ = 1;          // drawable pixels per window unit
    bool motionPending_ = false;
    eng::Vec2 motionTo_{0, 0}, motionBy_{0, 0};
    SaveDamageNotice saveNotice_;
    std::string notice_;
    double noticeUntil_ = 0;
    uint64_t frame_ = 0;
    std::chrono::steady_clock::time_point launched_;
    double firstFrameMs_ = 0;
    // The windowed placement to keep for the next run (not kept offscreen: no real window there).
    std::filesystem::path placementFile_;
    WindowPlacement placement_;
};

}  // namespace host
