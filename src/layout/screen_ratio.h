#pragma once

namespace orv {

// width * 100 / height rounded to the nearest integer, halves upward; 0 for a height of 0 or less.
[[nodiscard]] constexpr int aspectRatioTimes100(int width, int height)
{
    if (height <= 0 || width < 0) {
        return 0;
    }
    const long long doubled = static_cast<long long>(width) * 200 + height;
    return static_cast<int>(doubled / (2LL * height));
}

static_assert(aspectRatioTimes100(1600, 1200) == 133);
static_assert(aspectRatioTimes100(1920, 1200) == 160);
static_assert(aspectRatioTimes100(1024, 600) == 171);
static_assert(aspectRatioTimes100(1920, 1080) == 178);

}  // namespace orv
