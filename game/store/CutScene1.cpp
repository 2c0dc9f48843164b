#include "game/store/CutScene1.h"

#include "engine/core/Engine.h"

namespace game {

void CutScene1::onCreate() {
    if (instance && instance.get() != this) {
        eng::Engine::get().destroy(gameObject());
        return;
    }
    instance = this;
}

}  // namespace game
