/*
 * Records a widget's drawing as a render node, then has the renderer of the widget's native turn
 * that node into a texture. The widget must therefore sit in a realized native.
 */
#include "support/WindowRender.h"

namespace velmora::support {

GdkTexture* renderWidget(Gtk::Widget& widget, double scale) {
  GtkWidget* drawn = widget.gobj();
  const int width = gtk_widget_get_width(drawn);
  const int height = gtk_widget_get_height(drawn);
  GdkPaintable* paintable = gtk_widget_paintable_new(drawn);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  // The scale must be set before the widget is recorded, as it affects only what is added
  // afterwards.
  gtk_snapshot_scale(snapshot, static_cast<float>(scale), static_cast<float>(scale));
  gdk_paintable_snapshot(paintable, snapshot, width, height);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  GdkTexture* texture = nullptr;
  if (node) {
    GskRenderer* renderer = gtk_native_get_renderer(gtk_widget_get_native(drawn));
    // graphene's initialiser macro is a C compound literal, which C++ lacks.
    graphene_rect_t bounds;
    // The bounds are in scaled pixels: 400 by 300 at scale 2 renders 800 by 600.
    graphene_rect_init(&bounds, 0, 0, static_cast<float>(width * scale),
                       static_cast<float>(height * scale));
    texture = gsk_renderer_render_texture(renderer, node, &bounds);
    gsk_render_node_unref(node);
  }
  g_object_unref(paintable);
  return texture;
}

}  // namespace velmora::support
