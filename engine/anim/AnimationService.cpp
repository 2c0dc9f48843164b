#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/SequencePlayer.h"
#include "engine/anim/Tween.h"

namespace eng {

void AnimationService::remove(Tween& tween) { std::erase(tweens_, &tween); }
void AnimationService::remove(SequencePlayer& player) { std::erase(players_, &player); }

void AnimationService::onLateUpdate(float dt) {
    if (dt <= 0) return;
    // Components are freed only at the end of the frame, so the copies stay valid; ones attached
    // while advancing (a sequence switching objects on) wait for the next frame.
    for (Tween* t : std::vector<Tween*>(tweens_))
        if (t->isActiveAndEnabled()) t->advance(dt);
    for (SequencePlayer* p : std::vector<SequencePlayer*>(players_))
        if (p->isActiveAndEnabled()) p->advance(dt);
}

}  // namespace eng
