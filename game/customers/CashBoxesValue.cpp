#include "game/customers/CashBoxesValue.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

constexpr float kStackStep = 0.1f;
// From this many children on, a released pointer hides the pieces from kFirstHidden up.
constexpr int kCrowded = 6;
constexpr int kFirstHidden = 10;

int stockCount() { return eng::Random::range(3, 5); }

void showPiece(eng::Transform& piece, bool shown) {
    if (auto* collider = piece.gameObject().getComponent<eng::Collider>()) collider->setEnabled(shown);
    if (eng::Transform* look = piece.child(CashBoxesValue::Slot::kPieceLook)) look->gameObject().setActive(shown);
}

}  // namespace

eng::GameObject* CashBoxesValue::spawnPiece(const eng::Vec3& position) {
    if (!MoneyOfThisBox) return nullptr;
    eng::GameObject& piece = eng::instantiate(*MoneyOfThisBox, position, eng::quatIdentity(), &transform());
    piece.setActive(true);
    return &piece;
}

void CashBoxesValue::onStart() {
    eng::Transform* base = transform().child(Slot::kBase);
    if (!base) return;
    // The first stock lies in one heap just above the base.
    const eng::Vec3 point = base->position() + eng::Vec3(0, kStackStep, 0);
    for (int n = stockCount(); n > 0; --n) spawnPiece(point);
}

void CashBoxesValue::onUpdate() {
    eng::Transform& slot = transform();
    if (slot.childCount() == Slot::kFirstPiece) {
        // Only the base is left. Refill: each new piece lies one step above the child before it.
        for (int k = Slot::kBase, n = stockCount(); k < n; ++k) {
            eng::Transform* below = slot.child(k);
            if (!below || !spawnPiece(below->position() + eng::Vec3(0, kStackStep, 0))) break;
        }
    }

    if (!eng::Input::getMouseButtonUp(0)) return;
    const int count = slot.childCount();
    if (count >= kCrowded) {
        for (int i = kFirstHidden; i < count; ++i) showPiece(*slot.child(i), false);
    } else {
        for (int i = 0; i < count; ++i) showPiece(*slot.child(i), true);
    }
}

}  // namespace game
