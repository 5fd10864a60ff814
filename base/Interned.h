#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

namespace velmora {

// An immutable value held once for the whole process however many holders share it: equal
// values share one pooled copy, counted by its holders and let go with the last of them. A
// catalogue of many records repeats a handful of categories, statuses and platform lists, and
// each holder then costs one pointer. Copies are cheap and may be made and dropped on any thread.
// The default value is held by no pooled copy at all.
template <class T, class Hash>
class Interned {
 public:
  Interned() noexcept = default;
  explicit Interned(T value) : entry_(value == T{} ? nullptr : acquire(std::move(value))) {}

  Interned(const Interned& other) noexcept : entry_(other.entry_) {
    if (entry_) entry_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  Interned(Interned&& other) noexcept : entry_(std::exchange(other.entry_, nullptr)) {}
  Interned& operator=(Interned other) noexcept {
    std::swap(entry_, other.entry_);
    return *this;
  }
  ~Interned() {
    if (entry_) release(entry_);
  }

  const T& get() const { return entry_ ? entry_->value : defaultValue(); }

  // Whether both hold the one pooled copy: then they are equal without comparing.
  bool sharesWith(const Interned& other) const { return entry_ == other.entry_; }

 private:
  struct Entry {
    Entry(T value, std::size_t hash) : value(std::move(value)), hash(hash) {}
    std::atomic<std::uint32_t> holders{1};
    const T value;
    const std::size_t hash;
  };

  struct Pool {
    std::mutex lock;
    // By hash, so that a value is looked up without a copy of it as the key.
    std::unordered_multimap<std::size_t, Entry*> entries;
  };

  static Pool& pool() {
    // Never destroyed, since values held by other statics may be let go after every destructor
    // has run; it lives in static storage and holds no memory while it holds no value, so a
    // process that lets go of all its values leaves nothing behind.
    alignas(Pool) static unsigned char storage[sizeof(Pool)];
    static Pool& instance = *new (storage) Pool;
    return instance;
  }

  static const T& defaultValue() {
    static const T value{};
    return value;
  }

  static Entry* acquire(T value) {
    const std::size_t hash = Hash{}(value);
    Pool& pool = Interned::pool();
    const std::lock_guard guard(pool.lock);
    const auto [first, last] = pool.entries.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      Entry* entry = it->second;
      if (!(entry->value == value)) continue;
      // An entry whose last holder is letting it go cannot be taken back: a fresh one takes
      // its place, and the one letting go deletes it unlisted.
      for (std::uint32_t holders = entry->holders.load(std::memory_order_relaxed); holders != 0;) {
        if (entry->holders.compare_exchange_weak(holders, holders + 1, std::memory_order_relaxed)) {
          return entry;
        }
      }
      pool.entries.erase(it);
      break;
    }
    auto* entry = new Entry(std::move(value), hash);
    pool.entries.emplace(hash, entry);
    return entry;
  }

  static void release(Entry* entry) {
    if (entry->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    {
      Pool& pool = Interned::pool();
      const std::lock_guard guard(pool.lock);
      const auto [first, last] = pool.entries.equal_range(entry->hash);
      for (auto it = first; it != last; ++it) {
        if (it->second == entry) {
          pool.entries.erase(it);
          break;
        }
      }
      // An empty table keeps its buckets; a fresh one has none.
      if (pool.entries.empty()) decltype(pool.entries)().swap(pool.entries);
    }
    delete entry;
  }

  Entry* entry_ = nullptr;
};

}  // namespace velmora
