/*
 * Runs script commands that drive the UI and check it. `run` picks the command by name, views are
 * looked up in a flattened view tree, and touches enter through the window's `sendTouch`, stamped
 * by `now_`. The script host advances frames in between, so the UI can react before the next step.
 * A command that cannot be carried out throws a ScriptError saying why.
 */
#include "platform/ui/UIScriptCommands.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/ui/Button.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/GestureRecognizer.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Switch.hpp"

namespace velkor::platform::ui {
namespace {

// Lists a parent before its children and siblings in subview order; `candidates` relies on this
// when it walks the list backwards.
void collect(View& v, std::vector<View*>& out) {
  out.push_back(&v);
  for (auto& s : v.subviews()) collect(*s, out);
}

// Checks each ancestor's own alpha, not their product. Position plays no part, so a row scrolled
// out of sight still counts as visible.
bool isVisible(const View& v) {
  for (const View* p = &v; p; p = p->superview()) {
    if (p->isHidden() || p->alpha() < 0.01) return false;
  }
  return v.window() != nullptr;
}

// Displayed text counts only for a Control, so a plain label answers to its outlet name or a
// gesture's action, not to its words.
bool answersTo(View& v, const std::string& name) {
  if (v.outletName() == name) return true;
  if (auto* c = dynamic_cast<Control*>(&v)) {
    for (auto& a : c->actionNames()) {
      if (a == name) return true;
    }
    if (c->displayedText() == name) return true;
  }
  for (auto& r : v.gestureRecognizers()) {
    if (r->actionName() == name) return true;
  }
  return false;
}

std::string describe(const View& v) {
  return v.className() + (v.outletName().empty() ? "" : " " + v.outletName()) +
         (v.displayedText().empty() ? "" : " \"" + v.displayedText() + "\"");
}

}  // namespace

UIScriptCommands::UIScriptCommands(Window& window, std::function<double()> now, std::ostream& out)
    : window_(window), now_(std::move(now)), out_(out) {}

// Keep this list in step with the branches of `run`; a name accepted here without a branch ends in
// the error at its end.
bool UIScriptCommands::handles(const std::string& name) const {
  return name == "tap" || name == "drag" || name == "dump" || name == "expect" || name == "type" || name == "reveal" ||
         name == "await";
}

void UIScriptCommands::touch(int phase, Point p) {
  platform::TouchEvent e;
  e.phase = static_cast<platform::TouchEvent::Phase>(phase);
  // The same id throughout makes the Began, Moved and Ended events of a gesture belong to one
  // finger.
  e.id = 0;
  e.x = p.x;
  e.y = p.y;
  e.timestamp = now_();
  window_.sendTouch(e);
}

void UIScriptCommands::tapAt(Point p, platform::ScriptHost& host) {
  using Phase = platform::TouchEvent::Phase;
  touch(static_cast<int>(Phase::Began), p);
  // A frame between press and release keeps them out of the same frame.
  host.runFrames(1);
  touch(static_cast<int>(Phase::Ended), p);
  host.runFrames(1);
}

namespace {

/// The centre of `v` in window points.
Point centreOnScreen(const View& v) { return v.convertPointToView(v.bounds().center(), nullptr); }

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Splits "NAME near TEXT" into its two halves; `near` stays empty without the word.
std::string splitNear(const std::string& target, std::string& near) {
  const std::string word = " near ";
  // The first " near " splits: "Buy near Gold Pack" gives "Buy" and "Gold Pack".
  const std::size_t at = target.find(word);
  if (at == std::string::npos) return target;
  near = target.substr(at + word.size());
  return target.substr(0, at);
}

}  // namespace

// Returns the first match in tree order. Unlike `answersTo`, it compares the displayed text of any
// view, labels included.
View* UIScriptCommands::findShown(const std::string& text) const {
  window_.layoutIfNeeded();
  std::vector<View*> all;
  collect(window_, all);
  for (View* v : all) {
    if (isVisible(*v) && (v->displayedText() == text || v->outletName() == text)) return v;
  }
  return nullptr;
}

// Hidden and disabled views stay in the result, so `findTappable` can say why a name failed. `why`
// is filled only when the "near" text is not shown; callers test it to tell that case from an
// empty result.
std::vector<View*> UIScriptCommands::candidates(const std::string& target, std::string& name, std::string& why) const {
  std::string near;
  name = splitNear(target, near);
  window_.layoutIfNeeded();
  std::vector<View*> all;
  collect(window_, all);
  std::vector<View*> found;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {  // front-most first
    if (answersTo(**it, name)) found.push_back(*it);
  }
  if (near.empty()) return found;
  const View* anchor = findShown(near);
  if (!anchor) {
    why = "nothing on screen shows \"" + near + "\"";
    return {};
  }
  // Rows of cards repeat their buttons' names: the one meant is the one closest to its card's title.
  const Point from = centreOnScreen(*anchor);
  // The stable sort keeps the front-most first among views equally far from the anchor.
  std::stable_sort(found.begin(), found.end(), [&](View* a, View* b) {
    return distance(centreOnScreen(*a), from) < distance(centreOnScreen(*b), from);
  });
  return found;
}

View* UIScriptCommands::findTappable(const std::string& target, std::string& why) const {
  std::string name;
  const std::vector<View*> found = candidates(target, name, why);
  if (!why.empty()) return nullptr;
  View* hiddenMatch = nullptr;
  View* disabledMatch = nullptr;
  for (View* v : found) {
    if (!isVisible(*v)) {
      // Remembers the first hidden match for the message, while the search goes on for a usable
      // one.
      hiddenMatch = hiddenMatch ? hiddenMatch : v;
      continue;
    }
    if (!v->isEnabledForDisplay()) {
      disabledMatch = disabledMatch ? disabledMatch : v;
      continue;
    }
    View* hit = window_.hitTest(centreOnScreen(*v));
    // The hit may be a view inside the control, so ancestry is tested, not equality. A covered
    // match ends the search rather than letting the tap fall to another view of the same name.
    if (!hit || !hit->isDescendantOf(v)) {
      why = "\"" + name + "\" (" + describe(*v) + ") is covered by " + (hit ? describe(*hit) : "nothing that takes touches");
      return nullptr;
    }
    return v;
  }
  // A visible but disabled match is reported ahead of a hidden one.
  if (disabledMatch) why = "\"" + name + "\" (" + describe(*disabledMatch) + ") is disabled";
  else if (hiddenMatch) why = "\"" + name + "\" (" + describe(*hiddenMatch) + ") is hidden";
  else why = "no control called \"" + name + "\" on screen";
  return nullptr;
}

void UIScriptCommands::reveal(const std::string& target) {
  std::string name, why;
  View* chosen = nullptr;
  for (View* v : candidates(target, name, why)) {
    if (isVisible(*v)) {
      chosen = v;
      break;
    }
  }
  if (!why.empty()) throw platform::ScriptError("reveal: " + why);
  // The fallback lets a plain label be revealed by its text, which `candidates` does not match.
  if (!chosen) chosen = findShown(name);
  if (!chosen) throw platform::ScriptError("reveal: nothing called or showing \"" + name + "\" is shown");
  // Innermost first, so an outer scroll view brings in the inner one where it settled.
  for (View* p = chosen->superview(); p; p = p->superview()) {
    if (auto* scroll = dynamic_cast<ScrollView*>(p)) {
      // The rectangle is converted anew for each scroll view, because scrolling an inner one has
      // moved the target within the outer ones.
      scroll->scrollRectToVisible(chosen->convertRectToView(chosen->bounds(), scroll), false);
    }
  }
  window_.layoutIfNeeded();
}

std::string UIScriptCommands::dump() const {
  window_.layoutIfNeeded();
  nlohmann::json out;
  out["controllers"] = nlohmann::json::array();
  for (ViewController* c : window_.presentedStack()) out["controllers"].push_back(c->className());
  out["views"] = nlohmann::json::array();
  // All presented controllers are listed by class, but only the top one's views are walked, and
  // only if already loaded, so a dump does not itself load a view.
  ViewController* top = window_.topViewController();
  if (top && top->isViewLoaded()) {
    std::function<void(View&)> walk = [&](View& v) {
      Rect f = v.convertRectToView(v.bounds(), nullptr);
      auto round2 = [](double x) { return std::round(x * 100) / 100; };
      nlohmann::json entry = {{"class", v.className()},
                              {"outlet", v.outletName()},
                              {"text", v.displayedText()},
                              {"frame", {round2(f.minX()), round2(f.minY()), round2(f.width()), round2(f.height())}},
                              {"hidden", v.isHidden()},
                              {"enabled", v.isEnabledForDisplay()}};
      // A switch's state is what a script checks after a flip.
      if (auto* s = dynamic_cast<Switch*>(&v)) entry["value"] = s->isOn();
      // Text that does not fit its place is what a layout check looks for: cut short, or shrunk.
      if (auto* b = dynamic_cast<Button*>(&v); b && !b->titleFits()) entry["cut"] = true;
      if (auto* l = dynamic_cast<Label*>(&v)) {
        const Label::TextFit fit = l->textFit();
        if (!fit.whole) entry["cut"] = true;
        // A scale within a thousandth of 1 counts as unshrunk.
        if (fit.scale < 0.999) entry["textScale"] = round2(fit.scale);
      }
      out["views"].push_back(std::move(entry));
      if (v.isHidden()) return;  // what a hidden view holds is not on screen
      for (auto& s : v.subviews()) walk(*s);
    };
    walk(top->view());
  }
  return out.dump();
}

void UIScriptCommands::run(const platform::ScriptCommand& c, platform::ScriptHost& host) {
  using Phase = platform::TouchEvent::Phase;
  if (c.name == "dump") {
    out_ << dump() << std::endl;
    return;
  }
  if (c.name == "type") {
    if (c.rest.empty()) throw platform::ScriptError("type: no text given");
    if (!window_.insertText(c.rest)) throw platform::ScriptError("type: no text field is being edited");
    return;
  }
  if (c.name == "expect") {
    std::string text = c.rest;
    if (text.empty()) throw platform::ScriptError("expect: no text given");
    window_.layoutIfNeeded();
    std::vector<View*> all;
    collect(window_, all);
    std::string seen;
    for (View* v : all) {
      if (!isVisible(*v) || v->displayedText().empty()) continue;
      // The match must be exact and the first one ends the command; the other texts are gathered
      // only for the error message.
      if (v->displayedText() == text) return;
      seen += (seen.empty() ? "\"" : ", \"") + v->displayedText() + "\"";
    }
    throw platform::ScriptError("expect: nothing on screen shows \"" + text + "\" (shown: " + (seen.empty() ? "nothing" : seen) + ")");
  }
  if (c.name == "tap") {
    // Two arguments with a numeric first one are a point, as in "tap 120 48.5"; anything else is a
    // name, taken from the whole rest of the line so it may hold blanks.
    if (c.args.size() == 2 && c.args[0].find_first_not_of("0123456789.-") == std::string::npos) {
      tapAt({c.number(0, "x"), c.number(1, "y")}, host);
      return;
    }
    if (c.args.empty()) throw platform::ScriptError("tap: expected a control's name or X Y");
    std::string name = c.rest;
    std::string why;
    View* v = findTappable(name, why);
    if (!v) throw platform::ScriptError("tap: " + why);
    // This is the same centre that `findTappable` hit-tested, and no frame runs in between.
    tapAt(v->convertPointToView(v->bounds().center(), nullptr), host);
    return;
  }
  if (c.name == "await") {
    if (c.args.empty()) throw platform::ScriptError("await: expected a text or an outlet name");
    std::string target = c.rest;
    double limit = 30;
    // A trailing number is the limit only when something precedes it: "await Ready 5" waits 5
    // seconds for "Ready", while "await 5" waits 30 for the text "5".
    if (c.args.size() >= 2 && c.args.back().find_first_not_of("0123456789.") == std::string::npos) {
      limit = c.number(c.args.size() - 1, "seconds");
      target = target.substr(0, target.rfind(' '));
    }
    // The limit runs on real time, not on `now_`.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    for (;;) {
      // Looked for before the deadline is tested, so even a limit of 0 checks once.
      if (findShown(target)) return;
      if (std::chrono::steady_clock::now() > deadline) {
        throw platform::ScriptError("await: \"" + target + "\" not shown within " + std::to_string(limit) + " s");
      }
      host.runFrames(6);
    }
  }
  if (c.name == "reveal") {
    if (c.rest.empty()) throw platform::ScriptError("reveal: expected a control's name or a text");
    reveal(c.rest);
    host.runFrames(1);
    return;
  }
  if (c.name == "drag") {
    if (c.args.size() != 5) throw platform::ScriptError("drag: expected X1 Y1 X2 Y2 SECONDS");
    Point a{c.number(0, "x1"), c.number(1, "y1")}, b{c.number(2, "x2"), c.number(3, "y2")};
    const double seconds = c.seconds(4);
    touch(static_cast<int>(Phase::Began), a);
    host.runFor(seconds, [&](double elapsed) {
      // Going from x 100 to 300 over 2 seconds, 0.5 elapsed gives 0.25 and x 150. A duration of 0
      // jumps straight to the end, avoiding a division by zero.
      double f = seconds > 0 ? std::min(1.0, elapsed / seconds) : 1;
      touch(static_cast<int>(Phase::Moved), {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
    });
    // Whatever the last step reached, the finger arrives exactly at the end point before it lifts.
    touch(static_cast<int>(Phase::Moved), b);
    touch(static_cast<int>(Phase::Ended), b);
    host.runFrames(1);
    return;
  }
  throw platform::ScriptError(c.name + ": not a UI command");
}

}  // namespace velkor::platform::ui
