// The pixel checks run once under each of GTK's renderers (GSK_RENDERER, set by the build): this
// says which one drew them, since GTK falls back to cairo where GL fails to start.
#include <gtk/gtk.h>

#include <cstdlib>
#include <string_view>

#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

using RendererTest = WindowTest;

TEST_F(RendererTest, TheWindowIsDrawnByTheRendererTheRunNames) {
  const char* named = std::getenv("GSK_RENDERER");
  ASSERT_NE(named, nullptr) << "the test program names cairo unless the run names another";
  static constexpr std::pair<std::string_view, std::string_view> renderers[] = {
      {"cairo", "GskCairoRenderer"},
      {"gl", "GskGLRenderer"},
      // GTK 4.18's name for its one GL renderer, the same type.
      {"ngl", "GskGLRenderer"},
  };
  std::string_view expected;
  for (const auto& [name, type] : renderers) {
    if (name == named) expected = type;
  }
  ASSERT_FALSE(expected.empty()) << "no pixel run uses GSK_RENDERER=" << named;
  GskRenderer* renderer = gtk_native_get_renderer(GTK_NATIVE(window->gobj()));
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(G_OBJECT_TYPE_NAME(renderer), expected);
}

}  // namespace
}  // namespace velmora::testing
