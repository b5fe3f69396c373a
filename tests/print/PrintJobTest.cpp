/*
 * Tests how TPagePrinter's Print runs a job against a fake device, a fake locale and a fake
 * progress host. LayOut records a given number of empty pages, and Print then replays them into
 * the fake device. The device logs each call in device.job and each page drawn in device.drawn.
 * FakeProgress stands in for the progress dialog and stores what the dialog shows. Its
 * ProcessMessages counts pumps and can fire the job's cancel callback at a chosen pump. Each test
 * compares the device calls, the page numbers drawn and the dialog's labels, steps and log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintFakes.h"

namespace vell {
namespace {

using test::FakePrinterDevice;
using test::FakePrintLocale;

/// Records what the job shows in its dialog, one line per update.
struct FakeProgress final : PrintProgressHost {
    // Every override writes into the owning FakeProgress, so tests read what the job showed from
    // the host and not from the dialog object, which the job holds through the returned
    // unique_ptr.
    struct Dialog final : PrintProgressDialog {
        FakeProgress& host;
        explicit Dialog(FakeProgress& h) : host(h) {}
        void HideCancel() override { host.log.push_back("hide cancel"); }
        void ShowWithCaption(const std::string& c) override { host.caption = c; }
        void SetStatus(const std::string& t) override { host.status = t; }
        // Labels pile up one per page sent, so a test can check the first and the last label.
        void SetPageNumber(const std::string& t) override { host.labels.push_back(t); }
        void SetProgressMax(int m) override { host.maximum = m; }
        void StepIt() override { ++host.steps; }
        void RepaintNow() override {}
        void CloseDialog() override { host.log.push_back("close"); }
    };
    std::vector<std::string> log;
    std::vector<std::string> labels;
    std::string caption;
    std::string status;
    int maximum = 0;
    int steps = 0;
    int pumps = 0;
    std::function<void()> onCancel;
    /// Runs at the given pump, as a click on Cancel delivered between pages.
    int cancelAtPump = 0;

    // Stores the job's cancel callback for ProcessMessages to call later. The dialog it returns
    // refers back to this host, so the host must outlive it.
    std::unique_ptr<PrintProgressDialog> CreateProgressDialog(
        std::function<void()> cancel) override {
        log.push_back("create");
        onCancel = std::move(cancel);
        return std::make_unique<Dialog>(*this);
    }
    // The count is raised before the compare, so pumps start at 1 and the default cancelAtPump of
    // 0 never fires. With cancelAtPump = 3, the third pump calls the stored callback.
    void ProcessMessages() override {
        if (++pumps == cancelAtPump) {
            onCancel();
        }
    }
};

struct PrintJobTest : ::testing::Test {
    FakePrinterDevice device;
    FakePrintLocale locale;
    FakeProgress progress;
    // Members are initialised in declaration order, so device and locale already exist when prn is
    // built from them.
    TPagePrinter prn{device, locale};

    // BeginDoc opens page 1 and each NewPage adds one more, so pages - 1 calls give the requested
    // count. A failed ASSERT_EQ returns only from this helper.
    void LayOut(int pages) {
        prn.SetProgressHost(&progress);
        prn.SetTitle("notes.txt");
        prn.BeginDoc();
        for (int p = 1; p < pages; ++p) {
            prn.NewPage();
        }
        prn.EndDoc();
        ASSERT_EQ(prn.GetPageCount(), pages);
    }
    /// The pages drawn, by number.
    std::vector<int> Drawn() const {
        // Maps each drawn metafile back to its page number by address, so identical blank pages
        // still stay distinct. A pointer that matches no page adds nothing.
        std::vector<int> numbers;
        for (const TMetafile* page : device.drawn) {
            for (int p = 1; p <= prn.GetPageCount(); ++p) {
                if (&prn.GetPages(p) == page) {
                    numbers.push_back(p);
                }
            }
        }
        return numbers;
    }
};

// Two copies of three pages are sent. Collated order is 1,2,3,1,2,3 and uncollated order is
// 1,1,2,2,3,3. Both orders give the same 13-call job, with a NewPage between each pair of the six
// pages. The progress maximum is pages times copies, 3 x 2 = 6.
TEST_F(PrintJobTest, CopiesAreSentCollatedOrPagewiseWithABreakBetweenPages) {
    LayOut(3);
    device.copies = 5;
    prn.SetCopies(2);
    EXPECT_TRUE(prn.Print());
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    const std::vector<std::string> job = {"BeginDoc", "Draw",    "NewPage", "Draw",    "NewPage",
                                          "Draw",     "NewPage", "Draw",    "NewPage", "Draw",
                                          "NewPage",  "Draw",    "EndDoc"};
    EXPECT_EQ(device.job, job);
    EXPECT_EQ(device.copies, 5) << "the device's own copy count is given back";
    EXPECT_EQ(progress.labels.front(), "Page 1 of 3 x 2 Copies");
    EXPECT_EQ(progress.maximum, 6);
    EXPECT_EQ(progress.steps, 6);
    EXPECT_EQ(progress.caption, "notes.txt");
    EXPECT_EQ(progress.status, "Sending Pages To Printer");
    EXPECT_EQ(progress.log, (std::vector<std::string>{"create", "close"}));

    // Clears only the fake device's logs. prn keeps its pages and its copy count for the second,
    // uncollated run.
    device.job.clear();
    device.drawn.clear();
    prn.SetCollate(false);
    EXPECT_TRUE(prn.Print());
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(device.job, job);
}

// The range 2..5 is cut to the 3 recorded pages, so 2 pages are sent and the maximum is 2. When
// the range starts past page 1, the labels carry no "of N".
TEST_F(PrintJobTest, TheRangeIsClampedToThePagesAndLabelledWithoutACountPastPageOne) {
    LayOut(3);
    prn.SetPrintFromPage(2);
    prn.SetPrintToPage(5);
    prn.SetProgressMessage("Busy");
    EXPECT_TRUE(prn.Print());
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 3}));
    EXPECT_EQ(progress.labels, (std::vector<std::string>{"Page 2", "Page 3"}));
    EXPECT_EQ(progress.status, "Busy");
    EXPECT_EQ(progress.maximum, 2);
}

TEST_F(PrintJobTest, AnUnboundedRangeLabelsEveryPageWithTheCount) {
    LayOut(10);
    EXPECT_TRUE(prn.Print());
    ASSERT_EQ(progress.labels.size(), 10u);
    EXPECT_EQ(progress.labels.front(), "Page 1 of 10");
    EXPECT_EQ(progress.labels.back(), "Page 10 of 10");
    EXPECT_EQ(progress.maximum, 10);
}

// Cancelling at the third pump, once pages 1 and 2 are drawn, stops the job either way. The
// device's last call shows which path ran. The device copy count reads back as 1 instead of the 3
// set before the run.
TEST_F(PrintJobTest, CancelAtPageTwoEndsOrAbortsTheJobBeforePageThree) {
    for (bool abortOnCancel : {false, true}) {
        SCOPED_TRACE(abortOnCancel ? "abort" : "end");
        device.job.clear();
        device.drawn.clear();
        device.copies = 3;
        // A fresh host drops the callback and counts left over from the previous run. LayOut then
        // points prn at it again.
        progress = FakeProgress{};
        progress.cancelAtPump = 3;  // the pump before page 3: clicked while page 2 shows
        LayOut(3);
        prn.SetAbortOnCancel(abortOnCancel);
        EXPECT_FALSE(prn.Print());
        EXPECT_EQ(Drawn(), (std::vector<int>{1, 2}));
        EXPECT_EQ(device.job.back(), abortOnCancel ? "Abort" : "EndDoc");
        EXPECT_FALSE(device.inJob);
        EXPECT_EQ(device.copies, 1) << "the clean-up ran while the job was open";
        EXPECT_EQ(progress.log, (std::vector<std::string>{"create", "close"}));
    }
    // The flag is cleared by the next job.
    progress.cancelAtPump = 0;
    EXPECT_TRUE(prn.Print());
}

// With Cancel off, the dialog is still created but its button is hidden and nothing is pumped.
// With progress off, no dialog is created at all.
TEST_F(PrintJobTest, WithoutCancelTheButtonIsHiddenAndNoEventsAreLetThrough) {
    LayOut(2);
    prn.SetShowCancel(false);
    EXPECT_TRUE(prn.Print());
    EXPECT_EQ(progress.pumps, 0);
    EXPECT_EQ(progress.log, (std::vector<std::string>{"create", "hide cancel", "close"}));

    progress = FakeProgress{};
    prn.SetShowCancel(true);
    prn.SetShowProgress(false);
    EXPECT_TRUE(prn.Print());
    EXPECT_EQ(progress.pumps, 0);
    EXPECT_TRUE(progress.log.empty());
}

// An empty printer makes Print return true without touching the device. A document still open from
// BeginDoc is ended by Print itself before its one page is sent.
TEST_F(PrintJobTest, NothingRecordedStartsNoJobAndAnOpenDocumentIsEndedFirst) {
    prn.Clear();
    EXPECT_TRUE(prn.Print());
    EXPECT_TRUE(device.job.empty());

    prn.BeginDoc();
    prn.WriteLine("open");
    EXPECT_TRUE(prn.Print());
    EXPECT_FALSE(prn.GetPrinting());
    EXPECT_EQ(device.job, (std::vector<std::string>{"BeginDoc", "Draw", "EndDoc"}));
}

// NewPage on the device throws, yet the dialog is closed before EPrinter reaches the caller. A
// device marked absent also makes Print throw EPrinter.
TEST_F(PrintJobTest, APrinterFailurePassesOnAfterTheDialogIsRemoved) {
    LayOut(2);
    device.failNewPage = true;
    EXPECT_THROW(prn.Print(), EPrinter);
    EXPECT_EQ(progress.log, (std::vector<std::string>{"create", "close"}));
    device.present = false;
    EXPECT_THROW(prn.Print(), EPrinter);
}

// Setting one bound past the other moves the other bound to match. To 2 and then From 4 gives To
// 4. To 0 after that gives From 0.
TEST(PrintRange, SettingOneBoundPullsTheOtherAlong) {
    FakePrinterDevice device;
    FakePrintLocale locale;
    TPagePrinter prn(device, locale);
    prn.SetPrintToPage(2);
    prn.SetPrintFromPage(4);
    EXPECT_EQ(prn.GetPrintToPage(), 4u);
    prn.SetPrintToPage(0);
    EXPECT_EQ(prn.GetPrintFromPage(), 0u);
}

}  // namespace
}  // namespace vell
