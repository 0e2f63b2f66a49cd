/*
 * Builds the event's page in the library and keeps its header current. BuildGameEventCategoryPage
 * creates the widgets and hands the timer to the progress component, and InitializeDict fills in
 * colour, name and icon from GameEventsManager. The countdown is set again when the library opens
 * and when SetStatus gets true, so it follows the state that the event has at those moments.
 */
#include "engagement/events/ui_game_event_category_tab_page_with_pool.h"

#include "engagement/events/game_events_manager.h"
#include "engagement/events/ui_game_event_progress.h"
#include "engine/core/signal_bus.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/ui_timer.h"

namespace Kavento::Faceton {

void UIGameEventCategoryTabPageWithPool::InitializeDict(const std::string& listType, const ImageMap& items) {
  UICategoryTabPageWithPool::InitializeDict(listType, items);
  GameEventsManager& events = *GameEventsManager::Instance;
  _imageBackground->SetColor(events.ImageBackColor());
  _title->SetText(events.LocalizedEventName());
  // The icon comes through a callback, so the header has to be able to stand without it for a
  // while.
  events.GetSmallIcon(Guarded(_icon.Get(), &RawImage::SetTexture));
}

void UIGameEventCategoryTabPageWithPool::OnLibraryOpened() { _uiGameEventProgress->InitTimer(); }

void UIGameEventCategoryTabPageWithPool::SetStatus(bool status) {
  UICategoryTabPageWithPool::SetStatus(status);
  if (status) _uiGameEventProgress->InitTimer();
}

void UIGameEventCategoryTabPageWithPool::OnInfoClick() { _signalBus->Fire<GameEventTutorialSignal>(); }

UIGameEventCategoryTabPageWithPool& BuildGameEventCategoryPage(Node parent) {
  using Page = UIGameEventCategoryTabPageWithPool;
  Page& page = *AddNode(parent, "GameEvent").Add<Page>();
  page._imageBackground = Theme::Card(page, "EventHeader", Theme::kBannerRadius).Column({.Spacing = 24, .Padding = 24});

  const Node top = AddRow(page._imageBackground, "Top", {.Spacing = 28, .Padding = {8, 0}}).Height(140);
  page._icon = AddPicture(top, "Icon").Size(132);
  const Node words = AddColumn(top, "Words", {.Along = Align::Center}).Flex();
  page._title = Theme::Label(words, "Title", Theme::kSection.Sized(54)).Height(76);
  // UIGameEventProgress::InitTimer switches the timer's parent on and off, so this row should hold
  // nothing that must stay visible after the event.
  const Widget<UITimer> timer = AddTimer(AddRow(words, "Countdown").Height(48), "Timer");
  Localized(Theme::Label(timer, "Caption", Theme::kCaption), LocalizationKey::we_ends_in).Owner().SetSiblingIndex(1);
  Theme::RoundButton(top, "Info", "info-lg").Size(96)->OnClick.Subscribe(&page, &Page::OnInfoClick);

  // The progress takes the timer in its constructor, so the timer must have been built by now.
  page._uiGameEventProgress = AddNode(page._imageBackground, "EventProgress").Add<UIGameEventProgress>(timer);
  LayOutStageBar(*page._uiGameEventProgress);
  LayOutCategoryPage(page);
  return page;
}

}  // namespace Kavento::Faceton
