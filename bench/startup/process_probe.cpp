/*
 * Starts the measured command as a direct child, samples its memory through procfs and ends it.
 * Stop reaps the child, so its pid must not be used afterwards.
 */
#include "process_probe.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace trimorra::bench {

pid_t Spawn(char* const argv[]) {
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("damage_wait: fork");
        std::exit(2);
    }
    if (pid == 0) {
        execvp(argv[0], argv);
        std::fprintf(stderr, "damage_wait: cannot run %s: %s\n", argv[0], std::strerror(errno));
        // Reached only when execvp fails. _exit skips the stdio flush, so output buffered before
        // the fork is not written twice.
        _exit(127);
    }
    return pid;
}

Memory ReadMemory(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    Memory memory;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return memory;
    }
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        // A line that does not match leaves the field alone, so a value never found stays -1.
        std::sscanf(line, "VmRSS: %ld", &memory.rssKib);
        std::sscanf(line, "RssAnon: %ld", &memory.rssAnonKib);
    }
    std::fclose(file);
    return memory;
}

void Stop(pid_t pid) {
    int status = 0;
    // WNOHANG gives 0 while the child still runs. Once it is reaped here, the pid may be reused,
    // hence the return before kill.
    if (waitpid(pid, &status, WNOHANG) == pid) {
        if (WIFEXITED(status)) {
            std::fprintf(stderr, "damage_wait: the program exited with status %d\n",
                         WEXITSTATUS(status));
        } else if (WIFSIGNALED(status)) {
            std::fprintf(stderr, "damage_wait: the program died of signal %d\n", WTERMSIG(status));
        }
        return;
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
}

}  // namespace trimorra::bench
