/*
 * Saves runs for one user as real files, reads them back through the store, and checks tables,
 * graphs and colours on the way. A run lives in two places, a detail file named after its id and
 * an entry in the user's Results.xml, and the store tests are largely about keeping the two in
 * step. Some of them repeat an action while a later file operation fails each time, until a round
 * passes without a fault.
 */
#include <gmock/gmock.h>

#include "base/paths.h"
#include "base/strings.h"
#include "data/custom/result_graph.h"
#include "data/custom/result_table.h"
#include "data/queries/query_result.h"
#include "data/sample_run.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/result_sound.h"
#include "support/file_faults.h"
#include "support/run_tool.h"
#include "support/test_app.h"
#include "users/preferences/preference_kinds.h"
#include "users/preferences/preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class ResultsStoreTest : public ::testing::Test {
 protected:
  Ref<Results> SaveRun(const std::string& activity, const std::vector<bool>& answers = {true}) {
    // Dates are kept to the second, so a gap of two seconds gives each run its own date and a
    // definite place in the order.
    app.AdvanceSeconds(2);
    const Ref<Results> record = SampleRun(ann, activity, answers);
    EXPECT_TRUE(record->Save(true));
    return record;
  }

  std::vector<std::string> Listed(const QueryParms& parms = {}) {
    std::vector<std::string> activities;
    Results::Query("", ann, parms, [&](const auto& rows) {
      for (const Ref<QueryResult>& row : rows) activities.push_back(row->Activity());
    });
    return activities;
  }

  // Goes back to the files for a new object instead of using the one in memory. Null means that
  // the id is not listed or that its detail does not load.
  Ref<Results> Stored(const std::string& id) {
    for (const Ref<Results>& summary : XmlDataRepository::GetResults(ann)) {
      if (summary->Id() == id && summary->Load()) return summary;
    }
    return nullptr;
  }

  TestApp app;
  const Ref<UserIcon> ann = app.SignIn("Ann");
  const Files::Path folder = Paths::Data() / "Users/Ann/Results";
  const Files::Path index = folder / "Results.xml";
};

