/*
 * Forwards progress values to a slider unchanged; with no slider found, they are dropped.
 */
#include "game/frontend/ProgressBar.h"

#include "engine/core/GameObject.h"

namespace game {

void ProgressBar::onStart() {
    if (!slider) slider = gameObject().getComponent<eng::Slider>();
}

void ProgressBar::SetProgress(float progress) {
    if (slider) slider->setValue(progress);
}

}  // namespace game
