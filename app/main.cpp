// Headless runner: builds a scene and runs frames. The windowed host replaces this.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[i + 1]);
    eng::SceneManager::registerScene("Empty", 0, [] { eng::createObject("Main Camera"); });
    eng::SceneManager::loadSceneImmediately("Empty");
    eng::engine().runFrames(frames);
    std::printf("ran %d frames\n", frames);
    return 0;
}
