/*
 * Turns alerts and rating dialogs into prompts and keeps them in a queue whose first entry is the
 * one on show. Press and Dismiss take an answer from that entry and pass it to Finish, which moves
 * the queue on; with an empty queue they do nothing.
 */
#include "platform/desktop/overlay/prompt_queue.h"

#include "platform/app_links.h"

namespace Kavento {

void PromptQueue::Show(Alert alert) {
  Add({.Title = alert.Title, .Message = alert.Message, .Buttons = alert.Buttons, .OnDismiss = alert.OnDismiss});
}

void PromptQueue::Show(RateDialog dialog) {
  const auto rate = [dialog] {
    Inject<AppLinks>().OpenUrl(dialog.StoreUrl);
    if (dialog.OnRate) dialog.OnRate();
  };
  Add({.Look = Prompt::Style::Rating,
       .Title = dialog.Title,
       .Message = dialog.Message,
       .Buttons = {{dialog.RateLabel, rate}, {dialog.RemindLabel}, {dialog.DeclineLabel, dialog.OnDeclined}}});
}

void PromptQueue::Add(Prompt prompt) {
  _prompts.push_back(std::move(prompt));
  if (_prompts.size() == 1) Changed();
}

void PromptQueue::Press(size_t button) {
  if (Current()) Finish(Current()->Buttons.at(button).OnPress);
}

void PromptQueue::Dismiss() {
  if (Current()) Finish(Current()->OnDismiss);
}

void PromptQueue::Finish(Action<> answer) {
  // The action came by value, so it outlives the prompt removed here. It runs last, when the next
  // prompt is already in front.
  _prompts.pop_front();
  Changed();
  if (answer) answer();
}

void PromptQueue::Changed() {
  // Otherwise the timer of a toast that was closed early would dismiss the prompt behind it.
  _toastEnd.Stop();
  if (Current() && Current()->Look == Prompt::Style::Toast) _toastEnd = StartRoutine(CoEndToast());
  OnChanged.Raise();
}

Routine PromptQueue::CoEndToast() {
  co_await RealSeconds(kToastSeconds);
  Dismiss();
}

}  // namespace Kavento
