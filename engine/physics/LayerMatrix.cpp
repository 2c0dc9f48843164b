/*
 * Holds each layer pair as two mirrored bits, so asking from either side gives the same answer.
 */
#include "engine/physics/LayerMatrix.h"

namespace eng {

LayerMatrix& LayerMatrix::get() {
    static LayerMatrix instance;
    return instance;
}

void LayerMatrix::reset() {
    collide_.fill(0xffffffffu);
    trigger_.fill(0xffffffffu);
    ++version_;
}

void LayerMatrix::set(std::array<uint32_t, 32>& m, int a, int b, bool value) {
    if (!valid(a) || !valid(b)) return;
    const uint32_t beforeA = m[std::size_t(a)], beforeB = m[std::size_t(b)];
    if (value) {
        // For layers 3 and 5, row 3 gains 0x20 and row 5 gains 0x08.
        m[std::size_t(a)] |= 1u << b;
        m[std::size_t(b)] |= 1u << a;
    } else {
        m[std::size_t(a)] &= ~(1u << b);
        m[std::size_t(b)] &= ~(1u << a);
    }
    // Rewriting the value a pair already has leaves the version alone.
    if (m[std::size_t(a)] != beforeA || m[std::size_t(b)] != beforeB) ++version_;
}

}  // namespace eng
