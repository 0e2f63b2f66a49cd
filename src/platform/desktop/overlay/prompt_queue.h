#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/storage/files.h"
#include "platform/native_dialogs.h"

namespace Kavento {

/// Anything that the phone would put above the game and wait for: an alert, an action sheet, the share sheet. A toast
/// only says its title: it waits for nobody, lets taps and the back key through to the game, and ends by itself.
struct Prompt {
  enum class Style { Dialog, Rating, ActionSheet, ShareSheet, Toast };

  Style Look = Style::Dialog;
  std::string Title;
  std::string Message;
  Path Picture;
  std::vector<AlertButton> Buttons;
  Action<> OnDismiss;
};

/// The phone's dialogs, one after another. It keeps the order and answers; the app draws the one in front. Bound
/// in the process container, also as `NativeDialogs`.
class PromptQueue : public Service, public NativeDialogs {
 public:
  static constexpr double kToastSeconds = 2;

  void Show(Alert alert) override;
  void Show(RateDialog dialog) override;
  void Add(Prompt prompt);

  /// Null when there is none.
  const Prompt* Current() const { return _prompts.empty() ? nullptr : &_prompts.front(); }
  void Press(size_t button);
  void Dismiss();

  /// Another prompt, or none, is in front.
  Event<> OnChanged;

 private:
  void Finish(Action<> answer);
  void Changed();
  Routine CoEndToast();

  std::deque<Prompt> _prompts;
  RoutineHandle _toastEnd;
};

}  // namespace Kavento
