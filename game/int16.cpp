// int16.cpp: checked 16-bit arithmetic and the two conversions from floating point.
#include "int16.h"

#include <cmath>

namespace game {

int16_t checked16(long long v) {
    if (!fitsInt16(v)) throw Int16Overflow();
    return static_cast<int16_t>(v);
}

static std::optional<int16_t> toInt16(double whole) {
    if (std::isnan(whole) || whole < kInt16Min || whole > kInt16Max) return std::nullopt;
    return static_cast<int16_t>(whole);
}

std::optional<int16_t> roundHalfEven16(double v) {
    if (std::isnan(v)) return std::nullopt;
    // std::nearbyint follows the current rounding mode, which is round-to-nearest-even by default;
    // spelled out here so that nothing depends on the mode.
    double lower = std::floor(v);
    double diff = v - lower;
    double r = lower;
    if (diff > 0.5) r = lower + 1;
    else if (diff == 0.5) r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    return toInt16(r);
}

std::optional<int16_t> floor16(double v) {
    if (std::isnan(v)) return std::nullopt;
    return toInt16(std::floor(v));
}

}  // namespace game
