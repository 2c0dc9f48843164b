#pragma once
// The price panel: sets the selling price of one item of a product.
//
// Opened for a product by the Set Price button (SetPricePro), it shows the cost of one item, a
// selling price that starts at that cost and the profit per item. Plus and minus change the price in
// steps of 0.10; OK writes the price onto the product's shelf tag (in the list of
// GameManager::plces) and saves it as the product's price record. At scene start every tag takes its
// text from the saved price record.
//
// Panel layout, by child index under setPricePanel's child 0: 1 a group of one entry per product,
// 2 the cost box, 3 the price box, 4 a second group of one entry per product, 5 the profit box (with
// a prepared tween); each box's child 0 is its label (money text).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class TextLabel;
}

namespace game {

class SetPrice : public eng::BehaviourOf<SetPrice> {
public:
    // The live price panel behaviour (empty when none exists).
    static inline eng::Ref<SetPrice> instance;

    eng::Ref<eng::GameObject> setPricePanel;

    void onCreate() override;
    void onStart() override;

    // Opens the panel for product `index`.
    void SetPricePro(int index);
    // Bound by the scene to the panel's plus, minus and OK buttons.
    void plus();
    void minus();
    void okaybtn();

    // The product of the last opening, and the net plus presses since the last OK (for tests).
    int openedProduct() const { return ind; }
    int plusMinusCount() const { return PlusMinusCount; }

    static constexpr float kPriceStep = 0.1f;
    static constexpr int kMaxPlusCount = 10;  // a plus is refused while the count is above this

private:
    eng::Routine OpenStore1();
    eng::Routine OpenStore();

    // The panel's content (child 0 of setPricePanel), one of its children, and a box's label.
    eng::GameObject* content() const;
    eng::GameObject* box(int child) const;
    eng::TextLabel* boxLabel(int child) const;
    // Shows entry `index` of a group and hides every other entry.
    void showOnlyEntry(int group, int index);
    // Profit label := price - cost.
    void showProfit();

    int ind = 0;
    int PlusMinusCount = 0;
};

}  // namespace game
