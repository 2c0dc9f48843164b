#pragma once
// The fridge door (GameManager::FridgeDoor): its prepared Tween opens the door when restarted from
// its beginning and closes it when played backwards. The player's targeting and the customers drive
// it when they enter or leave the fridge area ("racksEnter3"). Both calls do nothing while the laptop
// object, the door or its tween is missing.
namespace game {

class FridgeDoor {
public:
    FridgeDoor() = delete;
    // Restarts the door's tween from its beginning: the door swings open.
    static void Open();
    // Plays the door's tween backwards from where it is: the door swings shut.
    static void Close();
};

}  // namespace game
