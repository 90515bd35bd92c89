/*
 * Names the choices for aligning a text's lines and wrapping them.
 */
#pragma once

namespace Quendry {

enum class TextJustify { Left, Right, Center };

enum class TextWrapping { Wrap, NoWrap };

}  // namespace Quendry