TEST_F(ResultsStoreTest, ARecordComesBackWithItsTextsScoresAndDuration) {
  const Ref<Results> record = SampleRun(ann, "Story", {true, false, true});
  // The two texts follow the three answers and so become items 3 and 4. Blanks have to survive,
  // while the control character \x01 is not allowed in XML 1.0 and is left out.
  record->AddItem("  ");
  record->AddItem(" <\"é\x01>")->SetStartsOnNewPage(true);
  record->SetComplete(false);
  record->SetTimeTaken(90'000);
  ASSERT_TRUE(record->Save(false));

  const auto xpath = [](const Files::Path& file, const char* query) {
    return RunTool({"xmllint", "--xpath", query, file}).output;
  };
  // xmllint reads the files without help from the store. The detail keeps the count, 2:3, and the
  // index the percentage, 66.67 cut down to 66.
  EXPECT_EQ(xpath(folder / (record->Id() + ".xml"), "string(/result/@score)"), "2:3\n");
  EXPECT_EQ(xpath(index, "string(/results/activity[@name='Story']/result/@score)"), "66\n");

  const Ref<Results> read = Stored(record->Id());
  EXPECT_EQ(read->GetScoreString(), "66%");
  EXPECT_EQ(read->Problems(), 3);
  EXPECT_EQ(read->TimeTaken(), 90'000);
  EXPECT_EQ(read->Category(), "Part one");
  EXPECT_EQ(read->Complete(), false);
  EXPECT_EQ(read->Items().at(3)->Text(), "  ");
  EXPECT_EQ(read->Items().at(4)->Text(), " <\"é>");
  EXPECT_TRUE(read->Items().at(4)->StartsOnNewPage());

  const Files::Path detail = folder / (record->Id() + ".xml");
  // The inserted text spoils the attributes but leaves the XML well formed, so the item loses its
  // page flag and keeps its text.
  Files::Write(detail, Replace(Files::Read(detail), "Attributes=\"", "Attributes=\"{cut"));
  const Ref<Results> damaged = Stored(record->Id());
  ASSERT_TRUE(damaged) << "attributes that cannot be read cost only themselves";
  EXPECT_EQ(damaged->Items().at(4)->Text(), " <\"é>");
  EXPECT_FALSE(damaged->Items().at(4)->StartsOnNewPage());
}

TEST_F(ResultsStoreTest, ListsNewestFirstAndSavingAgainReplacesTheEntry) {
  const Ref<Results> first = SaveRun("A");
  const Ref<Results> second = SaveRun("B");
  SaveRun("a");
  first->SetActivity("C");
  first->Save(true);
  // The run saved as "a" is listed as "A", and still is after the run that brought that name has
  // moved to "C". Saving again keeps the start time, so "C" comes last, and the folder still holds
  // three details and one index.
  EXPECT_THAT(Listed(), ElementsAre("A", "B", "C"));
  EXPECT_THAT(Listed({.Limit = 2}), ElementsAre("A", "B"));
  EXPECT_THAT(Listed({.Activity = "B"}), ElementsAre("B"));
  EXPECT_THAT(Listed({.EndDate = second->StartTime()}), ElementsAre("B", "C"));
  EXPECT_EQ(Files::ListFiles(folder).size(), 4u);
}

TEST_F(ResultsStoreTest, TheDeviceListKeepsWhatEveryFilterAsksForAndBothDateBounds) {
  const auto save = [this](const std::string& activity, const std::string& category,
                           Results::DataType type = Results::DataType::General) {
    app.AdvanceSeconds(2);
    const Ref<Results> record = SampleRun(ann, activity, {true});
    record->SetCategory(category);
    record->SetResultType(type);
    EXPECT_TRUE(record->Save(true));
  };
  save("Radio", "1");
  save("Radio", "2");
  save("Voice", "1", Results::DataType::Voice);
  // The index files activities whose names differ only in case under the first one's name.
  save("RADIO", "3");
  save("Dust", "1");

  const auto query = [&](const QueryParms& parms) {
    std::vector<Ref<QueryResult>> rows;
    Results::Query("", ann, parms, [&](const auto& found) { rows = found; });
    return rows;
  };
  const auto listed = [&](const QueryParms& parms) {
    std::vector<std::string> rows;
    for (const Ref<QueryResult>& row : query(parms))
      rows.push_back(row->Activity() + row->Category());
    return rows;
  };
  // The dates as the list shows them, which the store keeps to the second.
  const std::vector<Ref<QueryResult>> all = query({});
  // Five runs were saved, but the one of type Voice is not in the plain list. The newest comes
  // first, so all[3] is the oldest.
  ASSERT_EQ(all.size(), 4U);
  const DateTime first = all[3]->Date(), second = all[2]->Date(), third = all[1]->Date();

  // Both dates are inclusive: from second to third gives two rows, and starting one second after
  // first is enough to lose the oldest. A parameter left out filters nothing, whereas a limit of 0
  // gives no rows. "radio" finds nothing because the filter heeds case.
  const struct {
    QueryParms parms;
    std::vector<std::string> rows;
  } cases[] = {
      {{}, {"Dust1", "Radio3", "Radio2", "Radio1"}},
      {{.Activity = "Radio"}, {"Radio3", "Radio2", "Radio1"}},
      {{.Activity = "radio"}, {}},
      {{.Category = "1"}, {"Dust1", "Radio1"}},
      {{.Activity = "Radio", .Category = "2"}, {"Radio2"}},
      {{.StartDate = second, .EndDate = third}, {"Radio3", "Radio2"}},
      {{.StartDate = first + TimeSpan::FromSeconds(1)}, {"Dust1", "Radio3", "Radio2"}},
      {{.EndDate = first}, {"Radio1"}},
      {{.StartDate = third, .EndDate = second}, {}},
      {{.Activity = "Radio", .Limit = 2}, {"Radio3", "Radio2"}},
      {{.Limit = 0}, {}},
  };
  for (const auto& [parms, rows] : cases) {
    EXPECT_EQ(listed(parms), rows)
        << parms.Activity << "|" << parms.Category << "|" << parms.Limit.value_or(-1);
  }
}

TEST_F(ResultsStoreTest, WhicheverFileOperationFailsEveryFileHoldsTheOldStateOrTheNew) {
  app.AllowLog("Error ");
  UserManager& users = *app.GetWindow().GetUserManager();
  const auto volume =
      Make<LongPreference>(*app.GetWindow().ProgramPreferences(), "MusicVolume", 100);
  const Ref<Results> earlier = SaveRun("Earlier");
  const Ref<Results> running = SaveRun("Running");
  const std::string id = running->Id();
  int round = 0;
  for (const auto extent : {FileFaults::Extent::Once, FileFaults::Extent::FromThenOn}) {
    // The fault begins at operation number failing, which grows by one each round. A round that
    // ends without a strike means that the work needed no more operations, so each of them has had
    // its turn.
    for (int failing = 0, struck = true; struck; ++failing) {
      const int64_t volumeBefore = volume->SavedValue();
      volume->SetValue(volumeBefore - 1);
      const std::string newcomer = "Pupil " + std::to_string(++round);
      // Counted from the file, because memory runs ahead after a failed save: with 1 item stored
      // and one save failed, memory holds 2, and the next save that succeeds stores 3.
      const size_t before = Stored(id)->Items().size();
      running->AddResponse("More", true);
      const Ref<Results> fresh = SampleRun(ann, "New", {false});
      bool settingsSaved = true;
      bool added = true;
      bool saved = false;
      bool freshSaved = false;
      {
        // The faults end with this block, so the checks after it read the files undisturbed.
        // Preferences and users report a failure by throwing, records by returning false.
        const FileFaults faults(failing, extent);
        try {
          app.GetWindow().ProgramPreferences()->Save(false);
        } catch (const FileError&) {
          settingsSaved = false;
        }
        try {
          users.AddUser(newcomer, "");
        } catch (const FileError&) {
          added = false;
        }
        saved = running->Save(true);
        freshSaved = fresh->Save(true);
        struck = faults.Struck();
      }
      ASSERT_EQ(volume->SavedValue(), settingsSaved ? volumeBefore - 1 : volumeBefore) << failing;
      ASSERT_EQ(users.UserExists(newcomer), added) << failing;
      ASSERT_EQ(running->Id(), id);
      ASSERT_EQ(Stored(id)->Items().size(), saved ? running->Items().size() : before) << failing;
      ASSERT_TRUE(Stored(earlier->Id()));
      ASSERT_EQ(static_cast<bool>(Stored(fresh->Id())), freshSaved) << failing;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Data())) {
        if (entry.path().extension() == ".xml") ASSERT_NO_THROW(Xml::Load(entry.path())) << failing;
      }
    }
  }
}

