/*
 * Turns the UI's draw commands into SDL calls. Draw sets the clip, looks up the texture for a
 * picture or made texture in one of two caches and passes it to DrawTextured, which fits, tints
 * and fills the rectangle; gradients go out as geometry and text goes to the rich-text drawer.
 * Cached textures are stamped with the frame counter that BeginFrame advances, and EndFrame
 * regularly frees those whose stamp is too old. Clip, tint and blend mode are lasting state in
 * SDL, so they are set again before the draws that depend on them.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/assets/Picture.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/ImageEffect.h"
#include "platform/ui/Texture.h"

namespace platform {

namespace {

// Textures unused for this many frames are freed.
constexpr std::uint64_t KeepFrames = 300;

// Clamped before the cast, because a channel above 1 would otherwise wrap around to a dark value;
// 0.5 becomes 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The part of the rectangle a bar fill leaves, and the same share of the source.
void BarFill(const ImageFill& fill, SDL_FRect& destination, SDL_FRect& source) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (fill.method == FillMethod::Horizontal) {
    const float width = destination.w * amount;
    const float sourceWidth = source.w * amount;
    // Origin 1 keeps the right part: at 0.25, a destination 200 wide moves right by 150 and keeps
    // 50, and a source 64 wide moves by 48 and keeps 16. Both shrink by the same share, so the
    // picture is cut off rather than squeezed.
    if (fill.origin == 1) {
      destination.x += destination.w - width;
      source.x += source.w - sourceWidth;
    }
    destination.w = width;
    source.w = sourceWidth;
  } else {
    const float height = destination.h * amount;
    const float sourceHeight = source.h * amount;
    // Origin 0 is the bottom; screen y grows downwards.
    if (fill.origin != 1) {
      destination.y += destination.h - height;
      source.y += source.h - sourceHeight;
    }
    destination.h = height;
    source.h = sourceHeight;
  }
}

// A round fill as a fan of triangles from the centre, starting at the origin's edge.
std::vector<SDL_Vertex> RadialFan(const ImageFill& fill, const SDL_FRect& area, SDL_Color color) {
  std::vector<SDL_Vertex> vertices;
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  // A full circle takes 64 triangles and a quarter takes 16. At least one is kept, so the
  // divisions by segments below hold for an amount of 0.
  const int segments = std::max(1, static_cast<int>(std::ceil(64 * amount)));
  // Angles on screen: 0 points right, growing clockwise (y downwards).
  const float starts[4] = {90, 0, 270, 180};
  // Origin 0 starts at the bottom, 1 at the right, 2 at the top and 3 at the left; other values
  // are clamped to these.
  const float start = starts[std::clamp(fill.origin, 0, 3)] * std::numbers::pi_v<float> / 180;
  // The sweep is subtracted from the start below, so a negative one makes the angles grow, which
  // is clockwise on screen. A clockwise quarter from the top runs from 270 to 360 degrees and
  // covers the top right.
  const float sweep = amount * 2 * std::numbers::pi_v<float> * (fill.clockwise ? -1.0f : 1.0f);
  const SDL_FPoint center{area.x + area.w / 2, area.y + area.h / 2};
  const auto point = [&](float angle) {
    // Reach the rectangle's edge, so a square image fills to its corners.
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // Stretches the unit vector until its longer component is 1: at 45 degrees both are about
    // 0.71, the scale is about 1.41, and the point lands on the corner.
    const float scale = 1 / std::max(std::abs(dx), std::abs(dy));
    const float x = center.x + dx * scale * area.w / 2;
    const float y = center.y + dy * scale * area.h / 2;
    return SDL_Vertex{{x, y}, color, {(x - area.x) / area.w, (y - area.y) / area.h}};
  };
  for (int i = 0; i < segments; ++i) {
    const float a0 = start - sweep * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = start - sweep * static_cast<float>(i + 1) / static_cast<float>(segments);
    // The centre is repeated for each triangle, since SDL_RenderGeometry without indices reads the
    // vertices in threes.
    vertices.push_back(SDL_Vertex{center, color, {0.5f, 0.5f}});
    vertices.push_back(point(a0));
    vertices.push_back(point(a1));
  }
  return vertices;
}

SDL_Color ToSdl(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

// A two-colour rectangle as two triangles whose corners carry the colours of their ends.
std::vector<SDL_Vertex> GradientQuad(const DrawCommand& command) {
  const SDL_FRect area = ToSdl(command.rect);
  const SDL_Color first = ToSdl(command.color);
  const SDL_Color second = ToSdl(command.secondColor);
  const bool horizontal = command.gradientDirection == GradientDirection::Horizontal;
  const SDL_Vertex topLeft{{area.x, area.y}, first, {0, 0}};
  const SDL_Vertex topRight{{area.x + area.w, area.y}, horizontal ? second : first, {1, 0}};
  const SDL_Vertex bottomLeft{{area.x, area.y + area.h}, horizontal ? first : second, {0, 1}};
  const SDL_Vertex bottomRight{{area.x + area.w, area.y + area.h}, second, {1, 1}};
  // Both triangles share the diagonal from top left to bottom right, whose ends carry the first
  // and the second colour in either direction.
  return {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
}

}  // namespace

// Sprites reach this renderer as picture cells, so the text drawer needs no sheet of its own.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer, FontLibrary::Shared(), {}) {}

// Frees the cached textures but not the SDL renderer, which is only borrowed. That renderer must
// outlive this object, because SDL destroys a renderer's textures along with it.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, cached] : pictures_) SDL_DestroyTexture(cached.texture);
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

void SdlRenderer::BeginFrame(int, int) {
  // Advanced before any drawing, so that textures used in this frame are stamped with its number.
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, background_.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Checking every 60th frame means a texture can outstay KeepFrames a little: one last drawn in
  // frame 60 is exactly 300 old at frame 360, which is still kept, and goes at frame 420.
  if (frame_ % 60 == 0) Evict();
}

// Pointers handed out by the texture lookups die with their entries here, so they must not be kept
// beyond the draw they were fetched for.
void SdlRenderer::Evict() {
  const auto evict = [this](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.lastFrame > KeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  evict(pictures_);
  evict(textures_);
}

SdlRenderer::Cached* SdlRenderer::PictureTexture(const std::string& file) {
  auto found = pictures_.find(file);
  if (found == pictures_.end()) {
    Cached cached;
    cached.texture = IMG_LoadTexture(renderer_, file.c_str());
    if (!cached.texture) Log::Error("The picture " + file + " cannot be decoded: " + IMG_GetError());
    if (cached.texture) SDL_QueryTexture(cached.texture, nullptr, nullptr, &cached.width, &cached.height);
    // A failed load is stored too, with a null texture, so a broken file is read and logged once
    // instead of on every draw. It is tried again only after its entry has been evicted.
    found = pictures_.emplace(file, cached).first;
  }
  found->second.lastFrame = frame_;
  return found->second.texture ? &found->second : nullptr;
}

SdlRenderer::Cached* SdlRenderer::FilteredPictureTexture(const std::string& file, EffectMode mode, float factor) {
  // Filtered copies share the map with plain pictures, and the suffix keeps them apart. The factor
  // counts in hundredths, so 0.499 and 0.501 both end in "#50" and use whichever copy was made
  // first.
  const std::string key = file + "#" + std::to_string(static_cast<int>(mode)) + "#" + std::to_string(std::lround(factor * 100));
  auto found = pictures_.find(key);
  if (found == pictures_.end()) {
    Cached cached;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which the indexing below
    // relies on.
    SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!pixels) {
      Log::Error("The picture " + file + " cannot be decoded: " + IMG_GetError());
    } else {
      SDL_LockSurface(pixels);
      for (int y = 0; y < pixels->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond four bytes per pixel.
        auto* row = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
          Uint8* p = row + x * 4;
          // The effect sees an opaque colour, and only the three colour bytes are written back, so
          // the picture keeps its own alpha.
          const Color filtered = ImageEffect::Apply({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, mode, factor);
          p[0] = Byte(filtered.r);
          p[1] = Byte(filtered.g);
          p[2] = Byte(filtered.b);
        }
      }
      SDL_UnlockSurface(pixels);
      cached.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
      cached.width = pixels->w;
      cached.height = pixels->h;
      SDL_FreeSurface(pixels);
    }
    found = pictures_.emplace(key, cached).first;
  }
  found->second.lastFrame = frame_;
  return found->second.texture ? &found->second : nullptr;
}

// Cached by address and checked against a weak pointer and the version, so the cache never keeps a
// texture alive. The argument must not be null; Draw checks that.
SdlRenderer::Cached* SdlRenderer::MadeTexture(const std::shared_ptr<const Texture>& texture) {
  auto found = textures_.find(texture.get());
  // The same address may belong to a new texture once the old one is gone.
  if (found != textures_.end() && (found->second.source.lock() != texture || found->second.version != texture->Version())) {
    // The whole entry is dropped instead of uploading into it, since the new texture may have
    // another size.
    SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
    found = textures_.end();
  }
  if (found == textures_.end()) {
    Cached cached;
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, texture->Width(), texture->Height());
    // Unlike a failed picture, this failure is not remembered, so the next draw tries again.
    if (!cached.texture) return nullptr;
    SDL_UpdateTexture(cached.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    cached.width = texture->Width();
    cached.height = texture->Height();
    cached.version = texture->Version();
    cached.source = texture;
    found = textures_.emplace(texture.get(), cached).first;
  }
  found->second.lastFrame = frame_;
  return &found->second;
}

// Without a texture the rectangle is filled with the command's colour. The order matters: the
// aspect is fitted first, so a fill covers a share of the fitted picture and not of the space
// around it.
void SdlRenderer::DrawTextured(const DrawCommand& command, SDL_Texture* texture, int width, int height) {
  SDL_FRect destination = ToSdl(command.rect);
  SDL_FRect source{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (command.kind == DrawKind::Picture && command.pictureCell) {
    const Rect& cell = *command.pictureCell;
    source = {cell.x, cell.y, cell.width, cell.height};
    // The cell's size replaces the sheet's, so the aspect below is that of the cell.
    width = static_cast<int>(cell.width);
    height = static_cast<int>(cell.height);
  }
  // The size checks prevent division by zero, and they also skip solid rectangles, which arrive
  // with a size of 0 by 0.
  if (command.preserveAspect && width > 0 && height > 0 && destination.w > 0 && destination.h > 0) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The fitted picture is centred: one of 100 by 50 in a 200 by 200 rectangle has aspect 2, so
    // it keeps the width, gets height 100 and moves down by 50.
    if (destination.w / destination.h > aspect) {
      const float fitted = destination.h * aspect;
      destination.x += (destination.w - fitted) / 2;
      destination.w = fitted;
    } else {
      const float fitted = destination.w / aspect;
      destination.y += (destination.h - fitted) / 2;
      destination.h = fitted;
    }
  }
  const SDL_Color color{Byte(command.color.r), Byte(command.color.g), Byte(command.color.b), Byte(command.color.a)};
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The tint stays on the cached texture, which other commands may share, so it is set for each
    // draw.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
  }
  if (command.fill.type == ImageType::Filled && command.fill.method == FillMethod::Radial360) {
    const auto vertices = RadialFan(command.fill, destination, color);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    return;
  }
  if (command.fill.type == ImageType::Filled) BarFill(command.fill, destination, source);
  if (texture) {
    // SDL takes the source in whole pixels. A thin slice is raised to one: 0.005 of 64 is 0.32,
    // which rounds to 0 and becomes 1.
    const SDL_Rect sourcePixels{static_cast<int>(source.x), static_cast<int>(source.y), std::max(1, static_cast<int>(std::lround(source.w))),
                                std::max(1, static_cast<int>(std::lround(source.h)))};
    SDL_RenderCopyF(renderer_, texture, &sourcePixels, &destination);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &destination);
  }
}

void SdlRenderer::Draw(const DrawCommand& command) {
  // A gradient whose first colour is transparent still shows if its second is not.
  if (command.color.a <= 0 && (command.kind != DrawKind::Gradient || command.secondColor.a <= 0)) return;
  if (command.clip) {
    const Rect& clip = *command.clip;
    const SDL_Rect pixels{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                          static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
    if (pixels.w <= 0 || pixels.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &pixels);
  } else {
    // Removes the clip an earlier command may have left.
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  switch (command.kind) {
    case DrawKind::SolidRect: DrawTextured(command, nullptr, 0, 0); break;
    case DrawKind::Picture:
      if (!command.picture) break;
      if (auto* cached = command.effectMode == EffectMode::None
                             ? PictureTexture(command.picture->File().string())
                             : FilteredPictureTexture(command.picture->File().string(), command.effectMode, command.effectFactor))
        DrawTextured(command, cached->texture, cached->width, cached->height);
      break;
    case DrawKind::Texture:
      if (!command.texture) break;
      if (auto* cached = MadeTexture(command.texture)) DrawTextured(command, cached->texture, cached->width, cached->height);
      break;
    case DrawKind::Gradient: {
      const auto vertices = GradientQuad(command);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
      break;
    }
    case DrawKind::Text: {
      RichTextDrawItem item;
      item.kind = RichTextDrawItem::Kind::Text;
      item.x = command.rect.x;
      item.y = command.rect.y;
      item.width = command.rect.width;
      item.height = command.rect.height;
      item.color = command.color;
      item.text = command.text;
      item.family = command.fontFamily;
      item.fontStyle = command.fontStyle;
      item.pixelSize = command.fontPixelSize;
      // A text that fails with an exception is logged and left out, and the commands after it are
      // still drawn.
      try {
        texts_.Draw({item});
      } catch (const std::exception& error) {
        Log::Error(error.what());
      }
      break;
    }
  }
}

}  // namespace platform
