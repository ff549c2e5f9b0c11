#pragma once

// The goals the benchmarks hold their ratios to, printed beside each ratio as met or missed.

#include <cstdio>
#include <string>

namespace orv::bench {

// "1.23 (goal <= 1.50: met)": a ratio where lower is better, against its goal, which may be named
// otherwise ("earlier round's goal").
inline std::string againstGoal(double ratio, double goal, const char* name = "goal")
{
    char text[96];
    std::snprintf(text, sizeof text, "%.2f (%s <= %.2f: %s)", ratio, name, goal,
                  ratio <= goal ? "met" : "missed");
    return text;
}

}  // namespace orv::bench