TEST_F(ResultsStoreTest, WhicheverFileOperationFailsADeletedRunIsGoneOrWhole) {
  app.AllowLog("Error ");
  for (int failing = 0, struck = true; struck; ++failing) {
    const Ref<Results> record = SaveRun("A");
    {
      const FileFaults faults(failing, FileFaults::Extent::Once);
      XmlDataRepository::Delete(*record);
      struck = faults.Struck();
    }
    for (const Ref<Results>& listed : XmlDataRepository::GetResults(ann)) {
      ASSERT_TRUE(listed->Load()) << failing;
    }
    // A single failed operation leaves the run in place, so being struck and being stored go
    // together. The last round, without a fault, is the one that deletes its run.
    ASSERT_EQ(static_cast<bool>(Stored(record->Id())), struck) << failing;
  }
}

TEST_F(ResultsStoreTest, AnIndexThatWasCutShortIsKeptAndRebuiltEvenThroughFailures) {
  app.AllowLog("Error ");
  for (const char* activity : {"A", "B", "C"}) SaveRun(activity);
  const std::string damaged = Files::Read(index).substr(0, 200);
  for (int failing = 0, struck = true; struck; ++failing) {
    // A rebuild that succeeds replaces the index, so the damage is put back for each round. The
    // listing made under faults may come out short and is ignored; the one after it has to find
    // all three runs.
    Files::Write(index, damaged);
    {
      const FileFaults faults(failing, FileFaults::Extent::FromThenOn);
      Listed();
      struck = faults.Struck();
    }
    ASSERT_THAT(Listed(), UnorderedElementsAre("A", "B", "C")) << failing;
  }
  Files::Write(index, damaged);
  // Saving onto the damaged index has to recover the other entries first, or "D" would stand there
  // alone.
  SaveRun("D");
  EXPECT_THAT(Listed(), UnorderedElementsAre("A", "B", "C", "D"));
  EXPECT_EQ(Files::Read(folder / "Results.xml.bad"), damaged);
}

TEST_F(ResultsStoreTest, ARecordThatFailedToLoadIsNeverWrittenOverItsFile) {
  const Files::Path detail = folder / (SaveRun("A")->Id() + ".xml");
  Files::Write(detail, "<result><da");
  app.ExpectLog("Error loading xml");
  app.ExpectLog("cannot be read");
  // The summary comes from the index, without what the detail file holds. Saving it after the
  // failed load would overwrite text that might still be rescued.
  const Ref<Results> summary = XmlDataRepository::GetResults(ann).at(0);
  EXPECT_FALSE(summary->Load());
  EXPECT_FALSE(summary->Save(true));
  EXPECT_EQ(Files::Read(detail), "<result><da");
}

