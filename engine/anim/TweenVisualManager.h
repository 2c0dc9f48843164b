#pragma once
// Drives the tweens of its own object from its enabled state: when it becomes live (enabled, object
// switched on) it plays them, when it stops being live it rewinds them. Removing it (or destroying
// its object) does neither.
#include "engine/core/Component.h"

namespace eng {

class TweenVisualManager : public ComponentOf<TweenVisualManager> {
public:
    enum class OnEnable { Play, Restart, Nothing };
    enum class OnDisable { Rewind, Pause, Nothing };
    OnEnable onEnable = OnEnable::Play;
    OnDisable onDisable = OnDisable::Rewind;

protected:
    void onLive() override;
    void onNotLive() override;
};

}  // namespace eng
