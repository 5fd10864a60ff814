#pragma once

#include <sigc++/sigc++.h>

#include <memory>
#include <utility>

namespace velmora {

// A field whose every change is announced on its owner's will-change signal just before the new
// value is stored. Nothing is sent after the change and nothing compares old with new, so a
// subscriber reads the owner later, once the change has been made. The value is held as a shared
// snapshot: a reader that keeps one sees it unchanged, and an assignment moves the new value in
// without copying it.
template <class T>
class Published {
 public:
  Published(sigc::signal<void()>& objectWillChange, T initial)
      : objectWillChange_(objectWillChange), value_(std::make_shared<T>(std::move(initial))) {}

  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

  const T& get() const { return *value_; }
  operator const T&() const { return *value_; }
  // The current value, kept as it is for as long as the caller holds it.
  std::shared_ptr<const T> shared() const { return value_; }

  Published& operator=(T newValue) {
    announce(newValue);
    value_ = std::make_shared<T>(std::move(newValue));
    return *this;
  }

  // One change made in place: announced once, before `change` runs.
  template <class Change>
  void modify(Change&& change) {
    objectWillChange_.emit();
    // Someone still holds the current snapshot: change a copy, and leave theirs as it was.
    if (value_.use_count() > 1) value_ = std::make_shared<T>(*value_);
    change(*value_);
    values_.emit(*value_);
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
  std::shared_ptr<T> value_;
};

}  // namespace velmora
