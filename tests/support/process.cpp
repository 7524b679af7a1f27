/*
 * Forks a child that writes its output to a file, then reaps it; both calls must be given the same
 * file name.
 */
#include "support/process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

pid_t StartProcess(std::vector<std::string> args, const std::string& outputFile) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::FILE* out = std::fopen(outputFile.c_str(), "w");
        // _exit skips the exit handlers and stdio buffers copied from the parent by fork. 127 is
        // the shell's code for a command not found.
        if (!out) ::_exit(127);
        ::dup2(::fileno(out), 1);
        ::dup2(::fileno(out), 2);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // execv finds the end of the arguments by this null.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

ProcessRun WaitForProcess(pid_t pid, const std::string& outputFile) {
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    ProcessRun run;
    run.peakMemoryKb = usage.ru_maxrss;
    // An exit with 3 gives 3; an end by SIGKILL (9) gives -9.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    std::filesystem::remove(outputFile);
    return run;
}

}  // namespace testsupport
