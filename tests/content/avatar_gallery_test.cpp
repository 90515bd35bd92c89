// Lines up the stock figures and random ones, standing and seated, for a person to look at. The
// pictures are saved as "avatars-stock.png" and "avatars-random-N.png".

#include <gmock/gmock.h>

#include <random>

#include "resources/embedded.h"
#include "support/test_app.h"
#include "users/avatar/avatar.h"
#include "users/avatar/avatar_colors.h"

namespace Testing {
namespace {

using namespace Quendry::AvatarLayer;

constexpr double Scale = 0.7;
// Measured on the unscaled figure, so it has to be multiplied by Scale before it is compared with
// bounds on the screen.
constexpr double FaceCentre = Avatar::AvatarWidth / 2;

// Writes a colour as the figure's document holds it, so red 10, green 20 and blue 30 become
// "255,10,20,30".
std::string ColorValue(Color color) {
  return fmt::format("255,{},{},{}", color.R, color.G, color.B);
}

// Picks a key of the table, each with the same chance. The table must not be empty, because the
// upper bound would then be -1, below the lower one. The result refers into the table, so it must
// be used or copied while the table lives.
template <class Table>
const std::string& AnyOf(const Table& table, std::mt19937& random) {
  std::uniform_int_distribution<long> pick(0, std::ssize(table) - 1);
  return std::next(table.begin(), pick(random))->first;
}

// Both ends of the distribution are included, hence the size less one. An empty list would wrap
// around to a huge index.
template <class Colors>
Color AnyColor(const Colors& colors, std::mt19937& random) {
  std::uniform_int_distribution<size_t> pick(0, std::size(colors) - 1);
  return colors[pick(random)];
}

/// An optional part is left off half of the time.
template <class Table>
std::string MaybeOneOf(const Table& table, std::mt19937& random) {
  // The coin is tossed first, and a part left off draws nothing more, so figures use up different
  // amounts of random numbers.
  return std::bernoulli_distribution(0.5)(random) ? AnyOf(table, random) : "";
}

// Builds a figure's document as text and parses it. The look depends on the generator alone, as
// the number goes no further than the User attribute.
XmlDocument RandomFigure(int number, std::mt19937& random) {
  const auto key = [](const char* name, const char* type, const std::string& value) {
    return fmt::format(R"(<Key Name="{}" Type="{}" Value="{}"/>)", name, type, value);
  };
  const bool boy = std::bernoulli_distribution(0.5)(random);
  // One statement each, so that the parts are drawn in the same order by every compiler.
  std::string keys;
  keys += key("IsBoy", "bool", boy ? "True" : "False");
  keys += key("Color", "color", ColorValue(AnyColor(AvatarColors::Shirt::Colors, random)));
  keys += key("HeadID", "string", AnyOf(Head::Heads(), random));
  keys += key("SkinColor", "color", ColorValue(AnyColor(AvatarColors::Skin::Colors, random)));
  keys += key("HairID", "string", AnyOf(Head::Hair(), random));
  keys += key("HairColor", "color", ColorValue(AnyColor(AvatarColors::Hair::Colors, random)));
  keys += key("EyebrowID", "string", AnyOf(Head::Eyebrows(), random));
  keys += key("EyeID", "string", AnyOf(Head::Eyes(), random));
  keys += key("EyeColor", "color", ColorValue(AnyColor(AvatarColors::Eye::Colors, random)));
  keys += key("NoseID", "string", AnyOf(Head::Noses(), random));
  keys += key("GlassesID", "string", MaybeOneOf(Head::Glasses(), random));
  keys += key("MouthID", "string", AnyOf(Head::Mouth(), random));
  // Without IsBoy the beard is left empty and no random number is drawn for it.
  keys += key("BeardID", "string", boy ? MaybeOneOf(Head::FacialHair(), random) : "");
  keys += key("HatID", "string", MaybeOneOf(Head::Hats(), random));
  return Xml::Parse(
      fmt::format(R"(<Data User="{}"><Preferences>{}</Preferences></Data>)", number, keys));
}

class AvatarGalleryTest : public ::testing::Test {
 protected:
  /// Each figure stands in the upper row and sits below it.
  void LineUp(const std::vector<XmlDocument>& figures, const std::string& name) {
    const Ref<View> view = app.Show();
    for (size_t column = 0; column < figures.size(); ++column) {
      for (const bool seated : {false, true}) {
        // Each pose gets a copy, so nothing that the standing avatar does to its document can
        // reach the seated one.
        const XmlDocument document = Xml::Clone(figures[column]);
        // Puts the whole document into any failure message, so that a random figure that fails can
        // be built again.
        SCOPED_TRACE(Xml::ToString(*document));
        const auto figure = Make<Avatar>(*view, document, /*canBlink=*/false);
        figure->SetWheelchair(seated);
        // The tenth column starts at 40 + 9 * 125 = 1165.
        figure->Place(40 + column * 125.0, seated ? 400 : 30);
        figure->SetScale(Scale);
        ExpectFaceCentred(*figure);
      }
    }
    app.Step(2);
    app.SaveScreenshot(name);
    // The random test lines up four sheets in the same app, so the old figures must be gone before
    // the next ones are shown.
    view->Purge();
    app.Step(2);
  }

  /// Eyes, nose, mouth and what goes on them stand on the middle of the figure.
  static void ExpectFaceCentred(const Avatar& figure) {
    const double middle = figure.ActualBounds().X + FaceCentre * Scale;
    for (const Ids id : {Ids::Nose, Ids::Mouth, Ids::Eyebrows, Ids::FacialHair}) {
      const Ref<Sprite> part = figure.GetLayerSprite(id);
      // A figure may go without a part, such as a beard, and there is then nothing to measure.
      if (!part) continue;
      const Rect bounds = part->ActualBounds();
      // The tolerance shrinks with the figure: two units of the unscaled figure are 1.4 on the
      // screen.
      EXPECT_NEAR(bounds.X + bounds.Width / 2, middle, 2 * Scale)
          << "part " << static_cast<int>(id) << (figure.Wheelchair() ? ", seated" : "");
    }
  }

  TestApp app;
};

TEST_F(AvatarGalleryTest, StockFiguresStandAndSitWithTheirFacesCentred) {
  std::vector<XmlDocument> stock;
  for (int number = 1; number <= 8; ++number) {
    stock.push_back(
        Embedded::GetEmbeddedXml(fmt::format("Avatars/Xml/{}.xml", number))->Document());
  }
  LineUp(stock, "avatars-stock");
}

TEST_F(AvatarGalleryTest, RandomFiguresStandAndSitWithTheirFacesCentred) {
  // The fixed seed gives the same figures on each run with the same standard library. The
  // generator is shared by the four sheets, so each goes on where the last one stopped and shows
  // ten new draws. Adding or moving a draw in RandomFigure changes the figures that follow.
  std::mt19937 random(20);
  for (int sheet = 1; sheet <= 4; ++sheet) {
    std::vector<XmlDocument> figures;
    for (int column = 0; column < 10; ++column) figures.push_back(RandomFigure(column, random));
    LineUp(figures, fmt::format("avatars-random-{}", sheet));
  }
}

}  // namespace
}  // namespace Testing
