/*
 * Runs a screen from the first load of its view through appearance, presentation and dismissal.
 * Presenting and dismissing climb to the topmost parent first, then send the will-calls, start the
 * slide, and send the did-calls from the slide's completion. Between those two points
 * transitioning_ is set on the presenter, and work that arrives meanwhile waits in
 * afterTransition_ until transitionEnded() runs it. Closures hold the controllers by shared_ptr,
 * so a controller must be owned by one before it presents or is presented.
 */
#include "platform/ui/ViewController.hpp"

#include <cstdio>
#include <typeinfo>

#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform::ui {

std::string demangledClassName(const std::type_info& type);

namespace {
constexpr double kTransitionSeconds = 0.35;
}

ViewController::~ViewController() {
  // The view is shared and may outlive its controller, so its back pointer is cleared here. The
  // test leaves alone a view that has since been given to another controller.
  if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
}

// typeid on *this gives the run-time type, so each subclass gets its own name and, through
// nibName(), its own interface file.
std::string ViewController::className() const { return demangledClassName(typeid(*this)); }

View& ViewController::view() { return *viewPointer(); }

const View::Ptr& ViewController::viewPointer() {
  if (!view_) {
    try {
      loadView();
    } catch (const InterfaceError& e) {
      // A screen whose layout cannot be read shows empty rather than ending the program.
      std::fprintf(stderr, "ui: %s\n", e.what());
      // Drops whatever a loadView() that failed halfway had already set, so that the empty view
      // below takes its place.
      setView(nullptr);
    }
    // Also covers a loadView() override that sets no view, since view() dereferences the result.
    if (!view_) setView(View::make(Screen::main().bounds()));
    // Called with view_ already set, so using view() inside viewDidLoad() does not load a second
    // time.
    viewDidLoad();
  }
  return view_;
}

void ViewController::setView(View::Ptr view) {
  // The old view is released before the new one is claimed. In this order, setting the same view
  // again still leaves it pointing at this controller.
  if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
  view_ = std::move(view);
  if (view_) view_->setViewController(this);
}

void ViewController::loadView() {
  const Screen& screen = Screen::main();
  // A name given to the constructor skips the lookup, so a missing file surfaces as a load error.
  // A name taken from the class is optional, and without a file the screen gets a plain view.
  if (!nibName_.empty() || InterfaceLoader::locate(nibName(), screen)) {
    setView(InterfaceLoader::load(nibName(), this, screen));
  } else {
    setView(View::make(screen.bounds()));
  }
}

Responder* ViewController::nextResponder() const {
  // Events climb the view tree first, then the parent controller, then the presenter; a controller
  // with none of these ends the chain with null.
  if (view_ && view_->superview()) return view_->superview();
  if (parent_) return parent_;
  return presenting_;
}

NavigationController* ViewController::navigationController() const {
  // The search starts at the parent, so a navigation controller does not find itself, and the
  // nearest enclosing one wins.
  for (ViewController* p = parent_; p; p = p->parent_) {
    if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
  }
  return nullptr;
}

void ViewController::addChildViewController(const Ptr& child) {
  if (!child || child.get() == this) return;
  // Leaving the old parent first keeps a child in one list at a time. Only the links change here;
  // views and appearance calls are left to the caller.
  child->removeFromParentViewController();
  child->parent_ = this;
  children_.push_back(child);
}

void ViewController::removeFromParentViewController() {
  if (!parent_) return;
  // The parent's list may hold the last reference, and parent_ is still written after the erase.
  Ptr keep = shared_from_this();
  auto& siblings = parent_->children_;
  std::erase(siblings, keep);
  parent_ = nullptr;
}

