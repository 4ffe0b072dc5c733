#include "large_stack.h"

#include <pthread.h>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace morphel::tool {

namespace {

struct Job : std::enable_shared_from_this<Job> {
  std::function<int()> work;
  std::mutex mutex;
  std::condition_variable done_changed;
  bool done = false;
  int result = 0;
  std::exception_ptr failure;
};

// The thread never ends: Qt keeps the data of its main thread to the end of the process and frees
// it among its static objects at exit, after a thread that ended would have freed it already.
[[noreturn]] void* RunJob(void* context) {
  const std::shared_ptr<Job> keep = static_cast<Job*>(context)->shared_from_this();
  Job& job = *keep;
  try {
    job.result = job.work();
  } catch (...) {
    job.failure = std::current_exception();
  }
  std::unique_lock lock(job.mutex);
  job.done = true;
  job.done_changed.notify_all();
  for (;;) job.done_changed.wait(lock);
}

}  // namespace

int RunWithStack(std::size_t bytes, const std::function<int()>& work) {
  // The thread keeps its share to the end of the process.
  const auto job = std::make_shared<Job>();
  job->work = work;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return work();
  pthread_t thread{};
  const bool started = pthread_attr_setstacksize(&attributes, bytes) == 0 &&
                       pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0 &&
                       pthread_create(&thread, &attributes, &RunJob, job.get()) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return work();
  std::unique_lock lock(job->mutex);
  job->done_changed.wait(lock, [&] { return job->done; });
  if (job->failure) std::rethrow_exception(job->failure);
  return job->result;
}

}  // namespace morphel::tool
