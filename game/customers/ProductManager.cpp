#include "game/customers/ProductManager.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberText.h"

namespace game {

// GCC 12 at -O3 reports a false overlap in "literal" + std::string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void ProductManager::onStart() {
    myCanvas = gameObject().getComponentInChildren<eng::Canvas>();
    ProductPriceTxt = myCanvas ? myCanvas->gameObject().getComponentInChildren<eng::Text>() : nullptr;
    if (ProductPriceTxt) ProductPriceTxt->setText("$" + eng::text::numberText(ProductPrice));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace game
