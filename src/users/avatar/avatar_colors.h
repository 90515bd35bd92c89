/*
 * Holds the fixed colours for skin, eyes, hair and shirts, each struct pairing a default with a
 * palette that includes it. Default has to stand above Colors, whose initializer reads it.
 */
#pragma once

#include "ui/values/color.h"

/// The palettes that the avatar editor offers. A settings file may hold any other colour.
namespace Quendry::AvatarColors {

struct Skin {
  // This is the fourth entry in its palette, but Eye has its default last and Shirt has it first,
  // so find a default by name, not by index.
  static constexpr Color Default{194, 126, 85};
  static constexpr Color Colors[] = {{255, 204, 153}, {239, 199, 175}, {217, 172, 134},
                                     Default,         {145, 92, 48},   {102, 51, 0}};
};

struct Eye {
  static constexpr Color Default{95, 44, 0};
  static constexpr Color Colors[] = {{36, 155, 69}, {51, 102, 255}, {134, 153, 179}, Default};
};

struct Hair {
  static constexpr Color Default{51, 0, 0};
  static constexpr Color Colors[] = {{235, 235, 235}, {255, 247, 187}, {255, 222, 82},
                                     {229, 101, 14},  {165, 104, 58},  {102, 0, 0},
                                     Default,         {20, 20, 20}};
};

struct Shirt {
  static constexpr Color Default{0, 0, 255};
  static constexpr Color Colors[] = {Default,         {255, 51, 153}, {255, 0, 51},  {128, 0, 204},
                                     {153, 153, 153}, {0, 227, 58},   {0, 187, 247}, {255, 240, 31},
                                     {255, 130, 0},   {165, 42, 42}};
};

}  // namespace Quendry::AvatarColors
