/// @file EaseField: eases as authored fields, saved by name ("IN_OUT_SINE").
#pragma once

#include "platform/scene/FieldTraits.h"
#include "platform/tween/Ease.h"

#include <utility>

template <>
struct platform::EnumNames<platform::Ease> {
  static constexpr std::pair<platform::Ease, const char*> c_Values[] = {
      {platform::Ease::LINEAR, "LINEAR"},
      {platform::Ease::IN_SINE, "IN_SINE"},
      {platform::Ease::OUT_SINE, "OUT_SINE"},
      {platform::Ease::IN_OUT_SINE, "IN_OUT_SINE"},
      {platform::Ease::IN_QUAD, "IN_QUAD"},
      {platform::Ease::OUT_QUAD, "OUT_QUAD"},
      {platform::Ease::IN_OUT_QUAD, "IN_OUT_QUAD"},
      {platform::Ease::IN_CUBIC, "IN_CUBIC"},
      {platform::Ease::OUT_CUBIC, "OUT_CUBIC"},
      {platform::Ease::IN_OUT_CUBIC, "IN_OUT_CUBIC"},
      {platform::Ease::IN_QUART, "IN_QUART"},
      {platform::Ease::OUT_QUART, "OUT_QUART"},
      {platform::Ease::IN_OUT_QUART, "IN_OUT_QUART"},
      {platform::Ease::IN_QUINT, "IN_QUINT"},
      {platform::Ease::OUT_QUINT, "OUT_QUINT"},
      {platform::Ease::IN_OUT_QUINT, "IN_OUT_QUINT"},
      {platform::Ease::IN_EXPO, "IN_EXPO"},
      {platform::Ease::OUT_EXPO, "OUT_EXPO"},
      {platform::Ease::IN_OUT_EXPO, "IN_OUT_EXPO"},
      {platform::Ease::IN_CIRC, "IN_CIRC"},
      {platform::Ease::OUT_CIRC, "OUT_CIRC"},
      {platform::Ease::IN_OUT_CIRC, "IN_OUT_CIRC"},
      {platform::Ease::IN_BACK, "IN_BACK"},
      {platform::Ease::OUT_BACK, "OUT_BACK"},
      {platform::Ease::IN_OUT_BACK, "IN_OUT_BACK"},
      {platform::Ease::IN_BOUNCE, "IN_BOUNCE"},
      {platform::Ease::OUT_BOUNCE, "OUT_BOUNCE"},
      {platform::Ease::IN_OUT_BOUNCE, "IN_OUT_BOUNCE"},
      {platform::Ease::IN_ELASTIC, "IN_ELASTIC"},
      {platform::Ease::OUT_ELASTIC, "OUT_ELASTIC"},
      {platform::Ease::IN_OUT_ELASTIC, "IN_OUT_ELASTIC"},
      {platform::Ease::FLASH, "FLASH"},
      {platform::Ease::IN_FLASH, "IN_FLASH"},
      {platform::Ease::OUT_FLASH, "OUT_FLASH"},
      {platform::Ease::IN_OUT_FLASH, "IN_OUT_FLASH"}};
};
