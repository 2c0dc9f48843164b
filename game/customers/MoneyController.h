#pragma once
// A money piece of the drawer (a note or a coin; its object also has a collider, a kinematic rigid
// body and a first child that draws it).
//
// The player presses a piece, drags it at height 2.1 and releases it. On release a ray straight
// down from the piece decides where it went:
//  - onto the change tray (tagged "Change Place"): a drawer piece is given when it is not worth more
//    than the amount still to give (the "CAmount" label): the amount goes down, and the piece drops
//    onto the tray, tagged "Change", out of reach of the pointer;
//  - onto the slot of its own value: a customer's piece (tagged "Payment") is filed there;
//  - anywhere else: the piece flies back home, first at height 2.1, then down.
// Once the amount reaches zero the given pieces are cleared, once per process until
// GameManag::myLastBoolOff.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/Cents.h"
#include "engine/ui/Text3D.h"

namespace eng {
class GameObject;
}

namespace game {

class CashBoxesValue;
class GameManag;

class MoneyController : public eng::BehaviourOf<MoneyController> {
public:
    static constexpr float kDragHeight = 2.1f;
    static constexpr float kReturnSpeed = 5.0f;  // units per second of game time

    eng::Vec3 screenPoint{0, 0, 0};  // the piece's screen position at the press (z: its depth)
    eng::Vec3 offset{0, 0, 0};       // piece position minus the pointer's world point at the press
    eng::Ref<eng::Camera> cam;       // the camera of "MoneyCamera"
    float myValue = 0;               // the denomination in dollars, set by the scene
    eng::Ref<eng::Text3D> tex;       // the amount label "CAmount"
    eng::Ref<eng::Transform> CashBoxes;  // the object tagged "CashPlaces"; its children are the slots
    eng::Cents myTempDec;            // this piece's copy of the amount still to give
    eng::Vec3 myFirstPos{0, 0, 0};   // home
    bool SetItBack = false;          // on the way home
    bool moveToFirstPos = false;     // on the last leg home
    eng::Ref<GameManag> gameManag;
    // The amount has reached zero and the given pieces have been cleared (process-wide).
    static inline bool LastBool = false;

    eng::AudioClip mySFX;                // not used
    eng::Ref<CashBoxesValue> cashVal;    // not used
    int HowMuchInscene = 0;              // not used

    void onStart() override;
    void onUpdate() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    eng::Vec3 pointerWorldPoint() const;
    void setSlotsLayer(int layer);
    void refreshAmountLabel();
    void dropOnSlot(eng::GameObject& slot, CashBoxesValue& value);
    void giveChange(eng::GameObject& tray);
    void returnHome();
};

}  // namespace game
