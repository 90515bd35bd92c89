#pragma once

#include "guide/page.h"
#include "guide/screen.h"

namespace Guide {

/// Draws a page with `density` pixels to the layout unit. Throws `Content::SourceError` when it
/// points at something that is not on the screen, and when its text does not fit.
std::shared_ptr<Engine::Texture> PaintPage(const Page& page, int number, const Screen& screen,
                                           int density);

}  // namespace Guide
