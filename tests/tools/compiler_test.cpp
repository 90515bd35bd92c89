/*
 * Runs the compiler's job queue, output folder and cache on small inputs, and checks the files and
 * errors that come out. Most tests pass a function that adds jobs or writes assets to the fixture,
 * which runs them and finishes the output if there were no errors. The output and cache are also
 * used directly where a refusal or a single result is the point. The last test checks the core
 * count against the process's affinity mask.
 */
#include <gmock/gmock.h>
#include <sched.h>

#include <nlohmann/json.hpp>

#include "compiler_fixture.h"

namespace Content {
namespace {

using ::testing::ElementsAre;
using CompilerTest = Testing::CompilerFixture;

TEST_F(CompilerTest, AFailedJobIsBlamedOnItsSourceAndStopsNoOther) {
  bool followerRan = false;
  const Outcome outcome = Compile([&](Compiler& compiler) {
    compiler.jobs.Add({"b.txt", 7}, [] { throw std::runtime_error("no voice"); });
    compiler.jobs.Add({"c.txt"}, [] { throw SourceError({"a.txt", 3}, "no title"); });
    // A job may add another while the queue runs, and that one must be run too before the run
    // ends.
    compiler.jobs.Add({}, [&] { compiler.jobs.Add({}, [&] { followerRan = true; }); });
  });

  // The errors come sorted by place: a.txt stands first although its job was added second.
  EXPECT_THAT(outcome.errors, ElementsAre("a.txt:3: error: no title", "b.txt:7: error: no voice"));
  EXPECT_TRUE(followerRan);
}

TEST_F(CompilerTest, TheCatalogueListsBundledAssetsWithoutTheirSideFiles) {
  Compile([](Compiler& compiler) {
    compiler.output.Write(Asset::Bundled("Icons", "Icons/dog.png"), "dog");
    compiler.output.WriteSideFile(Asset::Bundled("Icons", "Icons/dog.png"), "@2x.png", "DOG");
    // The same path may stand in two groups, and the catalogue then lists it under both.
    compiler.output.Write(Asset::Bundled("Story", "Icons/dog.png"), "dog");
    compiler.output.Write(Asset::Builtin("click.mp3"), "click");
  });

  EXPECT_EQ(nlohmann::json::parse(ReadFile(OutputPath("bundles/catalogue.json"))),
            R"({"groups": {"Icons": ["Icons/dog.png"], "Story": ["Icons/dog.png"]}})"_json);
  EXPECT_EQ(ReadFile(OutputPath("bundles/Icons/dog@2x.png")), "DOG");
}

TEST_F(CompilerTest, AGroupKeptForTestsIsNotCataloguedAndItsOwnFilesAreListed) {
  Compile([](Compiler& compiler) {
    compiler.output.KeepForTests("Fixture");
    compiler.output.Write(Asset::Bundled("Fixture", "Fixture/page.xml"), "page");
    compiler.output.Write(Asset::Bundled("Fixture", "Fixture/image.png"), "image");
    compiler.output.WriteSideFile(Asset::Bundled("Fixture", "Fixture/image.png"), "@2x.png", "x");
    // This picture is also in the group Icons, so it is catalogued there and left out of the list
    // of test files.
    compiler.output.Write(Asset::Bundled("Fixture", "Icons/dog.png"), "dog");
    compiler.output.Write(Asset::Bundled("Icons", "Icons/dog.png"), "dog");
  });

  EXPECT_EQ(nlohmann::json::parse(ReadFile(OutputPath("bundles/catalogue.json"))),
            R"({"groups": {"Icons": ["Icons/dog.png"]}})"_json);
  EXPECT_EQ(ReadFile(OutputPath("test-only.txt")),
            "bundles/Fixture/image.png\n"
            "bundles/Fixture/image@2x.png\n"
            "bundles/Fixture/page.xml\n");
}

TEST_F(CompilerTest, ARunRewritesOnlyWhatChangedAndRemovesWhatIsGone) {
  const auto write = [this](const std::map<std::string, std::string>& files) {
    return Compile([&](Compiler& compiler) {
      for (const auto& [path, bytes] : files) compiler.output.Write(Asset::Builtin(path), bytes);
    });
  };
  write({{"kept", "1"}, {"edited", "1"}, {"gone", "1"}});

  // The two changes are the rewritten "edited" and the removed "gone"; "kept" has the same bytes
  // and does not count.
  EXPECT_EQ(write({{"kept", "1"}, {"edited", "2"}}).changedFiles, 2U);
  EXPECT_EQ(ReadFile(OutputPath("builtin/edited")), "2");
  EXPECT_FALSE(exists(OutputPath("builtin/gone")));
  EXPECT_EQ(write({{"kept", "1"}, {"edited", "2"}}).changedFiles, 0U);
}

TEST_F(CompilerTest, ClashingAndEscapingAssetsAreRefused) {
  Output output(_folder / "out");
  output.Write(Asset::Builtin("a.txt"), "one");

  // "./a.txt" is the same file as "a.txt", and the bytes differ. The two paths after it carry the
  // same bytes as the first write, so only their leaving the output folder can get them refused.
  EXPECT_THROW(output.Write(Asset::Builtin("./a.txt"), "two"), std::runtime_error);
  EXPECT_THROW(output.Write(Asset::Builtin("x/../../a.txt"), "one"), std::runtime_error);
  EXPECT_THROW(output.Write(Asset::Builtin(_folder / "a.txt"), "one"), std::runtime_error);
}

TEST_F(CompilerTest, TheCacheMakesEachResultOnce) {
  int made = 0;
  const auto make = [&made] { return std::to_string(++made); };

  // Both keys join to "abc", so the parts must be kept apart in the key. Each line opens a new
  // Cache, so the last "1" can only come from what the first one stored in the folder.
  EXPECT_EQ(Cache(_folder.Path()).Get(CacheKey({"ab", "c"}), make), "1");
  EXPECT_EQ(Cache(_folder.Path()).Get(CacheKey({"a", "bc"}), make), "2");
  EXPECT_EQ(Cache(_folder.Path()).Get(CacheKey({"ab", "c"}), make), "1");
}

TEST(UsableCoreCountTest, CountsOnlyTheCoresThatTheProcessMayUse) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &allowed)) cores.push_back(core);
  }
  EXPECT_EQ(UsableCoreCount(), cores.size());

  // Narrows the mask to one core and then to two, skipping a count that the machine cannot offer.
  for (size_t count : {size_t{1}, size_t{2}}) {
    if (count > cores.size()) continue;
    cpu_set_t narrowed;
    CPU_ZERO(&narrowed);
    for (size_t i = 0; i < count; ++i) CPU_SET(cores[i], &narrowed);
    ASSERT_EQ(sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
    EXPECT_EQ(UsableCoreCount(), count);
  }
  // Puts the old mask back, or the tests that follow in this process would stay on the narrowed
  // cores.
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

}  // namespace
}  // namespace Content
