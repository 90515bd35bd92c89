/*
 * Ties Cairo objects to std::unique_ptr, with one stateless deleter whose overloads pick the
 * destroy call by pointer type.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace Engine {

// Each call drops one reference, so a handle must own the reference it is given.
struct CairoDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
  void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
};

using ContextHandle = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfaceHandle = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
using RegionHandle = std::unique_ptr<cairo_region_t, CairoDeleter>;

}  // namespace Engine
