// Equip: picking up, carrying and throwing, the stock panel and window cleaning.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/NumberText.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/common/SoundManager.h"
#include "game/store/Equip.h"
#include "game/store/EquipParts.h"
#include "game/store/GroceryCounter.h"
#include "game/store/Tutorial.h"

namespace game {

using namespace equipparts;

namespace {

// Carries out the hand actions of Equip on the object that Outline points to. EquipObject picks a
// routine by tag, which switches off the object's collider and physics and parents it to
// CameraTransform, used both as hold point and as throw direction. UnequipObject restores the
// physics and, while check is set, releases the object and pushes it away. Picking a paper or
// crate clears CheckNews, which blocks another one until the throw sets it again. Crates also open
// the stock panel through a delayed ShowStock.
constexpr float kThrowForce = 250;

// A carried object is kinematic so that gravity and forces leave it in the hand. It must be
// non-kinematic again before push, or the force has no effect.
void setKinematic(eng::GameObject& object, bool kinematic) {
    if (auto* body = object.getComponent<eng::Rigidbody>()) body->setKinematic(kinematic);
}

// The kind has to be the one the object carries: box for papers and bags, mesh for crates. Pick
// and throw must name the same kind, or the collider switched off at the pick stays off.
template <class ColliderKind>
void setColliderEnabled(eng::GameObject& object, bool enabled) {
    if (auto* collider = object.getComponent<ColliderKind>()) collider->setEnabled(enabled);
}

}  // namespace

// ---- Pick

void Equip::EquipObject() {
    eng::GameObject* target = Outline.get();
    if (!target || !CameraTransform) return;
    if (target->compareTag("News") && CheckNews) {
        pickNews(*target);
    } else if (target->compareTag("Crates") && CheckNews) {
        pickCrate(*target);
    } else if (target->compareTag("Garbage")) {
        pickGarbage(*target);
    }
}

void Equip::pickNews(eng::GameObject& paper) {
    SoundManager::soundPick();
    if (GlobalValues::WindowClean == 0) startRoutine(GarbageThrow());
    setShown(Pickbtn, false);
    setShown(Throwbtn, true);
    setHighlight(&paper, false);
    setColliderEnabled<eng::BoxCollider>(paper, false);
    setKinematic(paper, true);
    eng::Transform& hold = *CameraTransform;
    paper.transform().setParent(&hold, true);
    hold.setLocalPosition(layout::kHoldNews);
    // The paper is already a child of the hold, so taking the hold's world position puts it at
    // local zero, and it follows the hold from then on.
    paper.transform().setPosition(hold.position());
    CheckNews = false;
    CrateCheck = false;
}

void Equip::pickCrate(eng::GameObject& crate) {
    SoundManager::soundPick();
    if (GlobalValues::TutorialStart == 16) GlobalValues::TutorialStart = 17;
    if (GlobalValues::Propicki == 0) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) {
            setShown(hub->PickProductTut, false);
            setShown(hub->PlaceProductTut, true);
        }
        GlobalValues::Propicki = 1;
    }
    // Delayed so that the crate has been parented below by then, since ShowStock looks for it as
    // the hold's first child.
    invoke("ShowStock", 0.1f);
    setShown(Pickbtn, false);
    setShown(Throwbtn, true);
    // Must be read before setParent, which takes the crate out of its old list. A crate at index 3
    // is put back at 3 by UnequipObject.
    crateIndex = crate.transform().siblingIndex();
    setHighlight(&crate, false);
    setColliderEnabled<eng::MeshCollider>(crate, false);
    setKinematic(crate, true);
    eng::Transform& hold = *CameraTransform;
    hold.setLocalPosition(layout::kHoldCrate);
    crate.transform().setParent(&hold, true);
    crate.transform().setLocalPosition(layout::kHoldCrateLocal);
    crate.transform().setLocalEulerAngles({0, 0, 0});
    CheckNews = false;
    CrateCheck = false;
    crateEquip = true;
}

void Equip::pickGarbage(eng::GameObject& bag) {
    SoundManager::soundPick();
    setShown(Pickbtn, false);
    setShown(Throwbtn, true);
    setColliderEnabled<eng::BoxCollider>(bag, false);
    setKinematic(bag, true);
    bag.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    eng::Transform& hold = *CameraTransform;
    bag.transform().setParent(&hold, true);
    hold.setLocalPosition(layout::kHoldGarbage);
    bag.transform().setPosition(hold.position());
    bag.transform().setLocalEulerAngles(layout::kHoldGarbageEuler);
    CrateCheck = false;

    // The two tests run in sequence: a pick at step 2 moves to 3 and enters the block at once, and
    // a further pick at step 3 enters it again.
    if (GlobalValues::TutorialStart == 2) GlobalValues::TutorialStart = 3;
    if (GlobalValues::TutorialStart == 3) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) {
            setShown(hub->task, true);
            setShown(hub->garbagePickTut, false);
            setShown(hub->garbageThroughTut, true);
        }
        startRoutine(Throw());
    }
}

