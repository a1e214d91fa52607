#pragma once
// Runs a save in a child process whose files cannot grow past a byte limit, as on a filling disk:
// writes beyond it come back short or fail with EFBIG (SIGXFSZ is ignored).

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

enum class LimitedOutcome { ReportedFailure = 0, ReportedSuccess = 1, Died = -1 };

// fn returns whether the save reported success.
template <class Fn> LimitedOutcome RunWithFileSizeLimit(long long limitBytes, Fn fn)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = fn();
        std::fflush(nullptr);
        ::_exit(ok ? 1 : 0);
    }
    if (pid < 0)
        return LimitedOutcome::Died;
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != pid || !WIFEXITED(status))
        return LimitedOutcome::Died;
    return WEXITSTATUS(status) == 1 ? LimitedOutcome::ReportedSuccess : LimitedOutcome::ReportedFailure;
}

} // namespace TestSupport
