/// @file Reading authored pictures and writing screenshots, as PNG files.
#pragma once

#include "platform/render/texture/Image.h"

#include <string>

namespace platform {

/// Loads a picture file (PNG, or any other format SDL_image reads) and premultiplies it. A missing
/// or unreadable file is logged with its path and answers an empty picture.
Image LoadImageFile(const std::string& path);

/// Writes a picture as PNG (straight alpha, as image viewers expect). Answers false, logged, on
/// failure.
bool SavePng(const Image& image, const std::string& path);

}  // namespace platform
