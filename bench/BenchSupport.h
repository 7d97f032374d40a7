// Helpers shared by the benchmarks: the peak memory that a piece of work adds to a fresh
// process.
#pragma once

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A /proc/self/status value in kB.
inline long statusKb(const char* name) {
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(name);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, name, length) == 0) kb = std::atol(line + length);
        std::fclose(f);
    }
    return kb;
}

// How far the resident memory rises, at its peak, while work runs: measured in a forked
// child, whose high-water mark starts at what it inherits. In MB; negative on failure.
template <typename Work>
double peakRiseMB(Work&& work) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0);
        const long before = statusKb("VmRSS:");
        work();
        const long rise = statusKb("VmHWM:") - before;
        if (write(pipeFd[1], &rise, sizeof rise) != sizeof rise) _exit(1);
        _exit(0);
    }
    long rise = -1000;
    if (read(pipeFd[0], &rise, sizeof rise) != sizeof rise) rise = -1000;
    waitpid(child, nullptr, 0);
    close(pipeFd[0]);
    close(pipeFd[1]);
    return double(rise) / 1e3;
}
