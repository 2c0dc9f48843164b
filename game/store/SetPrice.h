#pragma once
// The price panel: sets the selling price of one item of a product.
//
// Opened for a product by the Set Price button (SetPricePro), it shows the cost of one item, a
// selling price that starts at that cost and the profit per item. Plus and minus change the price in
// steps of 0.10; OK writes the price onto the product's shelf tag (in the list of
// GameManager::plces) and saves it as the product's price record. At scene start every tag takes its
// text from the saved price record.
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

    // The panel's layout: setPricePanel's child kContent holds the panel, whose children are, in order:
    struct Panel {
        static constexpr int kContent = 0;
        enum Child {
            Title,
            Pictures,   // one entry per product; only the priced product's is shown
            CostBox,    // the cost of one item
            PriceBox,   // the selling price
            Names,      // one entry per product, like Pictures
            ProfitBox,  // the profit per item; carries the pulse tween
            Plus,
            Minus,
            Ok,
        };
        static constexpr int kBoxLabel = 0;  // a box's label (money text), before its caption
    };

    static constexpr float kPriceStep = 0.1f;
    static constexpr int kMaxPlusCount = 10;  // a plus is refused while the count is above this

private:
    eng::Routine OpenStore1();
    eng::Routine OpenStore();

    // The panel's content, one of its children, and a box's label.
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
