/// @file ScreenTitle: the title text of a screen that later screens replace with their layout.
#pragma once

#include "platform/scene/Component.h"

#include <string>

/// A screen's title, shown while the screen has no layout of its own yet.
class ScreenTitle : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  std::string m_Text;
};
