#pragma once

#include <sigc++/sigc++.h>

#include <utility>

namespace velmora {

// A value its owner changes and others follow. `changed` sends the new value once it is in
// place; a follower keeps what it needs of it. Unlike a published field, it announces nothing
// before the change and keeps no snapshot of an earlier value.
template <class T>
class Observable {
 public:
  explicit Observable(T initial = {}) : value_(std::move(initial)) {}

  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& get() const { return value_; }

  void set(T value) {
    value_ = std::move(value);
    changed_.emit(value_);
  }

  // Following the value does not change it.
  sigc::signal<void(const T&)>& changed() const { return changed_; }

 private:
  T value_;
  mutable sigc::signal<void(const T&)> changed_;
};

}  // namespace velmora
