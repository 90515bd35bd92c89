#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"
#include "ui/shapes/svg_path.h"
#include "ui/values/color.h"

// The texts that describe a colour or a vector path.
void Fuzz(std::string_view bytes) {
  Testing::EmptyDataFolder();
  Quendry::Color::Parse(bytes);
  try {
    Quendry::SvgPath::Parse(bytes);
  } catch (const std::invalid_argument&) {
    return;  // A command with too few numbers.
  }
}
