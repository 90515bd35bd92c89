/*
 * Checks how a resource file, a folder and a name become keys and asset paths, and what loading
 * gives for present, missing, damaged and translated assets. The tests write their content through
 * the fixture's `_content` and then make resources, mainly on `_builtIn` or `_bundles`. Built-in
 * resources hand over their asset in the call itself, while bundles answer through routines that
 * RunToEnd drives. Log lines gather until TakeLog, so the order of the calls before it is the
 * order expected in the list.
 */
#include "engine/audio/audio_clip.h"
#include "engine/image/texture.h"
#include "resource_fixture.h"
#include "resources/font_resource.h"
#include "resources/sound_resource.h"
#include "resources/sprite_resource.h"
#include "resources/xml_resource.h"
#include "support/run_routine.h"

namespace Quendry {
namespace {

using testing::ElementsAre;
using Testing::RunToEnd;

class ResourceTest : public ResourceFixture {};

TEST_F(ResourceTest, NamesBecomeKeysAndAssetPaths) {
  // The asset path starts after the last `Resources` folder and loses only the last extension, so
  // `x.ttf.bytes` becomes `x.ttf`. Without such a folder it keeps the whole path below `Assets`.
  // Backslashes turn into slashes and outer slashes go, but a double slash inside stays. The dot
  // in `a.b/c` belongs to a folder and cuts nothing. A URL stays whole and has no asset path,
  // whereas `httpIcon.png` merely begins like one.
  const struct {
    const char *File, *Folder, *Name, *FullPathname, *AssetPath;
  } cases[] = {
      {"Veskora Shared//Resources", "Help", "Guide.pdf",
       "Assets/Veskora Shared//Resources/Help/Guide.pdf", "Help/Guide"},
      {"/A\\Resources\\B\\Resources\\C/", "\\Sounds\\Fx\\", "x.ttf.bytes",
       "Assets/A/Resources/B/Resources/C/Sounds/Fx/x.ttf.bytes", "C/Sounds/Fx/x.ttf"},
      {"Shared/Stories", "X", "a.b/c", "Assets/Shared/Stories/X/a.b/c", "Shared/Stories/X/a.b/c"},
      {"Resources", "X", "https://host/a.png", "https://host/a.png", ""},
      {"Resources", "", "httpIcon.png", "Assets/Resources/httpIcon.png", "httpIcon"},
  };
  for (const auto& test : cases) {
    const auto resource = Make<Resource>(Make<ResourceFile>(test.File), test.Folder, test.Name);
    EXPECT_EQ(resource->FullPathname(), test.FullPathname);
    EXPECT_EQ(resource->AssetPath(), test.AssetPath);
  }
}

TEST_F(ResourceTest, DeviceFilesKeepTheirAbsolutePath) {
  const std::string path = _content.AddTone("answer.wav", 0.5);
  // The absolute path, the same without its leading slash, and its file URL must all reach the one
  // recording.
  for (const std::string& name : {path, path.substr(1), "file://" + path}) {
    const AudioClipPtr clip = Make<SoundResource>(name, SoundType::UserRecording)->AudioSource();
    ASSERT_TRUE(clip) << name;
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  }

  // The resource exists before its picture does. Its first failed check must not be remembered, or
  // the picture added afterwards would stay invisible.
  const auto early = Make<SpriteResource>(path + ".png");
  EXPECT_FALSE(early->IsValid());
  _content.AddPicture("answer.wav.png", 3, 2);
  EXPECT_EQ(early->BitmapSource()->Width(), 3);
}

TEST_F(ResourceTest, MissingAndDamagedAssetsGiveNoneAndTheirLogLines) {
  _content.Add("builtin/bad.xml", "<a><b></a>");
  _content.Add("builtin/bad.mp3", "not a sound");
  const auto bad = Make<XmlResource>(_builtIn, "", "bad.xml");
  EXPECT_FALSE(bad->Document());
  EXPECT_FALSE(Make<XmlResource>(_builtIn, "", "none.xml")->Document());
  EXPECT_FALSE(Make<SoundResource>(_builtIn, "", "bad.mp3", SoundType::Effect)->AudioSource());
  EXPECT_FALSE(Make<PrintFontResource>(_builtIn, "", "none.ttf")->Bytes());
  // The damaged sound adds no line of its own, while the missing font adds two.
  EXPECT_THAT(TakeLog(),
              ElementsAre("Error loading: Assets/App//Resources/bad.xml",
                          "ResourceFile.GetXml failed to load: Assets/App//Resources/none.xml",
                          "Unsupported PrintResource: none.ttf",
                          "ResourceFile.GetBytes failed to load: Assets/App//Resources/none.ttf"));

  // A failed read is not kept, so the same resource object finds the mended file. The call after
  // that must give an equal document.
  _content.Add("builtin/bad.xml", "<a/>");
  const XmlDocument mended = bad->Document();
  ASSERT_TRUE(mended);
  EXPECT_EQ(bad->Document(), mended);
}

TEST_F(ResourceTest, AMissingFontFallsBack) {
  const auto missing = Make<FontResource>(_builtIn, "", "none.ttf", "None");
  EXPECT_EQ(missing->FontSource(), FontResource::LucidaSans()->FontSource());
  EXPECT_THAT(TakeLog(), ElementsAre("Font not loaded!: Assets/App//Resources/none.ttf"));
}

TEST_F(ResourceTest, AMissingFallbackFontEndsTheSearch) {
  // Adding `x` serves to learn the folder's path. Without `Embedded` beside it the fallback font
  // cannot be found either, and the search has to stop after two log lines.
  std::filesystem::remove(_content.Add("builtin/x", "").parent_path() / "Embedded");
  EXPECT_FALSE(Make<FontResource>(_builtIn, "", "none.ttf", "None")->FontSource());
  EXPECT_EQ(TakeLog().size(), 2);
}

TEST_F(ResourceTest, TheLocalizationIsTriedFirst) {
  // Sizes tell the files apart: width 1 is the untranslated flag, 2 the one under `es`, and 3 a
  // picture that has no translation.
  _content.AddPicture("builtin/Art/flag.png", 1, 1);
  _content.AddPicture("builtin/es/Art/flag.png", 2, 2);
  _content.AddPicture("builtin/Art/tree.png", 3, 3);
  for (const std::string name : {"same", "spoken", "plain"}) {
    _content.AddTone("builtin/Say/" + name + ".wav", 1);
  }
  _content.AddTone("builtin/es/Say/same.wav", 2);
  _content.AddTone("builtin/es/Say/el nino leyo.wav", 3);
  _builtIn->SetLocalization(Make<ResourceFile>("App/Resources/es"));

  const auto width = [&](const char* name) {
    return Make<SpriteResource>(_builtIn, "Art", name)->SpritesSource().at(0)->Width();
  };
  EXPECT_EQ(width("flag.png"), 2);
  EXPECT_EQ(width("tree.png"), 3);

  // The length shows which file was chosen: 1 is the untranslated one, 2 the translated one of the
  // same name, 3 the one named after the translated text.
  const auto length = [&](const char* name, const char* translation) {
    const auto words = Make<TextResource>("The boy read");
    words->SetText(translation);
    return Make<SpeechResource>(_builtIn, "Say", name, words)->AudioSource()->Length();
  };
  // For `same` both translated files would fit, and the one with the same name wins. For `spoken`
  // the text is lowered and stripped of accents to give `el nino leyo`. For `plain` neither
  // exists, so the untranslated sound plays and a line is logged. The names ask for mp3 although
  // the files are wav.
  EXPECT_EQ(length("same.mp3", "El NIÑO leyó"), 2);
  EXPECT_EQ(length("spoken.mp3", "El NIÑO leyó"), 3);
  EXPECT_EQ(length("plain.mp3", "Qué"), 1);
  EXPECT_THAT(TakeLog(), ElementsAre("Missing translated speech... que, The boy read"));
}

TEST_F(ResourceTest, BundleRoutinesAnswerOnceAndOnALaterFrame) {
  _content.AddPicture("bundles/Stories/Cat/page.png", 4, 4);
  _content.AddTone("bundles/Stories/Cat/page.wav", 1);
  _content.Add("bundles/Stories/Cat/page.xml", "<page/>");
  _content.Add("bundles/Stories/Cat/bad.png", "\x89PNG broken");
  _content.Add("bundles/Stories/Cat/bad.wav", "RIFF broken");
  _content.Add("bundles/Stories/Cat/bad.xml", "<page>");

  for (const std::string name : {"page", "bad", "none"}) {
    std::vector<bool> answers;
    const auto note = [&](auto asset) { answers.push_back(static_cast<bool>(asset)); };
    const auto picture = Make<SpriteResource>(_bundles, "Cat", name + ".png");
    const auto speech = Make<SpeechResource>(_bundles, "Cat", name + ".wav");
    EXPECT_GT(RunToEnd(_bundles->GetSprite(picture, note)), 0);
    EXPECT_GT(RunToEnd(_bundles->GetSound(speech, note)), 0);
    EXPECT_GT(RunToEnd(_bundles->GetXml(Make<Resource>(_bundles, "Cat", name + ".xml"), note)), 0);
    // Three entries, one for each routine, also prove that no callback ran twice.
    EXPECT_EQ(answers, std::vector(3, name == "page")) << name;
    // A damaged picture still counts as valid, because the file is there.
    EXPECT_EQ(picture->IsValid(), name != "none");

    // The routine has to cope without a callback. Asking a bundle resource directly throws even
    // after its routine has run.
    RunToEnd(_bundles->GetSprite(picture, nullptr));
    EXPECT_THROW(picture->BitmapSource(), std::logic_error);
    EXPECT_THROW(speech->AudioSource(), std::logic_error);
  }
  EXPECT_THAT(TakeLog(),
              ElementsAre("Error loading: Assets/Stories/Cat/bad.xml",
                          "ResourceFile.GetXml failed to load: Assets/Stories/Cat/bad.xml",
                          "ResourceFile.GetXml failed to load: Assets/Stories/Cat/none.xml"));
}

}  // namespace
}  // namespace Quendry
