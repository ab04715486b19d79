/*
 * Each constructor here does nothing but hand ChoiceDialog a description: a window template, the
 * names of the buttons, the names of the texts, and rules that tie a button to a trigger and a
 * result. A rule names its button by its index in the button list of the same call, so that list
 * and the rules have to be changed together.
 */
#include "game/dialogs/simple_dialogs.h"

#include "game/core/data_names.h"

namespace {

namespace names = data_names;
using Trigger = ChoiceDialog::Trigger;
// These values index the name arrays as well as the button lists below, so yes has to stay first
// in both.
enum { kYes, kNo };
// The wallpapers screen's questions share the exit dialog's buttons.
constexpr const char* kQuestionYes = names::kExitButtons[kYes];
constexpr const char* kQuestionNo = names::kExitButtons[kNo];

}  // namespace

QLoseLifeWindow::QLoseLifeWindow()
    : ChoiceDialog(names::kWindowMedium,
                   {names::kLoseLifeButtons[kYes], names::kLoseLifeButtons[kNo]},
                   {names::kLoseLifeTexts[0], names::kLoseLifeTexts[1]},
                   {{kYes, Trigger::Press, TRV_WIN_RESULT_FIRST},
                    {kNo, Trigger::Click, TRV_WIN_RESULT_SECOND}}) {}

QEndlessCloedWindow::QEndlessCloedWindow()
    : ChoiceDialog(names::kWindowSmall, {names::kEndlessClosedButton}, {names::kEndlessClosedText},
                   {{0, Trigger::Press, TRV_WIN_RESULT_NONE}}) {}

// The rule for no stands before the rule for yes, although the buttons are listed yes first.
QMosaicWindow::QMosaicWindow()
    : ChoiceDialog(names::kWindowTiny, {kQuestionYes, kQuestionNo}, {names::kMosaicText},
                   {{kNo, Trigger::Click, TRV_WIN_RESULT_SECOND},
                    {kYes, Trigger::Click, TRV_WIN_RESULT_FIRST}}) {}

QConfirmWallpaperSetWindow::QConfirmWallpaperSetWindow()
    : ChoiceDialog(names::kWindowTiny, {kQuestionYes, kQuestionNo},
                   {names::kConfirmWallpaperTexts[0], names::kConfirmWallpaperTexts[1],
                    names::kConfirmWallpaperTexts[2], names::kConfirmWallpaperTexts[3],
                    names::kConfirmWallpaperTexts[4], names::kConfirmWallpaperTexts[5]},
                   {{kNo, Trigger::Click, TRV_WIN_RESULT_SECOND},
                    {kYes, Trigger::Press, TRV_WIN_RESULT_FIRST}}) {}
