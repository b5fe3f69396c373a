/*
 * Runs the find and replace commands over the main window's tab pages. SearchPage turns the
 * options into find and replace bytes, decoding code lists when FindAsciiCodes is on. Find goes to
 * FindThroughPages, which can move on to later visible pages; Replace goes to ReplaceInPage, which
 * works only on the given page. Both start from the end of the current selection and search with
 * FindInControl, except the one-pass replace, which rebuilds the rest of the text with
 * ReplaceAllInto. Messages quote the find text as typed, converted to UTF-8.
 */
#include "search/SearchPage.h"

#include <optional>
#include <string>

#include "base/CodePage.h"
#include "base/ScopeGuard.h"
#include "platform/Prompts.h"
#include "search/AsciiCodes.h"
#include "search/ControlSearch.h"
#include "search/TextSearch.h"
#include "text/TextControl.h"
#include "text/UndoStepScope.h"

namespace vell {

namespace {

struct Patterns {
    std::string find;
    std::string replace;
};

Patterns PatternsOf(const FindOptions& options) {
    if (!options.FindAsciiCodes)
        return {options.FindEditText, options.ReplaceEditText};
    // A code list with no digits decodes to an empty pattern, which FindInControl never matches.
    return {AsciiCodesToText(options.FindEditText), AsciiCodesToText(options.ReplaceEditText)};
}

MatchCase CaseOf(const FindOptions& options) {
    return options.FindMatchCase ? MatchCase::Yes : MatchCase::No;
}

/// Moves the caret to the end of the selection so that a match is never found twice.
void CollapseToSelectionEnd(TextControl& control) {
    // A selection with start 10 and length 4 puts the start at 14.
    control.SetSelStart(control.SelStart() + control.SelLength());
}

int NextVisiblePage(const SearchPages& pages, int page, int startPage) {
    const int count = pages.PageCount();
    int next = page;
    // The walk wraps modulo count and stops at startPage even when that tab is hidden, so it
    // always ends; it returns startPage when no other page is visible.
    do
        next = (next + 1) % count;
    while (next != startPage && !pages.IsTabVisible(next));
    return next;
}

void FindThroughPages(SearchPages& pages, Prompts& prompts, const FindOptions& options,
                      const std::string& pattern, int page, int startPage) {
    // A run visits each page at most once, even when the start page's own tab is hidden.
    for (int visited = 0; visited < pages.PageCount(); ++visited) {
        TextControl& control = pages.Control(page);
        CollapseToSelectionEnd(control);
        if (const auto hit = FindInControl(control, pattern, control.SelStart(), CaseOf(options))) {
            pages.ActivatePage(page);
            control.SetSelStart(*hit);
            control.SetSelLength(pattern.size());
            control.ScrollCaretIntoView();
            return;
        }
        if (!options.FindInAllFiles)
            break;
        page = NextVisiblePage(pages, page, startPage);
        // Coming back round to startPage ends the run without searching it again, not even the
        // text before its caret.
        if (page == startPage)
            break;
        // Each following page is searched from the beginning of its text.
        pages.Control(page).SetSelStart(0);
    }
    // Reached after a miss on a single page, or after every visible page has missed.
    prompts.Inform(NotFoundMessage(options));
}

void ReplaceInPage(SearchPages& pages, Prompts& prompts, const FindOptions& options,
                   const std::string& pattern, const std::string& replacement, int page) {
    TextControl& control = pages.Control(page);
    CollapseToSelectionEnd(control);
    // A replace-all pass, or every replacement of one prompted run, is one undo step.
    UndoStepScope oneStep(control);

    const bool singleShot = !options.FindReplaceAll;
    // wholePass is one ReplaceAllInto sweep with no questions; answering All switches a prompted
    // run into it.
    bool wholePass = options.FindReplaceAll && !options.PromptOnReplace;
    bool suspended = false;
    // The guard ends the redraw suspension on every way out, exceptions included, but only once
    // BeginUpdate has been called.
    ScopeGuard resumeRedraw([&] {
        if (suspended)
            control.EndUpdate();
    });
    if (wholePass) {
        control.BeginUpdate();
        suspended = true;
    }

    int matches = 0;
    for (;;) {
        if (wholePass) {
            pages.SetBusyCursor(true);
            ScopeGuard restoreCursor([&] { pages.SetBusyCursor(false); });
            const std::size_t caret = control.SelStart();
            const std::size_t length = control.TextLength();
            std::string replaced;
            std::size_t count = 0;
            {  // the old text goes before the edit, which needs room of its own
                const std::string rest = control.TextRange(caret, length - caret);
                // Without MatchCase this pass folds only a-z, while the prompted search folds
                // through the code page.
                count = ReplaceAllInto(replaced, rest, pattern, replacement, CaseOf(options));
            }
            // Nothing to replace means nothing to write: the page keeps its Modified
            // flag and its undo history.
            if (count > 0) {
                // The whole stretch from the caret to the end is selected and replaced by the
                // rebuilt text; with the caret at 100 of 500 bytes, 400 bytes are replaced, and
                // the caret is then put back at 100.
                control.SetSelLength(length - caret);
                control.ReplaceSelection(replaced);
                control.SetSelStart(caret);
            }
            // Redraw resumes before the caret is scrolled into view, and the cursor is restored
            // last.
            resumeRedraw.Run();
            control.ScrollCaretIntoView();
            restoreCursor.Run();
            return;
        }

        const auto hit = FindInControl(control, pattern, control.SelStart(), CaseOf(options));
        if (!hit) {
            // Only a run that never found anything reports a miss; a run that ends after earlier
            // matches stays silent.
            if (matches == 0)
                prompts.Inform(NotFoundMessage(options));
            return;
        }
        ++matches;
        control.SetSelStart(*hit);
        control.SetSelLength(pattern.size());
        control.ScrollCaretIntoView();
        // The control may widen the selection to keep a CR LF whole; go on after it.
        const std::size_t matchEnd = control.GetSelection().end;

        Answer answer = Answer::Yes;
        if (options.PromptOnReplace) {
            answer = prompts.Message(MessageKind::Confirmation, ReplacePrompt(options),
                                     {Answer::Yes, Answer::No, Answer::Cancel, Answer::All});
        }
        switch (answer) {
            case Answer::Yes:
                control.ReplaceSelection(replacement);
                break;
            case Answer::No:
                control.SetSelStart(matchEnd);
                break;
            // This match is replaced, redraw is suspended, and the loop goes round to the one-pass
            // branch, which then covers the rest of the text inside the same undo step.
            case Answer::All:
                control.ReplaceSelection(replacement);
                control.BeginUpdate();
                suspended = true;
                wholePass = true;
                continue;
            case Answer::Cancel:
            // Ok is not one of the offered answers; it ends the run as Cancel does.
            case Answer::Ok:
                return;
        }
        // With FindReplaceAll off, a single Yes or No ends the run; only a prompted replace-all
        // keeps looping.
        if (singleShot)
            return;
    }
}

}  // namespace

std::string NotFoundMessage(const FindOptions& options) {
    // FindEditText is quoted as typed, so a code list shows its digits rather than the decoded
    // characters.
    return "Search string '" + CodePageToUtf8(options.FindEditText) + "' not found.";
}

std::string ReplacePrompt(const FindOptions& options) {
    return "Replace this instance of '" + CodePageToUtf8(options.FindEditText) + "'?";
}

void SearchPage(SearchPages& pages, Prompts& prompts, const FindOptions& options, SearchMode mode,
                int page, int startPage) {
    const Patterns patterns = PatternsOf(options);
    if (mode == SearchMode::Find)
        FindThroughPages(pages, prompts, options, patterns.find, page, startPage);
    else
        ReplaceInPage(pages, prompts, options, patterns.find, patterns.replace, page);
}

}  // namespace vell