TEST_F(ResultsStoreTest, DeletingTakesTheRecordingsButNothingOutsideTheirFolder) {
  Files::CreateFolders(Paths::Data() / "VoiceData");
  const Ref<Results> record = SampleRun(ann, "A", {});
  // With "../outside" the path leads out of VoiceData again, to outside.wav in the data folder
  // itself. Deleting the run has to remove the first recording and refuse the second.
  for (const std::string id : {"mine", "../outside"}) {
    Files::Write(Paths::Data() / "VoiceData" / (id + ".wav"), "sound");
    record->AddSound("Said", nullptr)->SetFileIdentifier(id);
  }
  record->Save(true);
  app.ExpectLog("Invalid file id");
  XmlDataRepository::Delete(*record);
  EXPECT_THAT(Files::ListFiles(folder), ElementsAre(index));
  EXPECT_THAT(Listed(), ElementsAre());
  EXPECT_FALSE(Files::IsFile(Paths::Data() / "VoiceData/mine.wav"));
  EXPECT_TRUE(Files::IsFile(Paths::Data() / "outside.wav"));
}

TEST_F(ResultsStoreTest, AnIdInTheIndexNamesNoFileOutsideTheFolder) {
  const Files::Path outside = Paths::Data() / "keep.xml";
  const std::string kept = R"(<result activity="Not mine"/>)";
  Files::Write(outside, kept);
  const std::string id = SaveRun("A")->Id();
  // Three steps up from Users/Ann/Results lead to the data folder, so with ".xml" added this id
  // would name keep.xml. The entry is still listed, but neither loading nor deleting touches that
  // file.
  const std::string escaping = "../../../keep";
  Files::Write(index, Replace(Files::Read(index), id, escaping));
  app.AllowLog("Invalid file id");
  app.AllowLog("cannot be read");

  const std::vector<Ref<Results>> listed = XmlDataRepository::GetResults(ann);
  const auto entry = std::ranges::find(listed, escaping, &Results::Id);
  ASSERT_NE(entry, listed.end());
  EXPECT_FALSE((*entry)->Load());
  XmlDataRepository::Delete(**entry);
  EXPECT_EQ(Files::Read(outside), kept);
}

TEST_F(ResultsStoreTest, TablesAndGraphsReadBackAsTheyWereWritten) {
  const Ref<Results> record = SampleRun(ann, "A", {});
  ResultTable table(
      *record, {{"Word", 30, true, false}, {"Try", 0, false, true}, {"Mark", 0, false, false}},
      ResultTableColorInfo{.CellAltText = Color(1, 2, 3)}, ResultTableFontSize::Small);
  table.AddRow().AddColumnAsResponse("cat", 2, 3);
  ResultGraph graph(*record, ResultGraphType::Bar, "Title", "Y", "X", {"Mon", "Tue"});
  // NAN comes back as 0. The goal of 35 lies above the data, so it decides the maximum.
  graph.AddDataSet(std::vector<double>{1.5, NAN}, Color(0, 0, 255));
  graph.SetGoalLine(35, std::nullopt, "Goal");
  record->Save(true);

  const Ref<Results> read = Stored(record->Id());
  EXPECT_EQ(read->Total(), 3);
  const auto tableGroup = read->Items().at(0).As<ResultGroup>();
  ResultTableColorInfo colors;
  ResultTableFontSize fontSize{};
  ResultTable::ParseAttributes(*tableGroup, colors, fontSize);
  EXPECT_EQ(colors.CellAltText, Color(1, 2, 3));
  EXPECT_EQ(fontSize, ResultTableFontSize::Small);
  const auto columns = ResultTable::ParseColumns(*tableGroup->Items().at(0).As<ResultGroup>());
  // The two columns of width 0 share what the first leaves, (100 - 30) / 2 = 35.
  EXPECT_EQ(columns.at(2).PercentWidth, 35);
  EXPECT_TRUE(columns.at(0).Center && columns.at(1).ShrinkToFit);

  const ResultGraphData data = ResultGraph::Parse(*read->Items().at(1).As<ResultGroup>());
  EXPECT_THAT(data.DataSets.at(0).Values, ElementsAre(1.5, 0));
  EXPECT_EQ(data.MaxValue(), 35);
}

