#pragma once
// The layer collision and trigger matrices behind Physics::setLayerCollision / setLayerTrigger.
// Symmetric, all true by default, process-wide (kept across Engine::reset()). The version number
// grows with every change so the physics world can refresh its filters.
#include <array>
#include <cstddef>
#include <cstdint>

namespace eng {

class LayerMatrix {
public:
    static LayerMatrix& get();

    // Layers on which colliders collide with colliders on `layer` (bit per layer).
    uint32_t collideMask(int layer) const { return valid(layer) ? collide_[std::size_t(layer)] : 0u; }
    // Layers whose colliders a trigger volume on `layer` sees.
    uint32_t triggerMask(int layer) const { return valid(layer) ? trigger_[std::size_t(layer)] : 0u; }
    bool collides(int a, int b) const { return valid(b) && (collideMask(a) >> b & 1u); }
    bool triggers(int a, int b) const { return valid(b) && (triggerMask(a) >> b & 1u); }

    void setCollides(int a, int b, bool value) { set(collide_, a, b, value); }
    void setTriggers(int a, int b, bool value) { set(trigger_, a, b, value); }
    void reset();
    uint64_t version() const { return version_; }

private:
    LayerMatrix() { reset(); }
    static bool valid(int layer) { return layer >= 0 && layer < 32; }
    void set(std::array<uint32_t, 32>& m, int a, int b, bool value);

    std::array<uint32_t, 32> collide_{};
    std::array<uint32_t, 32> trigger_{};
    uint64_t version_ = 1;
};

}  // namespace eng