std::vector<ViewController*> ViewController::appearanceChildren() const {
  std::vector<ViewController*> out;
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
  Appearance next = appearing ? Appearance::Appearing : Appearance::Disappearing;
  // Repeated calls and states already reached are ignored, but a reversal midway is accepted:
  // Appearing goes straight to Disappearing, with viewWillDisappear and no viewDidAppear.
  if (appearance_ == next) return;
  if (appearing && appearance_ == Appearance::Appeared) return;
  if (!appearing && appearance_ == Appearance::Disappeared) return;
  // Set before the hooks, so isAppearing() already gives the new answer inside them.
  appearance_ = next;
  appearingTarget_ = appearing;
  animatedTransition_ = animated;
  loadViewIfNeeded();
  if (appearing) viewWillAppear(animated);
  else viewWillDisappear(animated);
  for (ViewController* c : appearanceChildren()) c->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
  // An end without a matching begin does nothing, so a child that took no part in the transition
  // gets no call.
  if (appearance_ != Appearance::Appearing && appearance_ != Appearance::Disappearing) return;
  bool appearing = appearance_ == Appearance::Appearing;
  appearance_ = appearing ? Appearance::Appeared : Appearance::Disappeared;
  if (appearing) viewDidAppear(animatedTransition_);
  else viewDidDisappear(animatedTransition_);
  for (ViewController* c : appearanceChildren()) c->endAppearanceTransition();
}

ViewController& ViewController::presentationRoot() {
  ViewController* c = this;
  while (c->parent_) c = c->parent_;
  return *c;
}

void ViewController::whenIdle(std::function<void()> work) {
  if (transitioning_) afterTransition_.push_back(std::move(work));
  else work();
}

void ViewController::transitionEnded() {
  // The flag is cleared and the queue emptied before the work runs, because that work may start a
  // new transition. A queued presentation checks the flag again and goes back in the queue if so.
  transitioning_ = false;
  auto pending = std::move(afterTransition_);
  afterTransition_.clear();
  for (auto& w : pending) w();
}

void ViewController::runTransition(View& moving, bool in, bool animated, std::function<void()> done) {
  Animator& animator = Animator::current();
  if (!animated) {
    // The end still comes through the animator, so transitioning_ stays set until then and callers
    // see the same order of calls as with a slide.
    animator.animate(0, 0, 0, {}, [done = std::move(done)](bool) { done(); });
    return;
  }
  Rect frame = moving.frame();
  Point onScreen = frame.center();
  double h = moving.superview() ? moving.superview()->bounds().height() : frame.height();
  // With a superview 480 high and a centre at y 240, the hidden position is y 720, one full height
  // lower.
  Point below{onScreen.x, onScreen.y + h};
  if (in) moving.setCenter(below);
  // The changes block borrows locals by reference, so it has to run before animate() returns. The
  // completion instead copies what it needs and keeps the view alive.
  animator.animate(kTransitionSeconds, 0, AnimationOptionCurveEaseInOut, [&] { moving.setCenter(in ? onScreen : below); },
                   [done = std::move(done), &moving, onScreen, keep = moving.shared_from_this()](bool) {
                     // Puts a view that slid out back at its normal centre, ready to be shown
                     // again.
                     moving.setCenter(onScreen);
                     done();
                   });
}

