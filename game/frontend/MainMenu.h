#pragma once
// The main menu: the store's cash, Play (on to `nextScene`), settings (the audio object's panel),
// a quit confirmation, the store-page link and a privacy panel with the policy link.
//
// The settings panel and its close button belong to the surviving audio object; the menu borrows
// them at start and takes its own listeners off the close button again when it is destroyed, so a
// press after any number of visits closes the panel with one click.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"

namespace game {

class MainMenu : public eng::BehaviourOf<MainMenu> {
public:
    using Scenes = game::Scenes;

    eng::Ref<eng::Text> coins;
    eng::Ref<eng::GameObject> gdrp;            // unused
    eng::Ref<eng::GameObject> adConfigObject;  // unused
    Scenes nextScene = Scenes::LevelSelection;
    static inline eng::Ref<MainMenu> instance;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::GameObject> settingPanel;
    eng::Ref<eng::Button> settingButtonOpen;
    eng::Ref<eng::Button> settingButtonClose;
    eng::Ref<eng::Button> rewardbtn, rewardclose;  // unused
    eng::Ref<eng::Transform> highLight;            // unused
    eng::Ref<eng::Button> openShop;                // unused
    eng::Ref<eng::GameObject> shopPanel;
    eng::Ref<eng::Button> closeShop;  // unused
    eng::Ref<eng::Button> YesQuit;
    eng::Ref<eng::Button> NoQuit;
    eng::Ref<eng::Button> quitPanelOpen;
    eng::Ref<eng::GameObject> quitPanel;
    eng::Ref<eng::Button> privacyBtn;
    eng::Ref<eng::Button> privacylink;
    eng::Ref<eng::GameObject> privacyPanel1;
    eng::Ref<eng::Button> closePrivacy;
    eng::Ref<eng::Button> cashOpen, cashOpen2, cashClose;  // unused
    eng::Ref<eng::GameObject> cashPanel;
    eng::Ref<eng::GameObject> spin, main;
    eng::Ref<eng::Button> spinOn;  // unused
    eng::Ref<eng::GameObject> SettingNew;  // unused
    eng::Ref<eng::Button> rateBtn;
    eng::Ref<eng::Button> getCoinByAd;  // unused
    std::vector<eng::Ref<eng::Button>> storeButtons;  // unused
    bool AdOnce = true;

    // A second main menu destroys its whole object.
    void onCreate() override;
    void onStart() override;

    void LoadSceneByEnum(Scenes scene);
    void QuitOpen();
    void QuitClose();
    void OpenSetting();
    void SaveSetting();
    void OpenRate();
    void PrivacyOpen();
    void PrivacyLink();
    void PrivacyClose();
    // Bound by nothing.
    void AcceptPolicy();
    void OpenShop();
    void StoreOpen();
    void StoreClose();
    void SpinOn();

protected:
    void onFreed() override;

private:
    // The listeners this menu put on the borrowed close button.
    std::vector<eng::ClickEvent::ListenerId> closeListeners_;
};

}  // namespace game
