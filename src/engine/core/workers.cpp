#include "engine/core/workers.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace Kavento {
namespace {

constexpr std::size_t kMaxThreads = 4;

class Pool;
Pool& ThePool();

/// Starts a thread only when every one that it has is busy.
/// A fork waits until the pool is idle, and the child starts threads of its own as it needs them.
class Pool {
 public:
  Pool() {
    pthread_atfork([] { ThePool().HoldIdle(); }, [] { ThePool()._mutex.unlock(); },
                   [] { ThePool().ForgetParentThreads(); });
  }

  void Enqueue(Action<> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    if (++_unfinished > _threads.size() && _threads.size() < kMaxThreads) {
      _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    _changed.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); })) {
      Action<> job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      Log::Catching(job);
      job = nullptr;
      lock.lock();
      --_unfinished;
      _changed.notify_all();
    }
  }

  void HoldIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
    lock.release();
  }

  /// In a forked child the pool's threads are gone. Joining them would never return, so their handles are dropped
  /// unended, and so is the condition, which a thread of the parent may have left locked.
  void ForgetParentThreads() {
    new (&_threads) std::vector<std::jthread>;
    new (&_changed) std::condition_variable_any;
    _mutex.unlock();
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<Action<>> _jobs;
  std::size_t _unfinished = 0;
  std::vector<std::jthread> _threads;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

std::mutex postedMutex;
std::vector<Action<>> posted;

std::vector<Action<>> TakePosted() {
  const std::lock_guard lock(postedMutex);
  return std::exchange(posted, {});
}

}  // namespace

void Workers::Enqueue(Action<> job) { ThePool().Enqueue(std::move(job)); }

void Workers::WaitIdle() { ThePool().WaitIdle(); }

void MainThread::Post(Action<> action) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
  for (const Action<>& action : TakePosted()) Log::Catching(action);
}

void MainThread::DropPosted() { TakePosted(); }

}  // namespace Kavento
