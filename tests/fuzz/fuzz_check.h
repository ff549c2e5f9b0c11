#pragma once

#include <cstdio>
#include <cstdlib>

// A fuzz oracle that does not hold: report it and abort, so libFuzzer saves the input and the replay
// test fails.
#define ORV_FUZZ_CHECK(condition)                                                                            \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
