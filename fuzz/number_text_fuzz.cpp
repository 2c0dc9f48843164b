// The number-text parsers: any text either fails or reads a value whose own text reads back the same.
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/text/Cents.h"
#include "engine/text/NumberText.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace eng::text;

void checkFloat(float f) {
    const auto back = parseFloat(numberText(f));
    if (!back) std::abort();
    // Negative zero is written "0" on purpose, so equality, not the bits.
    if (std::isnan(f) ? !std::isnan(*back) : *back != f) std::abort();
    (void)moneyText(f);
    (void)fixed2(f);
    (void)fixed0(f);
    (void)eng::Cents::fromFloat(f).fixed2();
}

void checkInt(int n) {
    if (parseInt(intText(n)) != n) std::abort();
    (void)kText(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in = fuzzsupport::text(data, size);
    if (auto f = parseFloat(in)) checkFloat(*f);
    if (auto f = parseFloatPrefix(in)) checkFloat(*f);
    if (auto f = parseFloatAfterBlank(in)) checkFloat(*f);
    checkFloat(parseFloatOrZero(in));
    if (auto n = parseInt(in)) checkInt(*n);
    if (auto c = eng::Cents::parse(in)) {
        if (eng::Cents::parse(c->fixed2()) != c) std::abort();
        (void)c->toFloat();
    }
    // The raw bytes as a float and an int, so that every bit pattern gets written and read back.
    if (size >= 4) {
        uint32_t bits;
        std::memcpy(&bits, data, 4);
        checkFloat(std::bit_cast<float>(bits));
        checkInt(std::bit_cast<int>(bits));
    }
    return 0;
}
