/*
 * Switches between clips that share one map, where integer states have keys such as "Mode=2".
 * Enter stops the running clip and starts the next, or leaves that to OnEnable.
 */
#include "engine/ui/animator.h"

#include <fmt/format.h>

namespace Kavento {
namespace {

std::string StateName(std::string_view parameter, int value) { return fmt::format("{}={}", parameter, value); }

}  // namespace

void Animator::AddState(std::string trigger, Clip clip) { _clips[std::move(trigger)] = std::move(clip); }

void Animator::AddState(std::string_view parameter, int value, Clip clip) {
  AddState(StateName(parameter, value), std::move(clip));
}

void Animator::SetTrigger(const std::string& trigger) {
  if (_clips.contains(trigger)) Enter(trigger);
}

void Animator::SetInteger(std::string_view parameter, int value) {
  std::string state = StateName(parameter, value);
  // Setting the same value again lets the clip run on, whereas a repeated trigger restarts it.
  if (state != _state) Enter(std::move(state));
}

void Animator::OnEnable() {
  if (_waitsToPlay) Enter(_state);
}

void Animator::OnDisable() {
  // Read before the kill, which would make it false. A wait that is already set is kept.
  _waitsToPlay |= IsPlaying();
  _playing.Kill();
}

void Animator::Enter(std::string state) {
  _playing.Kill();
  _state = std::move(state);
  _waitsToPlay = !IsActiveAndEnabled();
  const auto clip = _clips.find(_state);
  if (!_waitsToPlay && clip != _clips.end()) _playing = clip->second();
}

}  // namespace Kavento
