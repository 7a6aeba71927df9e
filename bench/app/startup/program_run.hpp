#pragma once
// Runs a program to its end as a player's shell would, timing it by the wall clock and reading
// its peak memory from the kernel; optionally also the moment it first writes a given text to
// its standard error (its other output is thrown away).

#include <string>
#include <vector>

namespace bench {

struct ProgramRun {
    double seconds = 0.0;    // from the spawn to the end of the program
    double markSeconds = -1; // from the spawn to the first line holding the mark; -1 without
    double peakMiB = 0.0;    // the largest resident set it had
    int exitStatus = -1;     // -1 when it did not end by exiting
};

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& mark = {});

} // namespace bench
