/*
 * Counts each reported failure and prints its message to stderr.
 */
#include "stand_ins.h"

#include <cstdio>

void FailureCount::report(const QString &message)
{
    ++failures;
    std::fprintf(stderr, "failure: %s\n", qPrintable(message));
}
