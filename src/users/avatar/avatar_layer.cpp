/*
 * Supplies the pictures that make up a figure, together with where each one belongs. Every
 * accessor fills a local static on its first call and returns a reference to it from then on, so
 * callers share one object. Single parts go straight through CreateSprite, while slots with a
 * choice mostly go through Table, which keys them by id. The positions share one coordinate
 * system, and ids tie the tables together: a hair style and its back layer, or an eye and its
 * white, have the same key.
 */
#include "users/avatar/avatar_layer.h"

#include <fmt/format.h>

#include "resources/embedded.h"

namespace Quendry::AvatarLayer {
namespace {

// Id serves twice, as the key in the table and as the stem of the file name, so renaming one means
// renaming its picture and updating the lists that repeat it.
struct Part {
  const char* Id;
  double X;
  double Y;
};

std::string AssetName(std::string_view filename) {
  return fmt::format("{}/{}", AvatarPath, filename);
}

/// Each file is named after its part's id.
AvatarParts Table(std::initializer_list<Part> parts, std::string_view suffix = "") {
  AvatarParts table;
  for (const Part& part : parts) {
    // With the suffix _back, bhair9 loads bhair9_back.png but is still stored as bhair9, so one id
    // finds both the front and the back hair.
    table[part.Id] = CreateSprite(fmt::format("{}{}.png", part.Id, suffix), part.X, part.Y);
  }
  return table;
}

}  // namespace

Ref<SpriteResource> CreateSprite(std::string_view filename, double x, double y) {
  return Embedded::GetEmbeddedSprite(AssetName(filename), Point(x, y));
}

const Ref<SpriteResource>& BodyFront() {
  // This place becomes the origin of a body made with the picture, so changing it shifts the parts
  // relative to the torso. Legs, for instance, land at (27 - 33, 340 - 128) = (-6, 212).
  static const auto picture = CreateSprite("body.png", 33, 128);
  return picture;
}

const Ref<SpriteResource>& Legs() {
  static const auto picture = CreateSprite("legs.png", 27, 340);
  return picture;
}

const Ref<SpriteResource>& ArmRight() {
  // The arm hangs from ShoulderRight, where its offset is (6 - 10, 229 - 174) = (-4, 55). Changing
  // the shoulder's place alone changes that offset but leaves the arm where it was in the figure.
  static const auto picture = CreateSprite("arm_right", 6, 229);
  return picture;
}

const Ref<SpriteResource>& ArmLeft() {
  static const auto picture = CreateSprite("arm_left", 123, 229);
  return picture;
}

const Ref<SpriteResource>& ShoulderRight() {
  static const auto picture = CreateSprite("shoulder_right", 10, 174);
  return picture;
}

const Ref<SpriteResource>& ShoulderLeft() {
  static const auto picture = CreateSprite("shoulder_left", 119, 174);
  return picture;
}

const Ref<SpriteResource>& Shoes() {
  static const auto picture = CreateSprite("shoes.png", 24, 420);
  return picture;
}

const Ref<SpriteResource>& Jeans() {
  static const auto picture = CreateSprite("jeans.png", 39, 273);
  return picture;
}

const Ref<SpriteResource>& JeansSit() {
  // This lies 37 lower than the standing jeans, at y 182 on the default body instead of 145.
  // SetSit lifts only the shoes and legs, so the seated height has to be right here.
  static const auto picture = CreateSprite("jeans_sit.png", 39, 310);
  return picture;
}

const Ref<SpriteResource>& BoyShirt() {
  static const auto picture = CreateSprite("bshirt.png", 9, 152);
  return picture;
}

const Ref<SpriteResource>& WheelChair() {
  // A negative x is allowed: the picture starts 29 left of the figure's zero, which is 62 left of
  // the default torso.
  static const auto picture = CreateSprite("wheelchair.png", -29, 225);
  return picture;
}

const Ref<SpriteResource>& BoyShirtSleeve() {
  static const auto picture = CreateSprite("bshirt_sleeve.png", 9, 154);
  return picture;
}

const Ref<SpriteResource>& BoyShirtPoint() {
  // The shirt is the holder, so this sits at (20 - 9, 138 - 152) = (11, -14), starting higher than
  // the shirt itself.
  static const auto picture = CreateSprite("bshirt_point.png", 20, 138);
  return picture;
}

const Ref<SpriteResource>& ArmPoint() {
  static const auto picture = CreateSprite("arm_point", 7, -10);
  return picture;
}

const Ref<SpriteResource>& ArmRightClap() {
  // With their pivots added, the clapping arms turn about (-14, 117) and (110, 117) on the default
  // body: 12 - 33 + 7 and 83 - 33 + 60 across, 165 - 128 + 80 down. The shared height lets the
  // opposite angles in OnClap mirror each other.
  static const auto picture = CreateSprite("armRight_clap", 12, 165);
  return picture;
}

const Ref<SpriteResource>& ArmLeftClap() {
  static const auto picture = CreateSprite("armLeft_clap", 83, 165);
  return picture;
}

const Ref<ButtonResource>& BodyIcon() {
  static const auto button = Embedded::GetEmbeddedButton(AssetName("iconWalk.button.xml"));
  return button;
}

namespace Head {

const Ref<SpriteResource>& Talk() {
  static const auto picture = CreateSprite("talk.png", 62, 119);
  return picture;
}

const Ref<SpriteResource>& Ears() {
  static const auto picture = CreateSprite("ears.png", 22, 84);
  return picture;
}

const AvatarParts& Heads() {
  static const auto parts = Table({{"head_narrow", 35, 24},
                                   {"head_oval", 35, 25},
                                   {"head_apple", 35, 22},
                                   {"head_pear", 35, 22}});
  return parts;
}

const AvatarParts& Mouth() {
  // MouthRed picks some of these by id, mouth1 among them, so the default mouth is one that keeps
  // its own colours.
  static const auto parts = Table({{"mouth1", 65, 123},
                                   {"mouth2", 67, 124},
                                   {"mouth3", 68, 124},
                                   {"mouth4", 70, 125},
                                   {"mouth5", 68, 124},
                                   {"mouth6", 72, 125},
                                   {"mouth7", 73, 122},
                                   {"mouth8", 67, 122},
                                   {"mouth9", 62, 119},
                                   {"mouth10", 70, 121},
                                   {"mouth11", 65, 121},
                                   {"mouth12", 67, 124},
                                   {"mouth13", 69, 122},
                                   {"mouth14", 64, 122}});
  return parts;
}

const AvatarParts& Noses() {
  static const auto parts = Table({{"nose1", 71, 112},
                                   {"nose2", 69, 92},
                                   {"nose3", 69, 104},
                                   {"nose4", 74, 94},
                                   {"nose5", 72, 105},
                                   {"nose6", 71, 92},
                                   {"nose7", 72, 91},
                                   {"nose8", 73, 106},
                                   {"nose9", 70, 109},
                                   {"nose10", 71, 110},
                                   {"nose11", 69, 91},
                                   {"nose12", 72, 93}});
  return parts;
}

const AvatarParts& Eyes() {
  // EyesWhite copies its places from here, so moving an eye moves its white as well.
  static const auto parts = Table({{"eyes1", 44, 84},
                                   {"eyes2", 46, 87},
                                   {"eyes3", 48, 85},
                                   {"eyes4", 48, 84},
                                   {"eyes5", 44, 83},
                                   {"eyes6", 48, 84},
                                   {"eyes7", 48, 82},
                                   {"eyes8", 55, 87},
                                   {"eyes9", 56, 88},
                                   {"eyes10", 50, 90},
                                   {"eyes11", 50, 85},
                                   {"eyes12", 49, 84}});
  return parts;
}

const AvatarParts& Eyebrows() {
  static const auto parts = Table({{"eyebrow1", 43, 73},
                                   {"eyebrow2", 44, 76},
                                   {"eyebrow3", 45, 74},
                                   {"eyebrow4", 42, 71},
                                   {"eyebrow5", 44, 68},
                                   {"eyebrow6", 48, 73},
                                   {"eyebrow7", 46, 68},
                                   {"eyebrow8", 45, 74},
                                   {"eyebrow9", 51, 72},
                                   {"eyebrow10", 43, 70},
                                   {"eyebrow11", 47, 75},
                                   {"eyebrow12", 47, 74}});
  return parts;
}

const AvatarParts& Glasses() {
  static const auto parts = Table({{"glasses1", 39, 87},
                                   {"glasses2", 37, 82},
                                   {"glasses3", 40, 84},
                                   {"glasses4", 33, 79},
                                   {"glasses5", 38, 75},
                                   {"glasses6", 39, 76}});
  return parts;
}

const AvatarParts& Hair() {
  // HairBack has entries for eight of these twenty styles. The default, bhair5, isn't among them,
  // so a lookup there has to allow for no result.
  static const auto parts =
      Table({{"bhair1", 19, 5},  {"bhair2", 23, 11},  {"bhair3", 11, 6},  {"bhair4", 17, 8},
             {"bhair5", 33, 20}, {"bhair6", 34, 21},  {"bhair7", 31, 5},  {"bhair8", 12, 6},
             {"bhair9", 33, 18}, {"bhair10", 26, 10}, {"ghair1", 23, 18}, {"ghair2", 14, 18},
             {"ghair3", 26, 19}, {"ghair4", 32, 0},   {"ghair5", 33, 17}, {"ghair6", 14, 16},
             {"ghair7", 2, 13},  {"ghair8", 20, 5},   {"ghair9", 32, 16}, {"ghair10", 20, 14}});
  return parts;
}

const AvatarParts& HairBack() {
  // Unlike the eye whites, back layers have places of their own: ghair5 starts at (33, 17) in
  // front and at (-30, 8) behind.
  static const auto parts = Table({{"bhair9", 39, 25},
                                   {"ghair1", 10, 88},
                                   {"ghair2", 20, 25},
                                   {"ghair3", 28, 25},
                                   {"ghair5", -30, 8},
                                   {"ghair6", 29, 25},
                                   {"ghair8", 4, 103},
                                   {"ghair9", 3, 104}},
                                  "_back");
  return parts;
}

const AvatarParts& FacialHair() {
  static const auto parts = Table({{"stubble", 46, 125},
                                   {"mustache_beard", 38, 113},
                                   {"mustache", 61, 117},
                                   {"goatee", 39, 113}});
  return parts;
}

const AvatarParts& Hats() {
  static const auto parts = Table({{"hat1", 16, -14},
                                   {"hat2", 19, -3},
                                   {"hat3", 20, -8},
                                   {"hat4", 5, -14},
                                   {"hat5", -15, -36},
                                   {"hat6", 8, -8},
                                   {"hat7", 27, -6},
                                   {"hat8", 6, -17},
                                   {"hat9", 16, -14},
                                   {"hat10", -7, -33},
                                   {"hat11", -40, -44},
                                   {"hat12", 10, -5},
                                   {"hat13", 20, -10},
                                   {"hat14", 14, -1},
                                   {"hat15", 27, -1},
                                   {"hat16", 25, -8},
                                   {"hat17", 85, -12},
                                   {"hat18", 1, 12},
                                   {"hat19", 8, 10}});
  return parts;
}

const AvatarParts& EyesWhite() {
  static const auto parts = [] {
    AvatarParts whites;
    // Each literal becomes a std::string so that the suffix can be added with +. The list leaves
    // out eyes8, eyes9 and eyes10, so a caller has to expect no white for them.
    for (const std::string id :
         {"eyes1", "eyes2", "eyes3", "eyes4", "eyes5", "eyes6", "eyes7", "eyes11", "eyes12"}) {
      // An id listed here has to exist in Eyes(), which this call also builds if nothing has used
      // it yet. For eyes1 the white goes to (44, 84).
      const Point place = Eyes().at(id)->DefaultPos();
      whites[id] = CreateSprite(id + "_whites.png", place.X, place.Y);
    }
    return whites;
  }();
  return parts;
}

const std::vector<std::string>& MouthRed() {
  static const std::vector<std::string> ids = {"mouth1", "mouth3", "mouth7",
                                               "mouth8", "mouth9", "mouth14"};
  return ids;
}

const OrderedMap<std::string, double>& EyesPupilY() {
  // The values count from the top of each picture, not of the figure: eyes1 at y 84 with 9 closes
  // toward 93. While eyes10 is present with 0, eyes11 and eyes12 have no entry at all, so a lookup
  // may find nothing.
  static const OrderedMap<std::string, double> heights = {
      {"eyes1", 9}, {"eyes2", 5},  {"eyes3", 9}, {"eyes4", 7}, {"eyes5", 9},
      {"eyes6", 6}, {"eyes7", 10}, {"eyes8", 9}, {"eyes9", 7}, {"eyes10", 0}};
  return heights;
}

}  // namespace Head
}  // namespace Quendry::AvatarLayer
