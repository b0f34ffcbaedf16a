/*
 * Ties the animator, the key window and the renderer together for the frame loop, with layout run
 * last in a frame.
 */
#include "platform/ui/Application.hpp"

namespace velkor::platform::ui {

Application::Application(const Screen& screen, std::shared_ptr<Clock> clock)
    : screen_(screen), animator_(std::move(clock)), window_(View::make<Window>(screen.bounds())) {
  Animator::setCurrent(&animator_);
}

Application::~Application() {
  // Another Application may have installed its own animator since; that one must stay current.
  if (&Animator::current() == &animator_) Animator::setCurrent(nullptr);
}

Application& Application::shared() {
  static Application* app = new Application();
  return *app;
}

void Application::frame() {
  animator_.tick();
  // The window gets the animator's time, so gestures and animations follow one clock.
  window_->frame(animator_.now());
  window_->layoutIfNeeded();
}

Renderer& Application::renderer() {
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return *renderer_;
}

void Application::draw(int x, int y, int w, int h) {
  Renderer& r = renderer();
  r.beginFrame(x, y, w, h, screen_.bounds().size);
  r.drawTree(*window_);
  r.endFrame();
}

void Application::touch(const platform::TouchEvent& event) { window_->sendTouch(event); }

}  // namespace velkor::platform::ui
