/*
 * Builds a message as separate text objects that stay outside the window's element list, so this
 * class places and draws them itself.
 */
#include "game/dialogs/message_window.h"

#include <string>

#include "game/core/data_names.h"

QMessageWindow::QMessageWindow()
    : ChoiceDialog(data_names::kMessageWindow, {data_names::kMessageButton}, {},
                   {{0, Trigger::Click, TRV_WIN_RESULT_NONE}}) {}

void QMessageWindow::setMessage(const char* name) {
  lines.clear();
  for (int n = 0;; ++n) {
    const std::string element =
        std::string(data_names::kMessagePrefix) + (name ? name : "") + "_" + std::to_string(n);
    try {
      // A QIniError from the constructor marks the end: with _0 and _1 described, n = 2 throws and
      // two lines remain. A described _3 after that gap is not reached.
      lines.push_back(std::make_unique<TRV_GUIText>(element));
    } catch (const QIniError&) {
      break;  // the message ends at its first undescribed line
    }
  }
  placeLines();
}

void QMessageWindow::placeLines() {
  const auto [x, y] = GetStartXY();
  for (const auto& l : lines) l->SetPos(x + l->GetX(), y + l->GetY());
}

// The lines follow a dragged window.
void QMessageWindow::OnProcess() {
  placeLines();
  ChoiceDialog::OnProcess();
}

void QMessageWindow::DrawAfterElements() {
  for (const auto& l : lines) l->Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 1.0f);
}
