#pragma once

#include <sigc++/sigc++.h>

#include <utility>

namespace velmora {

// A field whose every change is announced on its owner's will-change signal just before the new
// value is stored. Nothing is sent after the change and nothing compares old with new, so a
// subscriber reads the owner later, once the change has been made.
template <class T>
class Published {
 public:
  Published(sigc::signal<void()>& objectWillChange, T initial)
      : objectWillChange_(objectWillChange), value_(std::move(initial)) {}

  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  Published& operator=(T newValue) {
    announce(newValue);
    value_ = std::move(newValue);
    return *this;
  }

  // One change made in place: announced once, before `change` runs.
  template <class Change>
  void modify(Change&& change) {
    objectWillChange_.emit();
    change(value_);
    values_.emit(value_);
  }

  // The successive values of the field, each sent as it is about to be stored.
  sigc::signal<void(const T&)>& publisher() { return values_; }

 private:
  void announce(const T& newValue) {
    objectWillChange_.emit();
    values_.emit(newValue);
  }

  sigc::signal<void()>& objectWillChange_;
  sigc::signal<void(const T&)> values_;
  T value_;
};

}  // namespace velmora