TEST(CustomResultTest, ReadsOnlyAnRgbTextOfThreeBytesAsAnOpaqueColour) {
  const Color grey(9, 9, 9);
  // Blanks may surround the numbers but not precede "rgb", which has to be in lower case. There
  // must be exactly three whole numbers from 0 to 255; otherwise the fallback is returned, even if
  // that is nullopt.
  const struct {
    std::optional<std::string> text;
    std::optional<Color> read;
  } cases[] = {
      {"rgb(255,0,0)", Color(255, 0, 0)},
      {"rgb( 1, 2 ,3 )", Color(1, 2, 3)},
      {"rgb(0,0,0)", Color(0, 0, 0)},
      {"rgb(256,0,0)", grey},
      {"rgb(-1,0,0)", grey},
      {"rgb(1.5,0,0)", grey},
      {"rgb(1,2)", grey},
      {"rgb(1,2,3,4)", grey},
      {"rgb(1,,3)", grey},
      {"RGB(1,2,3)", grey},
      {" rgb(1,2,3)", grey},
      {"rgb(1,2,3", grey},
      {"", grey},
      {std::nullopt, grey},
  };
  for (const auto& [text, read] : cases) {
    EXPECT_EQ(CustomResult::ColorFromString(text, grey), read) << text.value_or("none");
  }
  EXPECT_EQ(CustomResult::ColorFromString("rgb(1,2)", std::nullopt), std::nullopt);

  // The first of the four arguments is the alpha. The text has no place for it, so a half
  // transparent blue comes back opaque.
  const std::string halfBlue = CustomResult::ColorToString(Color(128, 0, 0, 255));
  EXPECT_EQ(halfBlue, "rgb(0,0,255)");
  EXPECT_EQ(CustomResult::ColorFromString(halfBlue, std::nullopt), Color(255, 0, 0, 255));
}

TEST(ResultTableTest, AutomaticColumnsShareWhatTheFixedOnesLeave) {
  // Widths of 0 or less count as automatic and split the rest evenly in whole numbers. The last
  // one takes the remainder, so three of them get 33, 33 and 34. Without an automatic column
  // nothing is stretched to reach 100.
  const struct {
    std::vector<int> widths;
    std::vector<int> shared;
  } cases[] = {
      {{50, 20, 0, 0, 0}, {50, 20, 10, 10, 10}},
      {{0, 40, 0, 0}, {20, 40, 20, 20}},
      {{0, 0, 0}, {33, 33, 34}},
      {{30, 0, 0}, {30, 35, 35}},
      {{0}, {100}},
      {{-5, 0}, {50, 50}},
      {{60, 60, 0}, {60, 60, -20}},
      {{30, 20}, {30, 20}},
  };
  for (const auto& [widths, shared] : cases) {
    std::vector<ResultTableColumnInfo> columns;
    for (const int width : widths) columns.emplace_back("", width, false, false);
    ResultTableColumnInfo::CalcAutoWidths(columns);
    std::vector<int> result;
    for (const ResultTableColumnInfo& column : columns) result.push_back(column.PercentWidth);
    EXPECT_EQ(result, shared) << ::testing::PrintToString(widths);
  }
}

TEST(ResultGraphTest, NumbersAnAxisThatHoldsEveryValue) {
  double cases[][3] = {{-4, 2, 1},     {7, 8, 1},       {10, 20, 5},     {60, 60, 10},
                       {100, 200, 50}, {740, 800, 100}, {INFINITY, 2, 1}};
  // DetermineNumbering raises max, here a copy, to the end of the axis and returns the step, so
  // the call has to come before the second check: 740 becomes 800 in steps of 100. A negative or
  // infinite maximum gives an axis up to 2.
  for (auto [max, end, step] : cases) {
    EXPECT_EQ(ResultGraph::DetermineNumbering(max), step);
    EXPECT_EQ(max, end);
  }
}

TEST(ResultGraphTest, HasAGoalOnlyWhenItsValueReadsAsANumber) {
  const struct {
    const char* value;
    std::optional<double> goal;
  } cases[] = {{"35", 35},
               {" -2.5 ", -2.5},
               {"", std::nullopt},
               {"lots", std::nullopt},
               {"35 words", std::nullopt},
               {"NaN", std::nullopt},
               {"Infinity", std::nullopt},
               {"1E+999", std::nullopt}};
  for (const auto& [value, goal] : cases) {
    const auto record = Make<Results>();
    const ResultGraph graph(*record, ResultGraphType::Line, "", "", "", {"Mon"});
    // Replaces the attribute that Parse reads, so the goal arrives as plain text. Blanks around a
    // number are accepted, words after it are not, and 1E+999 is beyond the range of a double.
    graph.Group()->SetAttributeValue("goalValue", value);
    EXPECT_EQ(ResultGraph::Parse(*graph.Group()).GoalValue, goal) << value;
  }
}

}  // namespace
}  // namespace Testing
