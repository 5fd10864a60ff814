// Runs on a display at twice the pixel density (GDK_SCALE=2), as on a HiDPI screen.
#include <gtkmm/image.h>

#include <string_view>

#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using HiDpiTest = WindowTest;

// The textures a widget draws, found in its render nodes. A symbol drawn sharp at scale 2 is a
// texture of twice its size in points.
void collectTextures(GskRenderNode* node, std::vector<GdkTexture*>& textures) {
  // Descends through the wrapping nodes listed here until it meets textures. The pointers
  // collected are borrowed from the nodes, so they are valid only while the root node is held.
  switch (gsk_render_node_get_node_type(node)) {
    case GSK_TEXTURE_NODE:
      textures.push_back(gsk_texture_node_get_texture(node));
      break;
    case GSK_CONTAINER_NODE:
      for (guint i = 0; i < gsk_container_node_get_n_children(node); ++i) {
        collectTextures(gsk_container_node_get_child(node, i), textures);
      }
      break;
    case GSK_TRANSFORM_NODE:
      collectTextures(gsk_transform_node_get_child(node), textures);
      break;
    case GSK_COLOR_MATRIX_NODE:
      collectTextures(gsk_color_matrix_node_get_child(node), textures);
      break;
    case GSK_OPACITY_NODE:
      collectTextures(gsk_opacity_node_get_child(node), textures);
      break;
    case GSK_CLIP_NODE:
      collectTextures(gsk_clip_node_get_child(node), textures);
      break;
    case GSK_DEBUG_NODE:
      collectTextures(gsk_debug_node_get_child(node), textures);
      break;
    // Another kind of node is skipped with whatever lies below it. A symbol drawn under such a
    // node would yield no texture and fail the size comparison, so its type has to be added here.
    default:
      break;
  }
}

struct Drawn {
  std::vector<std::pair<int, int>> textureSizes;
  graphene_rect_t bounds{};
};

Drawn drawn(Gtk::Widget& widget) {
  GdkPaintable* paintable = gtk_widget_paintable_new(widget.gobj());
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gdk_paintable_snapshot(paintable, snapshot, widget.get_width(), widget.get_height());
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  Drawn result;
  auto& sizes = result.textureSizes;
  if (node) {
    gsk_render_node_get_bounds(node, &result.bounds);
    std::vector<GdkTexture*> textures;
    collectTextures(node, textures);
    for (GdkTexture* texture : textures) {
      sizes.emplace_back(gdk_texture_get_width(texture), gdk_texture_get_height(texture));
    }
    gsk_render_node_unref(node);
  }
  g_object_unref(paintable);
  return result;
}

TEST_F(HiDpiTest, EveryMetricDoublesInDevicePixels) {
  ASSERT_EQ(window->get_scale_factor(), 2) << "run with GDK_SCALE=2";
  EXPECT_EQ(deviceSize(*window),
            (std::pair{2 * theme::window.minimumWidth, 2 * theme::window.minimumHeight}));
  // Layout stays in points: the same values as at scale 1, each now two device pixels.
  EXPECT_EQ(root().sidebar().get_width(), theme::sidebar.width);
  EXPECT_EQ(root().topBar().get_height(), theme::topBar.height);
  const auto field = boundsInWindow(*root().topBar().searchField().get_parent());
  EXPECT_EQ(field.size.width, theme::topBar.searchWidth);
  EXPECT_EQ(field.size.height, theme::topBar.searchHeight);
}

TEST_F(HiDpiTest, SymbolsAreDrawnFromImagesAtTheDeviceResolution) {
  std::vector<Gtk::Image*> symbols;
  for (Section section : Section::allCases()) {
    auto images = descendants<Gtk::Image>(root().sidebar().row(section));
    symbols.insert(symbols.end(), images.begin(), images.end());
  }
  open(Section::revenue);
  auto emptyState = descendants<Gtk::Image>(*root().screen());
  symbols.insert(symbols.end(), emptyState.begin(), emptyState.end());
  ASSERT_EQ(symbols.size(), 8u);

  // Where the build ships the SVGs themselves (GTK 4.23 on), GTK draws them as shapes, sharp at
  // any density: no picture at all, and the symbol drawn at its size.
  const bool shapes = std::string_view(VELMORA_SYMBOL_FILE_ENDING).ends_with(".svg");
  for (Gtk::Image* symbol : symbols) {
    SCOPED_TRACE(symbol->get_icon_name().raw());
    const int size = symbol->get_pixel_size();
    const Drawn seen = drawn(*symbol);
    if (shapes) {
      EXPECT_TRUE(seen.textureSizes.empty());
      EXPECT_GT(seen.bounds.size.width, size / 2);
      EXPECT_LE(seen.bounds.size.width, size);
    } else {
      EXPECT_EQ(seen.textureSizes, (std::vector<std::pair<int, int>>{{2 * size, 2 * size}}));
    }
  }
}

}  // namespace
}  // namespace velmora::testing
