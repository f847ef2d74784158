#include "host/system/worker.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "host/base/log.h"

namespace ombrix::sys {
namespace {

/// Who is running and who is waiting.
struct Roster {
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;
    std::vector<const IdleScope*> idle;

    void AddRunning(int count) {
        const std::lock_guard guard(lock);
        running += count;
        changed.notify_all();
    }

    bool settled() const { return running == 0 && std::ranges::none_of(idle, &IdleScope::HasWork); }
};

Roster& TheRoster() {
    static Roster& roster = *new Roster;  // never freed: Workers may outlive main()
    return roster;
}

struct TaskList {
    std::mutex lock;
    std::vector<Worker> workers;
};

TaskList& Tasks() {
    static TaskList tasks;
    return tasks;
}

// Kept with the initialised thread data: the linker can place a lone zeroed one just outside its segment, which
// the loader then fails to protect.
[[gnu::section(".tdata")]] thread_local bool isWorkerThread = false;
std::atomic<bool> lockstep = false;

/// Writing to a closed connection must be an error and not the end of the process, inside libraries too.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void RunWorker(std::function<void()> body) {
    isWorkerThread = true;
    BlockBrokenPipeSignal();
    try {
        body();
    } catch (const std::exception& error) {
        console::Fault(std::string("a background task ended with an error: ") + error.what());
    }
    body = nullptr;  // releasing what it holds may be work too, such as closing a socket
    TheRoster().AddRunning(-1);
}

}  // namespace

Worker::Worker(std::function<void()> body) {
    // Counted here rather than on the new thread, which may not get to run for a while.
    TheRoster().AddRunning(1);
    _thread = std::jthread(RunWorker, std::move(body));
}

void Worker::Join() {
    if (_thread.joinable()) _thread.join();
}

void Worker::Detach() {
    if (_thread.joinable()) _thread.detach();
}

void RunTask(std::function<void()> task) {
    const std::lock_guard guard(Tasks().lock);
    Tasks().workers.emplace_back(std::move(task));
}

void JoinTasks() {
    std::vector<Worker> workers;  // joined on leaving, outside the lock: a task may start another
    const std::lock_guard guard(Tasks().lock);
    workers.swap(Tasks().workers);
}

IdleScope::IdleScope(std::function<bool()> hasWork) : _hasWork(std::move(hasWork)) {
    if (!isWorkerThread) return;
    Roster& roster = TheRoster();
    const std::lock_guard guard(roster.lock);
    roster.idle.push_back(this);
    --roster.running;
    roster.changed.notify_all();
}

IdleScope::~IdleScope() {
    if (!isWorkerThread) return;
    Roster& roster = TheRoster();
    const std::lock_guard guard(roster.lock);
    std::erase(roster.idle, this);
    ++roster.running;
}

void Signal::Raise() {
    const std::lock_guard guard(_lock);
    _raised = true;
    _changed.notify_one();
}

void Signal::Wait() {
    {
        const IdleScope idle([this] { return _raised.load(); });
        std::unique_lock guard(_lock);
        _changed.wait(guard, [this] { return _raised.load(); });
    }
    // Lowered only once the Worker counts as running again, so that it never looks idle in between.
    _raised = false;
}

bool WaitUntilSettled(std::chrono::milliseconds limit) {
    Roster& roster = TheRoster();
    std::unique_lock guard(roster.lock);
    return roster.changed.wait_for(guard, limit, [&] { return roster.settled(); });
}

void SetLockstep(bool enabled) {
    lockstep = enabled;
}

void SyncWithWorkers() {
    if (lockstep && !WaitUntilSettled()) console::Fault("background work did not come to rest");
}

}  // namespace ombrix::sys
