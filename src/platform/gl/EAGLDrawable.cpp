#include "platform/gl/EAGLDrawable.hpp"

#include <algorithm>

#include "platform/gl/GLSurface.hpp"

namespace velkor::platform {

EAGLDrawable::EAGLDrawable() : state_(std::make_shared<State>()) {}

EAGLDrawable::~EAGLDrawable() {
  // The texture belongs to the share group; the surface deletes it when its context is next current.
  if (state_->presented.texture != 0 && state_->ownerAlive && *state_->ownerAlive) {
    state_->textureOwner->retireTexture(state_->presented.texture);
  }
}

void EAGLDrawable::setPixelSize(int width, int height) {
  state_->width = std::max(0, width);
  state_->height = std::max(0, height);
}

}  // namespace velkor::platform
