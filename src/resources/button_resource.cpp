#include "resources/button_resource.h"

namespace Quendry {

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          HighlightChoice highlight, std::optional<Rect> highlightArea,
                          Ref<ButtonCaption> caption) {
  Init(std::move(file), folder, name, Size::Empty, Point::Zero, std::move(highlight), highlightArea,
       std::move(caption));
}

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Size defaultSize, HighlightChoice highlight,
                          std::optional<Rect> highlightArea, Ref<ButtonCaption> caption) {
  Init(std::move(file), folder, name, defaultSize, Point::Zero, std::move(highlight), highlightArea,
       std::move(caption));
}

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Point defaultPos, HighlightChoice highlight,
                          std::optional<Rect> highlightArea, Ref<ButtonCaption> caption) {
  Init(std::move(file), folder, name, Size::Empty, defaultPos, std::move(highlight), highlightArea,
       std::move(caption));
}

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Size defaultSize, Point defaultPos, HighlightChoice highlight,
                          std::optional<Rect> highlightArea, Ref<ButtonCaption> caption) {
  SpriteResource::Init(std::move(file), folder, name, defaultSize, defaultPos, std::move(highlight),
                       highlightArea);
  _caption = std::move(caption);
}

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Ref<ButtonCaption> caption) {
  Init(std::move(file), folder, name, Point::Zero, std::move(caption));
}

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Point defaultPos, Ref<ButtonCaption> caption) {
  Init(std::move(file), folder, name, defaultPos, HighlightChoice(), std::nullopt,
       std::move(caption));
}

void ButtonResource::Init(Ref<ResourceFile> file, std::string_view folder,
                          const std::vector<std::string>& names, HighlightChoice highlight,
                          std::optional<Rect> highlightArea, Ref<ButtonCaption> caption) {
  SpriteResource::Init(std::move(file), folder, names, std::move(highlight), highlightArea);
  _caption = std::move(caption);
}

void ButtonResource::Init(Point defaultPos, Ref<ButtonCaption> caption) {
  SpriteResource::Init(defaultPos);
  _caption = std::move(caption);
}

}  // namespace Quendry
