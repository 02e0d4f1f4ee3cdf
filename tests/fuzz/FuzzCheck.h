// A fuzz target's assertion: a property that fails ends the run at once, so
// libFuzzer keeps the input that broke it.
#ifndef FUZZCHECK_H
#define FUZZCHECK_H

#include <cstdlib>

inline void fuzzCheck(bool condition)
{
    if (!condition)
        std::abort();
}

#endif
