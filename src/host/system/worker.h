#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Background threads that the host can account for. Because every one of them is a Worker, and a Worker declares
// when it waits, the host knows when all background work has come to rest. That is what lets a run on virtual time
// repeat exactly over real sockets and real threads.

namespace ombrix::sys {

/// A background thread, joined on destruction and on assignment. An exception that leaves its body is logged.
class Worker {
public:
    Worker() = default;
    explicit Worker(std::function<void()> body);

    /// Waits for the body to end; does nothing when there is none.
    void Join();
    /// Lets the body run on alone. It must own everything it touches.
    void Detach();

private:
    std::jthread _thread;
};

/// Runs `task` on a Worker that the host keeps.
void RunTask(std::function<void()> task);
/// Waits for every task given to RunTask. Call it before the process ends.
void JoinTasks();

/// Marks the calling Worker as waiting for as long as it lives. `hasWork` tells, from any thread and without taking
/// a lock, whether what it waits for is already on its way.
class IdleScope {
public:
    explicit IdleScope(std::function<bool()> hasWork);
    IdleScope(const IdleScope&) = delete;
    IdleScope& operator=(const IdleScope&) = delete;
    ~IdleScope();

    bool HasWork() const { return _hasWork(); }

private:
    std::function<bool()> _hasWork;
};

/// Wakes one waiting Worker. A raise that finds nobody waiting is kept for the next wait.
class Signal {
public:
    void Raise();
    void Wait();

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::atomic<bool> _raised = false;
};

/// Blocks until every Worker has ended or waits with nothing on its way to it: requests are answered, bytes between
/// this process's sockets are read and handled, tasks are done. False when `limit` passes first. Main thread only.
bool WaitUntilSettled(std::chrono::milliseconds limit = std::chrono::seconds(30));

/// In lockstep, what the main thread collects from Workers never depends on how fast they ran. Off by default.
void SetLockstep(bool enabled);
/// Call before collecting the results of background work: waits until settled in lockstep, else does nothing.
void SyncWithWorkers();

}  // namespace ombrix::sys
