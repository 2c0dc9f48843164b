#pragma once
// The animation service: advances every tween and sequence player in game time, once per frame,
// after the behaviours' every-frame steps (so nothing moves while the time scale is 0). Tweens and
// sequence players register themselves when attached to an object; nothing here is for game code.
#include <vector>

#include "engine/core/Service.h"

namespace eng {

class Tween;
class SequencePlayer;

class AnimationService : public Service {
public:
    int serviceOrder() const override { return service_order::Animation; }
    void onLateUpdate(float dt) override;

    void add(Tween& tween) { tweens_.push_back(&tween); }
    void remove(Tween& tween);
    void add(SequencePlayer& player) { players_.push_back(&player); }
    void remove(SequencePlayer& player);

private:
    std::vector<Tween*> tweens_;
    std::vector<SequencePlayer*> players_;
};

}  // namespace eng
