#pragma once

#include <sigc++/sigc++.h>

#include <utility>

namespace velmora {

// A value its owner changes and others follow. `changed` is sent once the new value is in
// place, so a follower reads it then. The value stays where it is as it changes: a follower may
// keep a reference to it. Unlike a published field, it keeps no snapshot of an earlier value.
template <class T>
class Observable {
 public:
  explicit Observable(T initial = {}) : value_(std::move(initial)) {}

  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& get() const { return value_; }

  void set(T value) {
    value_ = std::move(value);
    changed_.emit();
  }

  // Following the value does not change it.
  sigc::signal<void()>& changed() const { return changed_; }

 private:
  T value_;
  mutable sigc::signal<void()> changed_;
};

}  // namespace velmora
