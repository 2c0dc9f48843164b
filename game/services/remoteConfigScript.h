#pragma once
// The remote advert switch: at creation it fetches the remote configuration (never from the cache),
// activates it, reads "all_Game_data" into `allConfigData` and switches the advert manager's object
// `Ad_Manger` on (AdActive true) or off. AdActive true also clears GlobalValues::IsconsentDOne.
//
// Every outcome after which no app-open attempt follows (a failed fetch or activation, an empty or
// invalid value, AdActive false, no advert manager) clears both start-up flags, so the loading bar
// never waits for good.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/packages/RemoteConfig.h"
#include "game/services/ConfigData.h"

namespace game {

class remoteConfigScript : public eng::BehaviourOf<remoteConfigScript> {
public:
    ConfigData allConfigData;
    eng::Ref<eng::GameObject> GDPR;       // the consent object, switched on while consent is pending
    eng::Ref<eng::GameObject> Ad_Manger;  // the advert manager's object

    static constexpr const char* kConfigKey = "all_Game_data";
    // What the game publishes: kConfigKey holds the default settings (the advert manager runs).
    static eng::RemoteValues publishedValues() { return {{kConfigKey, ConfigData{}.toJson()}}; }

    void onCreate() override;
    void CheckRemoteConfigValues();
    void FetchComplete(const eng::TaskResult& fetch);
    void ActivationComplete(const eng::BoolTaskResult& activation);

private:
    eng::FetchInfo fetchInfo_;
};

}  // namespace game
