#pragma once
// The in-game pause menu: the HUD pause button and a panel with resume, restart and home.
//
// Pausing stops game time (time scale 0: game-time waits, delayed calls, tweens, physics and agents
// stand still), switches the player's camera look off, shows the panel and runs the advert notice
// (2 seconds of real time); only the first pause since this object was created, i.e. since the
// gameplay scene was loaded, is followed by an interstitial. Resume undoes the pause; restart and home
// set the time scale back to 1, clear the shopper count and load "LoadingScene2" / "LoadingScene1".
//
// The laptop and the delivery hide and show `Pausebtns` through `Pausebtn::instance`; this class never
// does. It is the only writer of the time scale.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class Pausebtn : public eng::BehaviourOf<Pausebtn> {
public:
    // The live pause menu (empty when none exists).
    static inline eng::Ref<Pausebtn> instance;

    eng::Ref<eng::Button> Pausebtns;       // the HUD pause button
    eng::Ref<eng::GameObject> PausePanel;  // hidden while playing
    eng::Ref<eng::Button> Resume;
    eng::Ref<eng::Button> Restart;
    eng::Ref<eng::Button> Home;
    bool sesion = false;  // this scene's pause interstitial has been asked for

    // A second pause menu destroys its whole object.
    void onCreate() override;
    // Wires the four buttons: handler first, then the click.
    void onStart() override;

    void PauseFun();
    void ResumeFun();
    void RestartFun();
    void HomeFun();

    // The pause menu's advert notice; the interstitial only on the first run in the scene.
    eng::Routine Adswait();

private:
    void setLook(bool on);
    void leave(const char* scene);
};

}  // namespace game
