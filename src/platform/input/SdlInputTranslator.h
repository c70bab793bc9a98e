/// @file Turns SDL events into queued input events, dropping SDL's synthetic duplicates.
#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/ScreenMetrics.h"

#include <SDL2/SDL_events.h>

#include <optional>

namespace platform {

/// Translates one SDL event. Mouse events SDL made from touches (`which == SDL_TOUCH_MOUSEID`)
/// and touch events it made from the mouse (`touchId == SDL_MOUSE_TOUCHID`) give nothing, so
/// each physical contact is one pointer. Key repeats give nothing. Events that are not input
/// (window, app lifecycle, quit) give nothing except focus loss, which cancels all input.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenMetrics& metrics);

/// Asks SDL not to make the synthetic duplicates in the first place (TranslateSdlEvent still
/// drops them where a platform ignores the hints). Call before or after SDL_Init.
void ConfigureSdlPointerHints();

}  // namespace platform
