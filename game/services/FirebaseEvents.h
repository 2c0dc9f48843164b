#pragma once
// The analytics event facade: each method logs one named event with the parameter "click" = 1.
// One per process: the first object survives scene loads, later ones destroy themselves. Buttons of
// later scenes reach it through `instance`.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class FirebaseEvents : public eng::BehaviourOf<FirebaseEvents> {
public:
    static inline eng::Ref<FirebaseEvents> instance;

    void onCreate() override;
    FirebaseEvents& getInstance() { return *this; }

    void Play_Button();
    void Buy_Store();
    void Garbage_Throw();
    void Window_Clean();
    void Inventory_Order();
    void Customer_Change();
    void review_popup_showGive();
    void review_popup_close();
    void review_popup_show();
    void vedio_Ad();
    void no_Ad();
    void Level_Counter(int temp);

private:
    static void logClick(const char* name);
};

}  // namespace game
