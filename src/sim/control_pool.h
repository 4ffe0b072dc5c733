#pragma once
// Blocks of one size carved from large chunks, freed ones reused first: the states of a form's
// controls come from here side by side in the order they were made, so a pass that walks them
// in that order reads memory in sequence.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace morphel::sim {

// Under AddressSanitizer each block is an allocation of its own, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

template <std::size_t Size, std::size_t Align>
class BlockPool {
 public:
  static BlockPool& Instance() {
    // Never destroyed: a control may outlive every other static object.
    static BlockPool* pool = new BlockPool;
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
  struct alignas(Align) Block {
    std::byte bytes[Size];
  };
  // Chunks of about 16 KB: small enough to fit where the C library has room already (a form
  // file's parsed blocks, freed as its controls are built), which a larger chunk would not.
  static constexpr std::size_t kBlocksPerChunk = std::max<std::size_t>(8, (16 << 10) / Size);
  std::mutex mutex_;
  std::vector<std::unique_ptr<Block[]>> chunks_;
  std::size_t used_ = 0;
  std::vector<void*> free_;
};

// For std::allocate_shared: the shared block (count and object together) from the pool.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT: rebinding is implicit
  T* allocate(std::size_t n) {
    if (!kPooled || n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::Instance().Take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (!kPooled || n != 1) return ::operator delete(p);
    BlockPool<sizeof(T), alignof(T)>::Instance().Give(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace morphel::sim
