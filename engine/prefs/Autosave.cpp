#include "engine/prefs/Autosave.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace eng {

void Autosave::onEndOfFrame() {
    const double now = Time::realtimeSinceStartup();
    if (!started_) {
        started_ = true;
        lastSave_ = now;
    }
    if (!requested_ && now - lastSave_ < kInterval) return;
    requested_ = false;
    if (!prefs().hasUnsavedChanges()) return;
    prefs().saveInBackground();
    lastSave_ = now;
}

void startAutosave() { Engine::get().service<Autosave>(); }

void requestAutosave() {
    if (Autosave* autosave = Engine::get().findService<Autosave>()) autosave->request();
}

}  // namespace eng
