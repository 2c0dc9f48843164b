/*
 * Lets the pointer drag a money piece and decides on release, by a ray cast down from it, whether
 * it is filed in a slot, split into smaller pieces, given as change or sent home. Pressing records
 * the home point that a return uses, and the glide back runs over later frames in onUpdate while
 * SetItBack is set. Pieces share the amount still owed through the text of "CAmount": each parses
 * it into its own myTempDec and writes the rest back after giving change.
 */
#include "game/customers/MoneyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/customers/CashBoxesValue.h"
#include "game/customers/GameManag.h"

namespace game {

namespace {

// Being squared, this stands for a distance of 0.00001.
constexpr float kArrived = 1e-10f;  // squared distance that counts as being on a point
// A piece set to the drag height and read back through its parent's transform may come out a hair
// lower; it still counts as being at that height.
constexpr float kHeightSlack = 1e-4f;
// Slots hold thousands of pieces before a larger one is split into them.
constexpr int kSplitChildren = 5000;

float squaredDistance(const eng::Vec3& a, const eng::Vec3& b) {
    const eng::Vec3 d = a - b;
    return glm::dot(d, d);
}

// A missing or unreadable label counts as zero cents.
eng::Cents amountOf(const eng::Ref<eng::Text3D>& label) {
    if (!label) return {};
    return eng::Cents::parse(label->text()).value_or(eng::Cents{});
}

}  // namespace

// Each piece finds the scene objects itself, so copies spawned by a slot need no wiring. Whatever
// is not found stays null and is tested before use.
void MoneyController::onStart() {
    gameManag = eng::findObjectOfType<GameManag>();
    if (eng::GameObject* camera = eng::findObject("MoneyCamera")) cam = camera->getComponent<eng::Camera>();
    if (eng::GameObject* places = eng::findWithTag("CashPlaces")) CashBoxes = &places->transform();
    if (eng::GameObject* amount = eng::findObject("CAmount")) tex = amount->getComponent<eng::Text3D>();
    myTempDec = amountOf(tex);
}

// Uses the depth stored at the press, so the pointer maps to the piece's distance from the camera.
// Callers must have checked `cam`.
eng::Vec3 MoneyController::pointerWorldPoint() const {
    const eng::Vec2 pointer = eng::Input::mousePosition();
    return cam->screenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
}

void MoneyController::setSlotsLayer(int layer) {
    if (!CashBoxes) return;
    for (eng::Transform* slot : CashBoxes->children()) slot->gameObject().setLayer(layer);
}

void MoneyController::onPointerDown() {
    const eng::Vec3 position = transform().position();
    myFirstPos = position;
    if (cam) {
        screenPoint = cam->worldToScreenPoint(position);
        // Must follow the line that sets screenPoint, whose depth pointerWorldPoint reads. Without
        // the offset the piece's origin would jump to the pointer on the first drag.
        offset = position - pointerWorldPoint();
    }
    // Keeps gravity from pulling at the piece while it is dragged or gliding home; giveChange
    // turns physics back on.
    if (auto* body = gameObject().getComponent<eng::Rigidbody>()) body->setKinematic(true);
    // The release ray must see the slots; at rest they stay out of the pointer's way.
    setSlotsLayer(eng::layerFromName("Default"));
}

void MoneyController::onPointerDrag() {
    if (!cam) return;
    eng::Vec3 position = pointerWorldPoint() + offset;
    position.y = kDragHeight;
    transform().setPosition(position);
}

void MoneyController::onPointerUp() {
    // The drag moved the piece through its transform, so physics has to catch up before the ray is
    // cast.
    eng::Physics::syncTransforms();
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(transform().position(), eng::Vec3(0, -90, 0), hit)) return;

    eng::GameObject& target = *hit.gameObject;
    CashBoxesValue* slot = target.getComponent<CashBoxesValue>();
    if (slot && !target.compareTag("Change")) {
        refreshAmountLabel();
        dropOnSlot(target, *slot);
    } else if (slot || target.compareTag("Table") || !target.compareTag("Change Place") ||
               gameObject().compareTag("Change") || gameObject().compareTag("Payment")) {
        returnHome();
    } else {
        // Reached only over the tray by a piece tagged neither "Payment" nor "Change": the
        // customer's money has to be filed, and a piece already given must not be deducted twice.
        giveChange(target);
    }
    setSlotsLayer(eng::layerFromName("Ignore Raycast"));
}

void MoneyController::refreshAmountLabel() {
    eng::GameObject* amount = eng::findObject("CAmount");
    eng::Text3D* label = amount ? amount->getComponent<eng::Text3D>() : nullptr;
    if (tex && label && tex.get() != label) tex->setText(label->text());
}

