// The settings store under contention: eight processes write a thousand settings each at once
// into one file. Reports the writes refused, the values lost (read back afterwards) and the
// write times (median, 99th percentile, slowest) over all processes.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "morphel/store/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Shared with the children: one slot per write, the time it took in microseconds or -1 when it
// was refused.
struct SharedTimes {
  explicit SharedTimes(std::size_t count) : count_(count) {
    void* memory = mmap(nullptr, count * sizeof(long long), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    data_ = memory == MAP_FAILED ? nullptr : static_cast<long long*>(memory);
  }
  ~SharedTimes() {
    if (data_ != nullptr) munmap(data_, count_ * sizeof(long long));
  }
  SharedTimes(const SharedTimes&) = delete;
  SharedTimes& operator=(const SharedTimes&) = delete;
  std::span<long long> times() { return {data_, data_ != nullptr ? count_ : 0}; }

 private:
  std::size_t count_;
  long long* data_;
};

std::string Value(int process, int write) {
  return std::to_string(process) + "," + std::to_string(write) + ",4800,3600,0";
}

void BM_EightProcessesWriteAThousandEach(benchmark::State& state) {
  const int processes = static_cast<int>(state.range(0));
  const int writes = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const fs::path dir =
        fs::temp_directory_path() / ("morphel-contention-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.sqlite";
    SharedTimes shared(static_cast<std::size_t>(processes) * static_cast<std::size_t>(writes));
    auto times = shared.times();
    if (times.empty()) {
      state.SkipWithError("no shared memory");
      return;
    }
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
      const pid_t child = fork();
      if (child == 0) {
        morphel::store::SqliteSettingsStore store(file);
        for (int w = 0; w < writes; ++w) {
          const auto start = Clock::now();
          const bool ok = static_cast<bool>(
              store.SaveSetting("ContendedApp", "frm" + std::to_string(p) + "_" + std::to_string(w),
                                "LastSavedState", Value(p, w)));
          const auto micros =
              std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
          times[static_cast<std::size_t>(p * writes + w)] = ok ? micros : -1;
        }
        _exit(0);
      }
      children.push_back(child);
    }
    for (const pid_t child : children) waitpid(child, nullptr, 0);

    morphel::store::SqliteSettingsStore reader(file);
    long long lost = 0;
    for (int p = 0; p < processes; ++p) {
      for (int w = 0; w < writes; ++w) {
        auto value =
            reader.GetSetting("ContendedApp", "frm" + std::to_string(p) + "_" + std::to_string(w),
                              "LastSavedState", "");
        // A refused write may or may not have reached the file; only a write reported as done
        // and then missing is lost.
        const bool reported = times[static_cast<std::size_t>(p * writes + w)] >= 0;
        if (reported && (!value || *value != Value(p, w))) ++lost;
      }
    }
    std::vector<long long> done;
    for (const long long t : times) {
      if (t >= 0) done.push_back(t);
    }
    std::sort(done.begin(), done.end());
    auto at = [&](double q) {
      return done.empty()
                 ? 0.0
                 : static_cast<double>(
                       done[static_cast<std::size_t>(q * static_cast<double>(done.size() - 1))]) /
                       1000.0;
    };
    state.counters["refused"] = static_cast<double>(times.size() - done.size());
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = at(1.0);
    fs::remove_all(dir);
  }
}
BENCHMARK(BM_EightProcessesWriteAThousandEach)
    ->Args({8, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
