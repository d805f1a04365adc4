/*
 * Replaces the global operator new and delete with versions built on malloc and free, so that a
 * test can count the allocations its own thread makes. The forms of new go through Allocate or
 * AllocateAligned, which report to Note before asking for memory. Note adds to the count only
 * between Start and Stop on the thread that called Start, and can print a backtrace as well.
 */
#include "alloc/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Only the thread that started counting is watched: the frame runs there, while sound decoding
// workers and the mixer's thread keep their own pace.
thread_local bool counting = false;
thread_local bool tracing = false;  // a backtrace is being printed: its own allocations pass
// Shared by the threads and not locked, so only one thread may count at a time.
long counted = 0;
// VELMORA_ALLOC_TRACE set: every counted allocation prints where it came from on stderr.
bool traceWanted = false;

void Note(const std::size_t size) {
  if (!counting || tracing) return;
  // Counted before the memory is requested, so a request that then fails is included.
  ++counted;
  if (!traceWanted) return;
  tracing = true;
  void* frames[32];
  const int depth = backtrace(frames, 32);
  char line[64];
  // The text needs at most 17 + 20 + 8 = 45 characters with a 64-bit size, so n stays within the
  // buffer.
  const int n = snprintf(line, sizeof line, "-- allocation of %zu bytes:\n", size);
  if (write(STDERR_FILENO, line, static_cast<size_t>(n)) < 0) {
  }
  // The _fd form writes without allocating.
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  tracing = false;
}

void* Allocate(const std::size_t size) {
  Note(size);
  // malloc(0) may return null, which OrThrow would take for exhaustion; asking for one byte avoids
  // that.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(const std::size_t size, const std::align_val_t alignment) {
  Note(size);
  std::size_t align = static_cast<std::size_t>(alignment);
  // posix_memalign refuses alignments below a pointer's size: where pointers take 8 bytes, 4 is
  // raised to 8.
  if (align < sizeof(void*)) align = sizeof(void*);
  void* p = nullptr;
  return posix_memalign(&p, align, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

// Separates the throwing forms of new from the nothrow ones, which hand the null back to the
// caller.
void* OrThrow(void* const p) {
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace alloccount {

void Start() {
  traceWanted = std::getenv("VELMORA_ALLOC_TRACE") != nullptr;
  if (traceWanted) {
    // The first backtrace loads the unwinder, which allocates: done before counting starts.
    void* frames[1];
    backtrace(frames, 1);
  }
  counted = 0;
  counting = true;
}

long Stop() {
  // The total stays until the next Start, so a second Stop returns it again.
  counting = false;
  return counted;
}

}  // namespace alloccount

void* operator new(const std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](const std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(const std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](const std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(const std::size_t size, const std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new[](const std::size_t size, const std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new(const std::size_t size, const std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}
void* operator new[](const std::size_t size, const std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}

// Memory from malloc and posix_memalign alike goes back through free, so the size and alignment
// arguments can be ignored; null is accepted.
void operator delete(void* const p) noexcept { std::free(p); }
void operator delete[](void* const p) noexcept { std::free(p); }
void operator delete(void* const p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* const p, std::size_t) noexcept { std::free(p); }
void operator delete(void* const p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* const p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* const p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* const p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* const p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* const p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* const p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* const p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
