#include "game/customers/ProductManager.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberText.h"

namespace game {

void ProductManager::onStart() {
    myCanvas = gameObject().getComponentInChildren<eng::Canvas>();
    ProductPriceTxt = myCanvas ? myCanvas->gameObject().getComponentInChildren<eng::Text>() : nullptr;
    if (ProductPriceTxt) ProductPriceTxt->setText("$" + eng::text::numberText(ProductPrice));
}

}  // namespace game
