#include "widgets/ListKeys.h"

#include <gdk/gdk.h>

#include <algorithm>

namespace velmora {
namespace {

enum class Move { up, down, left, right, pageUp, pageDown, home, end };

std::optional<Move> moveOf(unsigned key) {
  switch (key) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      return Move::up;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      return Move::down;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      return Move::left;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      return Move::right;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      return Move::pageUp;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      return Move::pageDown;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
      return Move::home;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
      return Move::end;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::size_t> keyMove(unsigned key, std::size_t from, const KeyContext& context) {
  const ListGeometry& geometry = context.geometry;
  const std::optional<Move> move = moveOf(key);
  if (!move || from >= geometry.count()) return std::nullopt;
  // In one column, Left and Right stay on the item: the focus does not leave the list sideways.
  if ((*move == Move::left || *move == Move::right) && geometry.columns() < 2) return from;

  const auto here = static_cast<std::int64_t>(from);
  const auto columns = static_cast<std::int64_t>(geometry.columns());
  const auto last = static_cast<std::int64_t>(geometry.count() - 1);
  // The item as far above or below as the view is tall, in the same column.
  const auto pageAway = [&](std::int64_t direction) {
    const std::int64_t y = context.rows.top(geometry.rowOf(from)) + direction * context.page;
    const auto row = static_cast<std::int64_t>(context.rows.rowAt(std::max<std::int64_t>(y, 0)));
    return std::min(last, row * columns + here % columns);
  };
  const std::int64_t forward = context.rightToLeft ? -1 : 1;
  std::int64_t target = here;
  switch (*move) {
    case Move::up:
      target = here - columns;
      break;
    case Move::down:
      // From the row above a short last row, down goes to its last item.
      target = here / columns == last / columns ? here : std::min(here + columns, last);
      break;
    case Move::left:
      target = here - forward;
      break;
    case Move::right:
      target = here + forward;
      break;
    case Move::pageUp:
      target = pageAway(-1);
      break;
    case Move::pageDown:
      target = pageAway(1);
      break;
    case Move::home:
      target = 0;
      break;
    case Move::end:
      target = last;
      break;
  }
  if (target < 0 || target > last) return from;
  return static_cast<std::size_t>(target);
}

}  // namespace velmora
