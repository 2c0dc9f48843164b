#include "engine/prefs/Autosave.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace eng {

void Autosave::onEndOfFrame() {
    const double now = Time::realtimeSinceStartup();
    if (!started_) {
        started_ = true;
        lastCheck_ = now;
    }
    if (!requested_ && now - lastCheck_ < kInterval) return;
    // A change made after a check that found none is still saved within one interval.
    if (!requested_) lastCheck_ = now;
    requested_ = false;
    if (!prefs().hasUnsavedChanges()) return;
    prefs().saveInBackground();
    lastCheck_ = now;
}

void startAutosave() { Engine::get().service<Autosave>(); }

void requestAutosave() {
    if (Autosave* autosave = Engine::get().findService<Autosave>()) autosave->request();
}

}  // namespace eng
