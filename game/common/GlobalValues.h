#pragma once
// The one store of game state. Every property reads or writes one key of the preferences store at
// the moment it is used, with no cache; the plain static fields live for one run of the process.
//
//   GlobalValues::TutorialStart = 3;          // writes "TutorialStart"
//   float step = GlobalValues::TutorialStart;  // reads it back
//   GlobalValues::GroceryIndex = 7;
//   GlobalValues::GroceryValue = "Apple 1 5 0"; // writes "GroceryValue 7"
#include <string>
#include <string_view>

namespace game {

// A persisted number property (float or int); `saves` makes the setter save the store.
template <class T>
class Pref {
public:
    constexpr Pref(const char* key, T fallback, bool saves = false) : key_(key), default_(fallback), saves_(saves) {}
    operator T() const { return get(); }
    T get() const;
    Pref& operator=(T value);
    Pref& operator+=(T value) { return *this = get() + value; }
    Pref& operator-=(T value) { return *this = get() - value; }
    Pref& operator=(const Pref& other) { return *this = other.get(); }
    const char* key() const { return key_; }

private:
    const char* key_;
    T default_;
    bool saves_;
};

using PrefFloat = Pref<float>;
using PrefInt = Pref<int>;

// A persisted text record whose key is a prefix followed by the current value of an index field.
class PrefRecord {
public:
    constexpr PrefRecord(const char* prefix, const int* index) : prefix_(prefix), index_(index) {}
    operator std::string() const { return get(); }
    std::string get() const;
    PrefRecord& operator=(std::string_view value);
    std::string key() const { return keyAt(*index_); }
    std::string keyAt(int index) const;
    bool empty() const { return get().empty(); }

private:
    const char* prefix_;  // with its trailing blank
    const int* index_;
};

class GlobalValues {
public:
    GlobalValues() = delete;

    // Process-wide fields, never persisted.
    static inline bool IsconsentDOne = false;
    static inline bool IsOpenAdAvailable = false;
    static inline int GroceryIndex = 0;
    static inline int PriceIndex = 0;
    static inline int RackIndex = 0;
    static inline int CustomerCount = 0;
    static inline bool ConsentClicked = false;

    // Persisted properties, in the order of the key table.
    static inline PrefFloat TutorialStart{"TutorialStart", 0};
    static inline PrefFloat IsBuyStore{"IsBuyStore", 0};
    static inline PrefFloat NewspaperInBin{"NewspaperInBin", 0};
    static inline PrefFloat TotalCash{"TotalCash", 2500};
    static inline PrefFloat GVTS4{"GVTS4", 0};
    static inline PrefFloat GVTS5{"GVTS5", 0};
    static inline PrefFloat GVTS6{"GVTS6", 0};
    static inline PrefFloat Crate{"Crate", 0};
    static inline PrefRecord GroceryValue{"GroceryValue ", &GroceryIndex};
    static inline PrefRecord PriceValue{"PriceValue ", &PriceIndex};
    static inline PrefRecord RackValue{"RackValue ", &RackIndex};
    static inline PrefFloat WindowClean{"WindowClean", 0};
    static inline PrefFloat CustomerBuyCount{"CustomerBuyCount", 0};
    static inline PrefFloat Propicki{"Propicki", 0};
    static inline PrefFloat CrateBin{"CrateBin", 0};
    static inline PrefInt preformOnce{"preformOnce", 0, true};
    static inline PrefInt removeAd{"removeAd", 0, true};
    static inline PrefInt MusicOn{"MusicOn", 1, true};
    static inline PrefInt SoundOn{"SoundOn", 1, true};
    static inline PrefInt CurrentSceneForLoading{"CurrentSceneForLoading", 0, true};
    static inline PrefInt CusCountLvl{"CusCountLvl", 0};
    static inline PrefInt LevelCounter{"LevelCounter", 5};
    static inline PrefInt LevelPoints{"LevelPoints", 0};
    static inline PrefInt TotalLevelPoints{"TotalLevelPoints", 150};
    static inline PrefInt SetMaxforSlider{"SetMaxforSlider", 0};
    static inline PrefInt GDRP_Accept{"GDRP_Accept", 0};
    static inline PrefInt Remote_Config_ADS{"Remote_Config_ADS", 0};
    static inline PrefInt Rack3GV{"Rack3GV", 0};
    static inline PrefInt Rack4GV{"Rack4GV", 0};

    // Puts the process-wide fields back to their start-of-process values (tests).
    static void resetProcessFields();
};

}  // namespace game
