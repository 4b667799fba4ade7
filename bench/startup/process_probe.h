#pragma once

#include <sys/types.h>

namespace trimorra::bench {

// Starts the command (argv ends with a null pointer) as a child; exits the helper when
// the command cannot be started.
pid_t Spawn(char* const argv[]);

// Resident memory of a running process, from /proc/PID/status.
struct Memory {
    long rssKib = -1;      // VmRSS
    long rssAnonKib = -1;  // RssAnon: the heap and other private pages, no mapped files
};
Memory ReadMemory(pid_t pid);

// Asks the child to end, and reaps it. Says so on stderr when it had ended already.
void Stop(pid_t pid);

}  // namespace trimorra::bench
