#include "game/store/TLCounter.h"

#include "engine/core/Engine.h"

namespace game {

void TLCounter::onCreate() {
    if (instance && instance.get() != this) {
        eng::Engine::get().destroy(gameObject());
        return;
    }
    instance = this;
}

}  // namespace game
