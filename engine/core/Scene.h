#pragma once
// Scenes are built by code: a registry of builders by name and build index.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using SceneBuilder = std::function<void()>;

// A pending asynchronous load; its completion callback runs after the new scene's creation steps.
class AsyncLoad {
public:
    bool isDone() const;
    void onCompleted(std::function<void()> callback);
    uint64_t id() const { return id_; }
    explicit AsyncLoad(uint64_t id = 0) : id_(id) {}

private:
    uint64_t id_;
};

class SceneManager {
public:
    // Registers (or replaces) a scene; one builder may be registered under several names.
    static void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    static bool hasScene(std::string_view name);
    static int sceneCount();
    static std::string sceneNameAt(int buildIndex);
    // Every registered name, by build index (names that share one in name order).
    static std::vector<std::string> sceneNames();

    // Replaces the loaded scene at the end of this frame. Unknown names are logged and ignored.
    static void loadScene(std::string_view name);
    static void loadScene(int buildIndex);
    // Replaces the loaded scene after at least `asyncFrames()` frames; the old scene keeps running.
    static AsyncLoad loadSceneAsync(std::string_view name);
    static void setAsyncFrames(int frames);
    static int asyncFrames();
    // Builds the scene now (start-up of the host and tests); behaves like a load at the end of a frame.
    static void loadSceneImmediately(std::string_view name);

    static const std::string& activeSceneName();
    static int activeSceneBuildIndex();
};

}  // namespace eng
