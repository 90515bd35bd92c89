/*
 * Runs the loading dialog on bundles served from test content and records how its progress bar
 * moves until the dialog is done. An empty record means that nothing had to be downloaded.
 */
#include "controls/dialogs/loading_addressable_dialog.h"

#include <gmock/gmock.h>

#include "support/test_app.h"
#include "support/test_content.h"
#include "ui/widgets/progress_bar.h"

namespace Quendry {
namespace {

using testing::ElementsAre;

class LoadingAddressableDialogTest : public testing::Test {
 protected:
  /// The values above 0 that the bar shows until a new dialog is done; none when it is never shown.
  std::vector<int> Load(LoadingAddressableDialog::Keys keys) {
    const auto dialog = Make<LoadingAddressableDialog>(_app.GetWindow(), std::move(keys));
    std::vector<int> values;
    _app.WaitFor([&] {
      const Ref<ProgressBar> bar = _app.Find<ProgressBar>();
      // Notes a value only when it differs from the last one, starting from 0, so waiting frames
      // add nothing.
      if (bar && bar->Value() != (values.empty() ? 0 : values.back()))
        values.push_back(bar->Value());
      return dialog->IsDone();
    });
    // Removes the bar too, so that the next Load cannot read an old one.
    dialog->Purge();
    return values;
  }

  // Declared before the app, so it is there when the app starts and is destroyed after it.
  Testing::TestContent _content;
  Testing::TestApp _app;
};

TEST_F(LoadingAddressableDialogTest, SharesTheBarAmongTheKeysAndDownloadsEachOnce) {
  for (const std::string name : {"a", "b", "c"}) _content.Add("bundles/" + name + ".xml", "");
  // Each of the three keys is worth a third: 33, 66, then 100.
  EXPECT_THAT(Load({{"A", "a.xml"}, {"B", "b.xml"}, {"C", "c.xml"}}), ElementsAre(33, 66, 100));
  EXPECT_THAT(Load({{"B", "b.xml"}}), ElementsAre());
}

TEST_F(LoadingAddressableDialogTest, AFailedDownloadEndsAndIsTriedAgain) {
  _app.ExpectLog("download failed! late.xml");
  EXPECT_THAT(Load({{"Late", "late.xml"}}), ElementsAre(100));
  _content.Add("bundles/late.xml", "");
  // A bar appears again, so the failure was not remembered as a finished download.
  EXPECT_THAT(Load({{"Late", "late.xml"}}), ElementsAre(100));
}

TEST_F(LoadingAddressableDialogTest, NamesWhatItLoadsClearOfTheBar) {
  _content.Add("bundles/kite.xml", "");
  const std::string title = "The Kite That Flew Over the Lighthouse";
  _app.Show<LoadingAddressableDialog>(title, "kite.xml");
  _app.AdvanceSeconds(2);
  EXPECT_LT(_app.Find("Loading " + title)->Bounds().Bottom(), _app.Find<ProgressBar>()->Y());
  _app.SaveScreenshot("loading_dialog");
}

}  // namespace
}  // namespace Quendry
