/*
 * Checks that the scene headers compile, link and create an object.
 */
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { platform::SceneManager::Reset(); EXPECT_NE(platform::CreateObject("a"), nullptr); }
