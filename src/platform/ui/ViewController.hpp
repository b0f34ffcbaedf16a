// A screen: its view, loaded on first use from the interface file named after the controller
// (outlets and actions bound by name), the appearance life cycle, modal presentation with the
// animated flag and a completion, and child controllers.
//
// Presenting B from A, full screen or current context: B viewDidLoad (first time), A
// viewWillDisappear, B viewWillAppear, then once the transition ends B viewDidAppear, A
// viewDidDisappear, completion; A's view leaves the window. Over the current context, A stays
// on screen and gets no calls. Dismissing: B viewWillDisappear, A viewWillAppear, then A
// viewDidAppear, B viewDidDisappear, completion. Without animation the transition ends at the
// next animation tick (the next frame), as on the phone platform.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Responder.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class NavigationController;
class Window;

enum class ModalPresentationStyle { FullScreen, CurrentContext, OverCurrentContext };

class ViewController : public Responder, public InterfaceOwner, public std::enable_shared_from_this<ViewController> {
 public:
  using Ptr = std::shared_ptr<ViewController>;

  /// The view comes from the interface file named after the class, when there is one.
  ViewController() = default;
  /// The view comes from `nibName`, which must exist.
  explicit ViewController(std::string nibName) : nibName_(std::move(nibName)) {}
  ~ViewController() override;

  virtual std::string className() const;
  /// The interface file's name (without variant or extension); the class name unless given.
  std::string nibName() const { return nibName_.empty() ? className() : nibName_; }

  /// The view, loaded first if needed. When its interface file is missing or bad the error (naming
  /// the file) goes to stderr and the view is an empty one of the screen's size.
  View& view();
  const View::Ptr& viewPointer();
  bool isViewLoaded() const { return view_ != nullptr; }
  void loadViewIfNeeded() { view(); }
  void setView(View::Ptr view);

  // Life cycle, for subclasses.
  /// Makes the view: from the interface file when there is one, else a plain view of the screen's size.
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) {}
  virtual void viewDidAppear(bool animated) {}
  virtual void viewWillDisappear(bool animated) {}
  virtual void viewDidDisappear(bool animated) {}

  // Modal presentation.
  void presentViewController(Ptr controller, bool animated, std::function<void()> completion = {});
  /// Dismisses what this controller presented, or this controller when it presents nothing.
  void dismissViewController(bool animated, std::function<void()> completion = {});
  ViewController* presentingViewController() const { return presenting_; }
  ViewController* presentedViewController() const { return presented_.get(); }
  ModalPresentationStyle modalPresentationStyle() const { return style_; }
  void setModalPresentationStyle(ModalPresentationStyle style) { style_ = style; }
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }

  // Children.
  void addChildViewController(const Ptr& child);
  void removeFromParentViewController();
  ViewController* parentViewController() const { return parent_; }
  const std::vector<Ptr>& childViewControllers() const { return children_; }
  NavigationController* navigationController() const;

  Responder* nextResponder() const override;
  /// Objects other rooms attach to a screen under a key of their own; they go with the screen.
  std::shared_ptr<void> associatedObject(const void* key) const {
    const auto found = associated_.find(key);
    return found == associated_.end() ? nullptr : found->second;
  }
  void setAssociatedObject(const void* key, std::shared_ptr<void> object) { associated_[key] = std::move(object); }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  /// Whether the view is on screen (between will-appear and will-disappear, both included).
  bool isAppearing() const { return appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared; }

  // Appearance calls, also forwarded to the children that are on screen.
  void beginAppearanceTransition(bool appearing, bool animated);
  void endAppearanceTransition();

 protected:
  /// The children that share this controller's appearance (all by default).
  virtual std::vector<ViewController*> appearanceChildren() const;

 private:
  enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
  /// The controller that presents for this one: the topmost parent.
  ViewController& presentationRoot();
  void runTransition(View& moving, bool in, bool animated, std::function<void()> done);
  void whenIdle(std::function<void()> work);
  void transitionEnded();

  std::string nibName_;
  View::Ptr view_;
  std::string title_;
  ModalPresentationStyle style_ = ModalPresentationStyle::FullScreen;
  Ptr presented_;
  ViewController* presenting_ = nullptr;
  ViewController* parent_ = nullptr;
  std::vector<Ptr> children_;
  Appearance appearance_ = Appearance::Disappeared;
  bool appearingTarget_ = false;
  bool animatedTransition_ = false;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  bool transitioning_ = false;
  std::vector<std::function<void()>> afterTransition_;
  std::map<const void*, std::shared_ptr<void>> associated_;
};

}  // namespace velkor::platform::ui
