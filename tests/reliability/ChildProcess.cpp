/*
 * Runs a program through fork and execv with a pipe on each standard stream. One poll loop feeds
 * the input and reads both outputs together, so neither process can block for good on a full pipe.
 * The loop ends when both outputs reach their end, and only then is the child reaped and its
 * status read.
 */
#include "reliability/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace varno::test {
namespace {

using Clock = std::chrono::steady_clock;

// An end of -1 is closed: closeFd passes over it and poll ignores it, reporting no events.
struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe makePipe() {
    int fds[2];
    // Close-on-exec drops the original descriptors in the started program, while the copies made
    // by dup2 stay. Otherwise the child would hold the write end of its own input and never see it
    // end.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    return {fds[0], fds[1]};
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

pid_t spawn(const std::vector<std::string>& argv, Pipe& in, Pipe& out, Pipe& err) {
    // Built before the fork so that the child allocates nothing; the pointers refer to the strings
    // in `argv`, and execv needs the closing null.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(in.read, 0);
        ::dup2(out.write, 1);
        ::dup2(err.write, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    // The child has its own copies. A write end left open here would keep the output from ever
    // reaching its end.
    closeFd(in.read);
    closeFd(out.write);
    closeFd(err.write);
    return pid;
}

// Moves what is waiting on `fd` into `into`; false at the end of the stream.
bool drain(int fd, std::string& into) {
    std::array<char, 65536> buffer;
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n > 0) into.append(buffer.data(), static_cast<std::size_t>(n));
    // An interrupted read counts as still open and is tried again after the next poll; zero bytes
    // or another error ends the stream.
    return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const std::string& input,
                  std::optional<std::chrono::duration<double>> killAfter) {
    // A program that dies before reading all its input must not take the caller with it.
    ::signal(SIGPIPE, SIG_IGN);
    Pipe in = makePipe(), out = makePipe(), err = makePipe();
    const auto start = Clock::now();
    const pid_t pid = spawn(argv, in, out, err);
    ::fcntl(in.write, F_SETFL, O_NONBLOCK);

    ChildRun run;
    std::size_t written = 0;
    // With nothing to send, closing at once gives the child its end of input.
    if (input.empty()) closeFd(in.write);
    while (out.read >= 0 || err.read >= 0) {
        std::array<pollfd, 3> fds = {pollfd{out.read, POLLIN, 0}, pollfd{err.read, POLLIN, 0},
                                     pollfd{in.write, POLLOUT, 0}};
        int timeoutMs = -1;
        // The wait is what remains of the limit: 0.25 s with 100 ms gone gives 150 ms. Without a
        // limit, or once killed, -1 waits for the pipes alone.
        if (killAfter && !run.killed) {
            const auto left = *killAfter - (Clock::now() - start);
            timeoutMs = std::max(
                0, static_cast<int>(std::chrono::duration<double, std::milli>(left).count()));
        }
        ::poll(fds.data(), fds.size(), timeoutMs);
        if (killAfter && !run.killed && Clock::now() - start >= *killAfter) {
            // kill also succeeds on a child that has ended but is not yet reaped, so this is
            // provisional until the status is known.
            run.killed = ::kill(pid, SIGKILL) == 0;
        }
        // Any event leads to a read, a hang-up included, so output still in the pipe is taken
        // before the end is seen.
        if (fds[0].revents && !drain(out.read, run.out)) closeFd(out.read);
        if (fds[1].revents && !drain(err.read, run.err)) closeFd(err.read);
        if (in.write >= 0 && fds[2].revents) {
            const ssize_t n = ::write(in.write, input.data() + written, input.size() - written);
            // The pipe does not block and may accept only part of the input; the next write goes
            // on from here.
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n < 0 && errno != EAGAIN && errno != EINTR) closeFd(in.write);
            if (written == input.size()) closeFd(in.write);
        }
    }
    closeFd(in.write);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.elapsed = Clock::now() - start;
    // 127 may also mean that execv failed and the program never started.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    // A program that ended by itself just before the signal was not killed by it.
    run.killed = run.killed && run.signal == SIGKILL;
    return run;
}

}  // namespace varno::test
