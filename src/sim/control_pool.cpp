// Control states come from one pool, side by side in creation order.

#include "control_pool.h"

#include "control_impl.h"

namespace morphel::sim {

namespace {

using ImplPool = BlockPool<sizeof(Control::Impl), alignof(std::max_align_t)>;

}  // namespace

void* Control::Impl::operator new(std::size_t size) {
  if (!kPooled || size != sizeof(Impl)) return ::operator new(size);
  return ImplPool::Instance().Take();
}
void Control::Impl::operator delete(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  // Unsized: clang leaves sized deallocation off by default.
  if (!kPooled || size != sizeof(Impl)) return ::operator delete(p);
  ImplPool::Instance().Give(p);
}

}  // namespace morphel::sim
