/*
 * Checks that caption text becomes entries of text, start and end, and that faulty text is logged
 * without losing the captions already read.
 */
#include "resources/media/web_vtt.h"

#include "base/strings.h"
#include "resource_fixture.h"

namespace Quendry {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class WebVttTest : public ResourceFixture {
 protected:
  const std::string _captions =
      "WEBVTT\r\nKind: captions\r\nLanguage: en\r\n\r\n"
      "00:00:01.000 --> 00:00:03.500\r\nHello\r\nthere\r\n\r\n"
      "00:00:04 --> 01:02:05.25\r\nBye\r\n";
};

TEST_F(WebVttTest, ReadsTimesAndLines) {
  const auto at = TimeSpan::FromSeconds;
  // The lines of a caption are joined by a line feed. Fractions may be left out, and 01:02:05.25
  // is 3600 + 120 + 5.25 seconds.
  EXPECT_THAT(ParseWebVtt(_captions), ElementsAre(FieldsAre("Hello\nthere", at(1), at(3.5)),
                                                  FieldsAre("Bye", at(4), at(3725.25))));
}

TEST_F(WebVttTest, ABadTimingLineKeepsTheCaptionsBeforeIt) {
  // Settings after the times, a cue name, missing hours and 61 minutes are all refused.
  for (const std::string line : {"00:00:06.000 --> 00:00:07.000 align:start", "cue 3",
                                 "00:06.000 --> 00:07.000", "00:61:00 --> 00:62:00"}) {
    EXPECT_EQ(ParseWebVtt(_captions + "\r\n" + line + "\r\nText\r\n").size(), 2);
    EXPECT_THAT(TakeLog(), ElementsAre("Video.SetVttContent times error: " + line));
  }
}

TEST_F(WebVttTest, ABadHeaderGivesNoCaptions) {
  // Plain line feeds, another header word and empty text each fail.
  for (const std::string& text :
       {Replace(_captions, "\r\n", "\n"), Replace(_captions, "Kind", "Sort"), std::string()}) {
    EXPECT_THAT(ParseWebVtt(text), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre("Video.SetVttContent error: " + text));
  }
}

}  // namespace
}  // namespace Quendry
