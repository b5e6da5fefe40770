// Runs a piece of a store test in a child process, optionally without root's right to write
// anywhere (so read-only files and folders are read-only to it), and returns what it reported:
// "" when every check in the child held, else the first failure.
#pragma once
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace mc {

inline std::string inChild(bool unprivileged, const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            result = "could not drop root";
        if (result.empty()) result = body();
        if (write(fds[1], result.data(), result.size()) < 0) _exit(3);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child died: " + out;
    return out;
}

}  // namespace mc
