#pragma once
// A slider helper a scene may bind to: SetProgress writes the value. Takes the slider on its own
// object at start when none was set.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

namespace game {

class ProgressBar : public eng::BehaviourOf<ProgressBar> {
public:
    eng::Ref<eng::Slider> slider;

    void onStart() override;
    void SetProgress(float progress);
};

}  // namespace game
