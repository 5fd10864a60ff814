#include "widgets/Block.h"

#include <utility>
#include <vector>

#include "widgets/compat/EarlyAccessible.h"

namespace velmora {
namespace {

// The texts of `widget` or inside it, in reading order, each line of a label its own phrase.
void collectPhrases(Gtk::Widget& widget, const Gtk::Label* skipped,
                    std::vector<Glib::ustring>& phrases, std::vector<Gtk::Label*>& labels) {
  auto* label = dynamic_cast<Gtk::Label*>(&widget);
  if (!label) {
    for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
      collectPhrases(*child, skipped, phrases, labels);
    }
    return;
  }
  if (label == skipped) return;
  labels.push_back(label);
  const Glib::ustring text = label->get_text();
  if (compat::textsKeepTheirLines) {
    if (!text.empty()) phrases.push_back(text);
    return;
  }
  Glib::ustring::size_type start = 0;
  for (;;) {
    const Glib::ustring::size_type end = text.find('\n', start);
    Glib::ustring line = text.substr(start, end == Glib::ustring::npos ? end : end - start);
    if (!line.empty()) phrases.push_back(std::move(line));
    if (end == Glib::ustring::npos) return;
    start = end + 1;
  }
}

bool endsSentence(const Glib::ustring& text) {
  if (text.empty()) return false;
  const gunichar last = text[text.size() - 1];
  return last == '.' || last == '!' || last == '?';
}

}  // namespace

Block::Block(Gtk::Orientation orientation, int spacing)
    : Glib::ObjectBase("VelmoraBlock"), ItemBox(Role::group, orientation, spacing), text_(*this) {}

void Block::nameAfter(Gtk::Label& title) {
  title_ = &title;
  text_.nameAfter(title);
  describeByTexts();
}

void Block::alsoRead(std::vector<Gtk::Label*> texts) {
  alsoRead_ = std::move(texts);
  describeByTexts();
}

void Block::root_vfunc() {
  ItemBox::root_vfunc();
  meeting_.joined(*this, [this] { compat::meetScreenReaders(*this); });
}

void Block::unroot_vfunc() {
  meeting_.left();
  ItemBox::unroot_vfunc();
}

void Block::stopFollowing() {
  for (sigc::connection& connection : followed_) connection.disconnect();
  followed_.clear();
}

void Block::changeTexts(const std::function<void()>& changes) {
  stopFollowing();
  changes();
  describeByTexts();
}

void Block::describeByTexts() {
  stopFollowing();
  // A text that changes is read as it is now.
  for (Gtk::Label* label : describe()) {
    followed_.push_back(label->property_label().signal_changed().connect([this] { describe(); }));
  }
}

std::vector<Gtk::Label*> Block::describe() {
  std::vector<Gtk::Label*> labels;
  Glib::ustring description;
  bool lastWasGroup = false;
  // Each child's texts are a phrase; a child of several, such as a row, is a group of phrases
  // set apart from the rest as a sentence, so a screen reader pauses between them.
  for (Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
    std::vector<Glib::ustring> phrases;
    collectPhrases(*child, title_, phrases, labels);
    if (phrases.empty()) continue;
    // A text of several lines kept whole is a group too.
    const bool group = phrases.size() > 1 || phrases.front().find('\n') != Glib::ustring::npos;
    if (!description.empty()) {
      description += endsSentence(description) ? " " : (group || lastWasGroup) ? ". " : ", ";
    }
    for (std::size_t i = 0; i < phrases.size(); ++i) {
      description += (i == 0 ? "" : ", ") + phrases[i];
    }
    lastWasGroup = group;
  }
  for (Gtk::Label* label : alsoRead_) {
    labels.push_back(label);
    if (label->get_text().empty()) continue;
    if (!description.empty()) description += endsSentence(description) ? " " : ", ";
    description += label->get_text();
  }
  text_.show(description);
  return labels;
}

}  // namespace velmora
