#pragma once
// A program run as a process of its own, as a user starts it: its output (stdout and stderr
// together) goes to a file that is read back once it has ended.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct ProcessRun {
    // The exit code, or minus the number of the signal that ended it.
    int exitCode = -1;
    std::string output;
    // The process's resident high-water mark.
    long peakMemoryKb = 0;
};

// Starts the program args[0] with the rest as its arguments; the child's pid.
pid_t StartProcess(std::vector<std::string> args, const std::string& outputFile);
// Waits until it ends; the output file is read, then removed.
ProcessRun WaitForProcess(pid_t pid, const std::string& outputFile);

}  // namespace testsupport
