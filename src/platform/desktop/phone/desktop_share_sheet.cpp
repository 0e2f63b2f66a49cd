/*
 * Shares a picture and a text without leaving the game. CoShare first builds the sheet around the
 * text, then saves the picture on a worker and rewrites title and message with the outcome, and at
 * last queues the sheet. A failed save is logged and shown in the sheet, which still offers the
 * text.
 */
#include "platform/desktop/phone/desktop_share_sheet.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/folders.h"
#include "platform/clipboard.h"
#include "platform/desktop/overlay/overlay_texts.h"
#include "platform/desktop/overlay/prompt_queue.h"

namespace Kavento {
namespace {

/// Never replaces a file of the user's, and does not save the same picture twice.
Path SaveCopy(const Path& file, const Path& folder) {
  const Bytes picture = Files::Read(file);
  // For cat.png the names end in "-cat.png", "-cat-2.png", "-cat-3.png" and so on. A free name is
  // written and read back; a taken one is kept if it holds the same bytes, and otherwise the next
  // number is tried. Errors in reading or writing leave the loop as a FileError.
  for (int number = 1;; ++number) {
    const std::string suffix = number == 1 ? "" : fmt::format("-{}", number);
    const Path copy = folder / fmt::format("{}-{}{}{}", Application::kProductName, file.stem().string(), suffix,
                                           file.extension().string());
    if (!Files::Exists(copy)) Files::Write(copy, picture);
    if (Files::Read(copy) == picture) return copy;
  }
}

}  // namespace

Routine DesktopShareSheet::CoShare(ShareRequest request) {
  // Copies the text, because the button may be pressed long after this routine has ended.
  const auto copyText = [text = request.Text] {
    Inject<Clipboard>().SetText(text);
    Inject<PromptQueue>().Add({.Look = Prompt::Style::Toast, .Title = TextOf(OverlayText::TextCopied)});
  };
  Prompt sheet{.Look = Prompt::Style::ShareSheet,
               .Title = request.Subject,
               .Message = request.Text,
               .Buttons = {{TextOf(OverlayText::CopyText), copyText}, {TextOf(OverlayText::Done)}}};
  co_await NextFrame();

  if (!request.File.empty()) {
    try {
      // Reading and comparing files could hold up a frame, so it is done on a worker. The folder
      // is looked up before the work is handed over.
      sheet.Picture = co_await RunOnWorker(std::bind_front(SaveCopy, request.File, Inject<Folders>().Pictures));
      sheet.Title = TextOf(OverlayText::PictureSaved);
      sheet.Message = sheet.Picture.string();
    } catch (const FileError& error) {
      Log::Error(error.what());
      sheet.Title = TextOf(OverlayText::PictureNotSaved);
      sheet.Message = error.what();
    }
  }

  // A phone's sheet is another app, and the game counts on being left for it.
  Inject<Application>().SetInBackground(true);
  Inject<Application>().SetInBackground(false);
  // Queued after the game is back in front, so the trip to the background is over before the sheet
  // appears.
  Inject<PromptQueue>().Add(std::move(sheet));
}

}  // namespace Kavento
