/// @file PNG reading and writing through SDL_image.
#include "platform/render/texture/ImageFile.h"

#include "platform/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

// Moves pictures between image files and the in-memory form, converting alpha on the way:
// premultiplied after loading, straight again before saving. Both directions go through an SDL
// surface in RGBA byte order, owned by a smart pointer so that early returns release it. Failures
// are logged and reported by an empty picture or false.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

Image LoadImageFile(const std::string& path) {
  Surface loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    Log::Error("Picture '{}' cannot be read: {}", path, IMG_GetError());
    return {};
  }
  // RGBA32 is bytes r, g, b, a in memory whatever the machine's byte order, like our pictures.
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Log::Error("Picture '{}' cannot be converted to RGBA: {}", path, SDL_GetError());
    return {};
  }
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width times
    // 4.
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = row + x * 4;
      // Colour under zero alpha becomes black here, so it does not survive a load and save.
      image.Set(x, y,
                PremultipliedPixel({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}));
    }
  }
  return image;
}

bool SavePng(const Image& image, const std::string& path) {
  if (image.Empty()) {
    Log::Error("Screenshot '{}': nothing to write (empty picture)", path);
    return false;
  }
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::Error("Screenshot '{}': no surface: {}", path, SDL_GetError());
    return false;
  }
  for (int y = 0; y < image.Height(); ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.Width(); ++x) {
      // StraightColor keeps channels within 0..1, so adding 0.5 and truncating rounds to a valid
      // byte. Red 64 with alpha 128 is written as 128; alpha itself is copied untouched to avoid a
      // second rounding.
      const glm::vec4 c = StraightColor(image.At(x, y));
      const Rgba8 straight = {static_cast<uint8_t>(c.r * 255.0f + 0.5f),
                              static_cast<uint8_t>(c.g * 255.0f + 0.5f),
                              static_cast<uint8_t>(c.b * 255.0f + 0.5f), image.At(x, y)[3]};
      std::memcpy(row + x * 4, straight.data(), 4);
    }
  }
  // SDL_image returns 0 on success.
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Error("Screenshot '{}' cannot be written: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