void ViewController::presentViewController(Ptr controller, bool animated, std::function<void()> completion) {
  if (!controller) return;
  ViewController& root = presentationRoot();
  if (&root != this) return root.presentViewController(std::move(controller), animated, std::move(completion));
  if (transitioning_) {
    afterTransition_.push_back([self = shared_from_this(), controller, animated, completion]() mutable {
      self->presentViewController(std::move(controller), animated, std::move(completion));
    });
    return;
  }
  Window* window = view_ ? view_->window() : nullptr;
  // A refused presentation is logged and dropped, and its completion does not run.
  if (presented_ || controller->presenting_ || controller->parent_ || !window) {
    std::fprintf(stderr, "ui: %s cannot present %s: %s\n", className().c_str(), controller->className().c_str(),
                 presented_ ? "it already presents a screen"
                 : !window  ? "its view is not in a window"
                            : "that screen is already on display");
    return;
  }
  // Links and flags are set before the view loads, so its hooks can already see the presenter, and
  // another present call on this controller waits its turn.
  presented_ = controller;
  controller->presenting_ = this;
  controller->beingPresented_ = true;
  transitioning_ = true;
  // Loading here puts viewDidLoad ahead of the presenter's viewWillDisappear.
  View& presentedView = controller->view();
  presentedView.setFrame(window->bounds());
  bool covers = controller->style_ != ModalPresentationStyle::OverCurrentContext;
  if (covers) beginAppearanceTransition(false, animated);
  controller->beginAppearanceTransition(true, animated);
  window->addSubview(controller->viewPointer());
  auto self = shared_from_this();
  runTransition(presentedView, true, animated, [self, controller, covers, completion = std::move(completion)] {
    controller->beingPresented_ = false;
    controller->endAppearanceTransition();
    if (covers) {
      self->endAppearanceTransition();
      // The presenter's view stays until the slide is over, so it remains visible behind the
      // incoming one.
      if (self->view_) self->view_->removeFromSuperview();
    }
    // Runs with transitioning_ still set: a presentation asked of this controller here is queued
    // and starts from transitionEnded().
    if (completion) completion();
    self->transitionEnded();
  });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
  ViewController& root = presentationRoot();
  if (&root != this) return root.dismissViewController(animated, std::move(completion));
  // If A presents B and B presents nothing, dismissing B acts on A; if B presents C, the same call
  // removes C and keeps B.
  ViewController* presenter = presented_ ? this : presenting_;
  if (!presenter) return;
  auto self = presenter->shared_from_this();
  presenter->whenIdle([self, animated, completion = std::move(completion)]() mutable {
    // Read when the work runs, not when it was asked for, since an earlier dismissal may have left
    // nothing to do.
    Ptr controller = self->presented_;
    if (!controller) return;
    // A screen covered by another full-screen one is out of the window: the window is found on the
    // screens above it, before they go.
    Window* window = controller->view_ ? controller->view_->window() : nullptr;
    // Screens presented above the one going away leave with it, without their own transition.
    if (controller->presented_) {
      std::vector<Ptr> stack;
      for (Ptr c = controller->presented_; c; c = c->presented_) stack.push_back(c);
      // Topmost first: with B going away under C and D, D is unlinked from C before C is unlinked
      // from B. A screen already covered is Disappeared and gets no further calls.
      for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Ptr c = *it;
        if (!window && c->view_) window = c->view_->window();
        c->beginAppearanceTransition(false, false);
        c->endAppearanceTransition();
        if (c->view_) c->view_->removeFromSuperview();
        c->presenting_->presented_.reset();
        c->presenting_ = nullptr;
      }
    }
    bool covers = controller->style_ != ModalPresentationStyle::OverCurrentContext;
    self->transitioning_ = true;
    controller->beingDismissed_ = true;
    controller->beginAppearanceTransition(false, animated);
    if (covers) {
      // A covered presenter was taken out of the window, so it goes back beneath the leaving view
      // before that view slides off.
      if (window && self->view_ && !self->view_->superview()) {
        self->view_->setFrame(window->bounds());
        window->insertSubviewBelow(self->view_, controller->view_.get());
      }
      self->beginAppearanceTransition(true, animated);
    }
    View& moving = controller->view();
    self->runTransition(moving, false, animated, [self, controller, covers, completion = std::move(completion)] {
      if (covers) self->endAppearanceTransition();
      controller->endAppearanceTransition();
      controller->beingDismissed_ = false;
      if (controller->view_) controller->view_->removeFromSuperview();
      // The links outlast the did-calls, so those hooks can still see them, but are gone before
      // completion, so a presentation queued there finds presented_ empty.
      self->presented_.reset();
      controller->presenting_ = nullptr;
      if (completion) completion();
      self->transitionEnded();
    });
  });
}

}  // namespace velkor::platform::ui
