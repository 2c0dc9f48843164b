#pragma once
// A product's price tag: at its first frame the product writes "$" and its price (general number
// text, "$2.5") into the first label of the first canvas on its object or below it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

class ProductManager : public eng::BehaviourOf<ProductManager> {
public:
    float ProductPrice = 0;           // dollars, set by the scene
    eng::Ref<eng::Canvas> myCanvas;   // found at the first frame
    eng::Ref<eng::Text> ProductPriceTxt;

    void onStart() override;
};

}  // namespace game
