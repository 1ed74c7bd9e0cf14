// Item pool against plain new/delete, and a check that a warm pool's Get and
// Free allocate nothing. Global operator new is replaced here to count every
// allocation of this program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "kit/Collection/IntrusivePool/Generic/IntrusivePool.h"
#include "kit/Collection/IntrusivePool/Generic/IntrusiveListObject.h"

namespace {
// Counts for the whole process, setup and the benchmark library included, so a reading means
// something only as the difference between two loads around the code being measured.
std::atomic<long> gAllocations{0};
// Out of line so the compiler never pairs an inlined new with this free.
[[gnu::noinline]] void ReleaseBlock(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory, so a zero-byte
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { ReleaseBlock(p); }
void operator delete[](void* p) noexcept { ReleaseBlock(p); }
void operator delete(void* p, std::size_t) noexcept { ReleaseBlock(p); }
void operator delete[](void* p, std::size_t) noexcept { ReleaseBlock(p); }

namespace {

using namespace ORBA::Core::Collection::IntrusivePool::Generic;
using Object = IIntrusiveListObject;

constexpr int kWarmItems = 64;

// Member order matters: the pool is given the address of original, so original must be constructed
// first and destroyed last.
struct WarmPool {
    IntrusiveListObject original{"template"};
    IntrusivePool<Object> pool{&original, std::make_shared<ItemFactory>(), kWarmItems};
};

// Allocations made by `cycles` Get/Free pairs of `held` items each on a warm pool.
long AllocationsPerRun(IntrusivePool<Object>& pool, int cycles, int held) {
    // Room for 16 items, so held must not exceed 16. Both callers pass exactly that, well under
    // kWarmItems.
    Object* items[16];
    long before = gAllocations.load();
    for (int c = 0; c < cycles; ++c) {
        for (int i = 0; i < held; ++i) items[i] = pool.Get();
        for (int i = held - 1; i >= 0; --i) pool.Free(items[i]);
    }
    return gAllocations.load() - before;
}

void BM_PoolGetFree(benchmark::State& state) {
    WarmPool warm;
    // Read after the pool is built, so filling it is not charged to the Get/Free cycles.
    long before = gAllocations.load();
    for (auto _ : state) {
        Object* item = warm.pool.Get();
        benchmark::DoNotOptimize(item);
        warm.pool.Free(item);
    }
    // kAvgIterations divides the total by the iteration count: 0 allocations report 0, and one per
    // cycle reports 1.
    state.counters["allocs_per_cycle"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolGetFree);

void BM_PoolGetFreeWithHandlers(benchmark::State& state) {
    WarmPool warm;
    int calls = 0;
    // Handlers are attached while the items sit in the free list, before the baseline count is
    // read, so whatever registering them allocates stays out of the result.
    for (Object* item : *warm.pool.FreeList()) {
        item->OnRequested() += [&calls](Object*) { ++calls; };
        item->OnFreed() += [&calls](Object*) { ++calls; };
    }
    long before = gAllocations.load();
    for (auto _ : state) {
        Object* item = warm.pool.Get();
        benchmark::DoNotOptimize(item);
        warm.pool.Free(item);
    }
    // Keeps the handlers' increments observable, so the compiler cannot drop them as unused work.
    benchmark::DoNotOptimize(calls);
    state.counters["allocs_per_cycle"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolGetFreeWithHandlers);

void BM_NewDelete(benchmark::State& state) {
    long before = gAllocations.load();
    for (auto _ : state) {
        // Goes through the replaced operator new, so each iteration adds at least one to the
        // count. Passing the pointer to DoNotOptimize stops the compiler from removing the
        // new/delete pair.
        auto* item = new IntrusiveListObject();
        benchmark::DoNotOptimize(item);
        delete item;
    }
    state.counters["allocs_per_cycle"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewDelete);

}  // namespace

// The allocation check runs before the benchmark flags are parsed, and a failure exits with 1
// before any timing. Its pool lives in an inner scope, so it is gone when the benchmarks start.
int main(int argc, char** argv) {
    {
        WarmPool warm;
        long plain = AllocationsPerRun(warm.pool, 10000, 16);
        std::printf("allocation check: %ld allocations in 10000 Get/Free cycles of 16 items on a warm pool\n", plain);
        if (plain != 0) {
            std::fprintf(stderr, "ALLOCATION CHECK FAILED: Get/Free allocated %ld times while free items remained\n",
                         plain);
            return 1;
        }
        // Every cycle of the first run freed all it took, so the items are back in the free list
        // and this walk reaches them.
        for (Object* item : *warm.pool.FreeList()) {
            item->OnRequested() += [](Object* o) { benchmark::DoNotOptimize(o); };
            item->OnFreed() += [](Object* o) { benchmark::DoNotOptimize(o); };
        }
        long withHandlers = AllocationsPerRun(warm.pool, 10000, 16);
        std::printf("allocation check: %ld allocations with OnRequested and OnFreed handlers on every item\n",
                    withHandlers);
        if (withHandlers != 0) {
            std::fprintf(stderr, "ALLOCATION CHECK FAILED: Get/Free with handlers allocated %ld times\n",
                         withHandlers);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; anything left over is reported and ends the
    // run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
