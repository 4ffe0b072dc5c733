// Control states come from one pool, side by side in creation order.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "control_impl.h"

namespace morphel::sim {

namespace {

// The pool behind SimControl::Impl: blocks carved from large chunks, freed ones reused first.
class ImplPool {
 public:
  static ImplPool& Instance() {
    // Never destroyed: a control may outlive every other static object.
    static ImplPool* pool = new ImplPool;
    return *pool;
  }
  void* Take() {
    std::lock_guard lock(mutex_);
    if (!free_.empty()) {
      void* p = free_.back();
      free_.pop_back();
      return p;
    }
    if (chunks_.empty() || used_ == kBlocksPerChunk) {
      chunks_.push_back(std::make_unique<Block[]>(kBlocksPerChunk));
      used_ = 0;
    }
    return &chunks_.back()[used_++];
  }
  void Give(void* p) {
    std::lock_guard lock(mutex_);
    free_.push_back(p);
  }

 private:
  struct alignas(alignof(std::max_align_t)) Block {
    std::byte bytes[sizeof(SimControl::Impl)];
  };
  static constexpr std::size_t kBlocksPerChunk = 256;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Block[]>> chunks_;
  std::size_t used_ = 0;
  std::vector<void*> free_;
};

// Under AddressSanitizer each state has an allocation of its own, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void* SimControl::Impl::operator new(std::size_t size) {
  if (!kPooled || size != sizeof(Impl)) return ::operator new(size);
  return ImplPool::Instance().Take();
}
void SimControl::Impl::operator delete(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  // Unsized: clang leaves sized deallocation off by default.
  if (!kPooled || size != sizeof(Impl)) return ::operator delete(p);
  ImplPool::Instance().Give(p);
}

}  // namespace morphel::sim