void MoneyController::dropOnSlot(eng::GameObject& slot, CashBoxesValue& value) {
    // Comparing whole cents avoids float rounding deciding whether a piece fits the slot.
    const eng::Cents mine = eng::Cents::fromFloat(myValue);
    const eng::Cents boxValue = eng::Cents::fromFloat(value.BoxValue);
    const bool payment = gameObject().compareTag("Payment");
    if (mine == boxValue && payment) {
        // A customer's piece filed into the drawer: it belongs to the slot from now on.
        transform().setParent(&slot.transform());
        // Changing the home point before returnHome makes the piece glide to the slot instead of
        // back to where it was picked up. Dropping the "Payment" tag is what GameManag waits for
        // before it computes the change.
        myFirstPos = slot.transform().position();
        gameObject().setTag(value.TagOfThisBox);
        returnHome();
    } else if (mine > boxValue && slot.transform().childCount() > kSplitChildren && !payment) {
        // A 20 on a slot of 5 gives 4 copies. The zero test avoids a division by zero.
        const int copies = value.BoxValue == 0 ? 0 : int(myValue / value.BoxValue);
        const eng::Vec3 at = slot.transform().position();
        for (int i = 0; i < copies; ++i) value.spawnPiece({at.x, kDragHeight, at.z});
        SetItBack = true;
        eng::destroy(gameObject());
    } else {
        returnHome();
    }
}

void MoneyController::giveChange(eng::GameObject& tray) {
    std::optional<eng::Cents> amount = tex ? eng::Cents::parse(tex->text()) : std::nullopt;
    if (!amount) {
        myTempDec = {};
        return;
    }
    myTempDec = *amount;
    const eng::Cents mine = eng::Cents::fromFloat(myValue);
    // With 6.75 owed a 10 goes home, while a 5 is accepted and leaves 1.75. An exact match is
    // accepted too and leaves 0.00.
    if (mine > myTempDec) {
        returnHome();
        return;
    }
    myTempDec -= mine;
    // The next piece dropped on the tray reads its starting amount from this text.
    tex->setText(myTempDec.fixed2());

    // Let it fall onto the tray, out of the pointer's reach.
    eng::Vec3 position = transform().position();
    position.z = tray.transform().position().z;
    transform().setPosition(position);
    if (auto* body = gameObject().getComponent<eng::Rigidbody>()) {
        body->setKinematic(false);
        body->setFreezeRotation(false);
    }
    gameObject().setLayer(eng::layerFromName("Ignore Raycast"));
    gameObject().setTag("Change");
    // A piece leaving its slot lowers the slot's child count, which CashBoxesValue watches to
    // restock.
    transform().setParent(nullptr);
}

void MoneyController::returnHome() { SetItBack = true; }

void MoneyController::onUpdate() {
    if (SetItBack) {
        const float step = kReturnSpeed * eng::Time::deltaTime();
        const eng::Vec3 above(myFirstPos.x, kDragHeight, myFirstPos.z);
        eng::Vec3 position = transform().position();
        // The return has two legs: level at drag height to the point above home, then straight
        // down. Once the piece sinks below this height the level leg is skipped, and
        // moveToFirstPos keeps the descent going although the piece is no longer at `above`.
        if (position.y >= kDragHeight - kHeightSlack) {
            position = eng::moveTowards(position, above, step);
            transform().setPosition(position);
        }
        if (squaredDistance(position, above) < kArrived) moveToFirstPos = true;
        if (moveToFirstPos) {
            position = eng::moveTowards(position, myFirstPos, step);
            transform().setPosition(position);
        }
        // A piece pressed but never dragged is already at home, so its return ends here in the
        // first frame.
        if (squaredDistance(position, myFirstPos) < kArrived) {
            SetItBack = false;
            moveToFirstPos = false;
        }
    }

    // LastBool is shared by all pieces: the first one with nothing left to give removes every
    // given piece, possibly itself, and the rest skip this until GameManag::myLastBoolOff clears
    // the flag. While the drawer's parent is inactive the flag stays unset, so the test repeats
    // each frame.
    if (myTempDec <= eng::Cents{} && !LastBool && gameManag) {
        eng::Transform* drawerParent = gameManag->transform().parent();
        if (drawerParent && drawerParent->gameObject().activeInHierarchy()) {
            LastBool = true;
            for (eng::GameObject* given : eng::findAllWithTag("Change")) eng::destroy(*given);
        }
    }
}

}  // namespace game