// ---- Throw

void Equip::push(eng::GameObject& target) {
    auto* body = target.getComponent<eng::Rigidbody>();
    if (body && CameraTransform) body->addForce(CameraTransform->forward() * kThrowForce, eng::ForceMode::Force);
}

// A bag or paper goes out through the release holder, which is emptied to the scene root.
void Equip::releaseThroughPlayer(eng::GameObject& target) {
    if (!PlayerTransform) {
        target.transform().setParent(nullptr, true);
        return;
    }
    target.transform().setParent(PlayerTransform.get(), true);
    // Detaches everything under PlayerTransform, not just the target, so nothing that has to stay
    // attached may be parented there.
    PlayerTransform->detachChildren();
}

// Works on whatever Outline points to at the moment, not on a remembered object. In each branch
// the body and collider are restored before the push, because a kinematic body would ignore the
// force.
void Equip::UnequipObject() {
    eng::GameObject* target = Outline.get();
    if (!target) {
        eng::log::info("Nothing to drop");
        return;
    }
    if (target->compareTag("Garbage")) {
        SoundManager::soundThrow();
        setShown(Throwbtn, false);
        setKinematic(*target, false);
        setColliderEnabled<eng::BoxCollider>(*target, true);
        if (check) {
            releaseThroughPlayer(*target);
            push(*target);
            target->transform().setLocalScale({0.4f, 0.4f, 0.4f});
            check = false;
            CrateCheck = true;
        }
    } else if (target->compareTag("News")) {
        SoundManager::soundThrow();
        setShown(Throwbtn, false);
        CheckNews = true;
        setKinematic(*target, false);
        setColliderEnabled<eng::BoxCollider>(*target, true);
        if (check) {
            releaseThroughPlayer(*target);
            push(*target);
            check = false;
            CrateCheck = true;
        }
    } else if (target->compareTag("Crates")) {
        SoundManager::soundThrow();
        setShown(Stock, false);
        setShown(Throwbtn, false);
        CheckNews = true;
        setKinematic(*target, false);
        setColliderEnabled<eng::MeshCollider>(*target, true);
        if (check) {
            // Back under the crates' parent at its product's index.
            if (eng::Transform* crates = groceryParent()) {
                target->transform().setParent(crates, true);
                // The index counts within the current parent, so it is set after setParent.
                target->transform().setSiblingIndex(crateIndex);
            }
            push(*target);
            auto* record = target->getComponent<GroceryCounter>();
            // An empty crate is remembered here so that CrateSetFalse can hide it after the throw.
            if (record && record->totalGrocery == 0) tempcrate = target;
            check = false;
            CrateCheck = true;
            crateEquip = false;
        }
    }
}

// ---- stock panel

void Equip::ShowStock() {
    // A crate thrown within the delay leaves nothing to show: the panel stays hidden.
    eng::Transform* held = CameraTransform ? CameraTransform->child(0) : nullptr;
    auto* record = held ? held->gameObject().getComponent<GroceryCounter>() : nullptr;
    if (!record) return;
    setShown(Stock, true);
    if (StockText) StockText->setText(eng::text::intText(record->totalGrocery));
}

void Equip::CrateSetFalse() { setShown(tempcrate, false); }

// ---- window cleaning

void Equip::Cleanbtnfun() {
    SoundManager::soundPaperFold();
    if (News) {
        if (auto* tween = News->getComponent<eng::Tween>()) {
            tween->setEnabled(true);
            tween->play();
        }
    }
    // The paper is remembered because waitforAnim runs 0.45 later; if News changes in between, the
    // window of this paper is still the one that gets cleaned.
    tempNews = News;
    invoke("waitforAnim", 0.45f);
}

// The paper's parent is the window. Its Cleaned child is shown and its Papered child hidden, each
// only if it exists.
void Equip::waitforAnim() {
    eng::Transform* window = tempNews ? tempNews->transform().parent() : nullptr;
    if (!window) return;
    if (eng::Transform* cleaned = window->child(Window::Cleaned)) cleaned->gameObject().setActive(true);
    if (eng::Transform* papered = window->child(Window::Papered)) papered->gameObject().setActive(false);
}

}  // namespace game
