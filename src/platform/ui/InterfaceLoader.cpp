/*
 * Turns a JSON interface file into a tree of views and ties it to the object that owns it. The
 * loads end in loadParsed, which parses the file, lets Builder::build create the views recursively
 * and then lets Builder::bind connect outlets, actions and gestures. Binding waits for the
 * complete tree because a self-owned file's owner is the root view itself, and so that a view that
 * fails to build leaves the owner's outlets untouched. View classes are looked up in a registry
 * shared by the whole program, so an additional class has to be registered before a file naming it
 * is loaded.
 */
#include "platform/ui/InterfaceLoader.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/foundation/Paths.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/DemoViewController.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LongPressGestureRecognizer.hpp"
#include "platform/ui/PageControl.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/TextField.hpp"

namespace velkor::platform::ui {

using nlohmann::json;

namespace {

// A static inside a function is built on the first call, so a registration made during static
// initialisation elsewhere still finds the built-in classes in place.
std::map<std::string, InterfaceLoader::ViewFactory>& viewClasses() {
  static std::map<std::string, InterfaceLoader::ViewFactory> classes = {
      {"View", [] { return View::make(); }},
      {"Label", [] { return View::make<Label>(); }},
      {"Button", [] { return View::make<Button>(); }},
      {"ImageView", [] { return View::make<ImageView>(); }},
      {"ScrollView", [] { return View::make<ScrollView>(); }},
      {"TableView", [] { return View::make<TableView>(); }},
      {"TableViewCell", [] { return View::make<TableViewCell>(); }},
      {"CollectionView", [] { return View::make<CollectionView>(); }},
      {"CollectionViewCell", [] { return View::make<CollectionViewCell>(); }},
      {"Switch", [] { return View::make<Switch>(); }},
      {"Slider", [] { return View::make<Slider>(); }},
      {"PageControl", [] { return View::make<PageControl>(); }},
      {"ActivityIndicatorView", [] { return View::make<ActivityIndicatorView>(); }},
      {"TextField", [] { return View::make<TextField>(); }},
  };
  return classes;
}

// Serves makeOwner and registerOwnerClass; loading does not consult it, since the caller passes
// the owner in or the root view takes that part.
std::map<std::string, InterfaceLoader::OwnerFactory>& ownerClasses() {
  static std::map<std::string, InterfaceLoader::OwnerFactory> classes = {
      {"DemoViewController", [] { return std::make_shared<DemoViewController>(); }},
  };
  return classes;
}

// Parse errors are rethrown as InterfaceError, so callers see one exception type and the message
// starts with the file.
json readJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InterfaceError(file.string() + ": cannot be read");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw InterfaceError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
}

// The state of one load: build fills connections and outletNames, bind then reads the connections.
// Use a fresh Builder for each file, or outlet names of an earlier one would count as duplicates.
struct Builder {
  InterfaceReader reader;
  // What one view still needs from the owner. The shared pointer keeps the view alive until bind
  // has run.
  struct Connection {
    std::shared_ptr<View> view;
    std::string outlet;
    // Pairs of control event and action name; the name is looked up in bind.
    std::vector<std::pair<unsigned, std::string>> actions;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures;
  };
  std::vector<Connection> connections;
  std::set<std::string> outletNames;

  // Creates the view for one node and, by recursion, those below it. The path exists for error
  // messages: the root is "view", its second child "view/1", and if that child has the outlet
  // btnAlert, its own first child is "view/1 btnAlert/0".
  View::Ptr build(const json& node, const std::string& path) {
    reader.setPlace(path);
    if (!node.is_object()) reader.fail("a view must be an object, found " + node.dump());
    // A node without a class becomes a plain View.
    std::string cls = node.contains("class") ? reader.string(node["class"]) : "View";
    auto factory = viewClasses().find(cls);
    if (factory == viewClasses().end()) reader.fail("unknown view class \"" + cls + "\"");
    View::Ptr view = factory->second();
    Connection c{view, {}, {}, {}};
    std::string here = path;
    if (node.contains("outlet")) {
      c.outlet = reader.string(node["outlet"]);
      // The set spans the whole file, so two views in distant branches cannot claim the same
      // outlet either.
      if (!outletNames.insert(c.outlet).second) reader.fail("outlet \"" + c.outlet + "\" is named twice");
      view->setOutletName(c.outlet);
      here = path + " " + c.outlet;
    }
    // nlohmann::json keeps object keys sorted, so properties are applied in alphabetical order,
    // not in the order written: "font" comes before "text" wherever it stands. A property must not
    // rely on the file's order to work.
    for (auto& [key, value] : node.items()) {
      reader.setPlace(here + ", key " + key);
      if (key == "class" || key == "outlet" || key == "subviews") continue;
      if (key == "actions") {
        if (!value.is_object()) reader.fail("actions must map control events to action names");
        // bind casts this view to Control without checking, which is valid because of this test.
        if (!dynamic_cast<Control*>(view.get())) reader.fail("a " + cls + " is not a control and sends no actions");
        for (auto& [event, action] : value.items()) {
          unsigned e = controlEventNamed(event);
          if (e == 0) reader.fail("unknown control event \"" + event + "\"");
          c.actions.emplace_back(e, reader.string(action));
        }
        continue;
      }
      if (key == "gestures") {
        if (!value.is_array()) reader.fail("gestures must be a list");
        for (const auto& g : value) {
          if (!g.is_object() || !g.contains("type") || !g.contains("action")) {
            reader.fail("a gesture is {\"type\": \"tap\" or \"longPress\", \"action\": NAME}");
          }
          std::string type = reader.string(g["type"]);
          std::shared_ptr<GestureRecognizer> r;
          if (type == "tap") r = std::make_shared<TapGestureRecognizer>();
          else if (type == "longPress") r = std::make_shared<LongPressGestureRecognizer>();
          else reader.fail("unknown gesture type \"" + type + "\"");
          r->setActionName(reader.string(g["action"]));
          c.gestures.push_back(r);
        }
        continue;
      }
      // Keys not handled above belong to the view class; false from applyProperty means that
      // neither it nor its bases know the key, so a misspelt property stops the load.
      if (!view->applyProperty(key, value, reader)) reader.fail("a " + cls + " has no property \"" + key + "\"");
    }
    if (node.contains("subviews")) {
      // The key loop left the place at its last key, so it is set back to the view itself.
      reader.setPlace(here);
      const json& subs = node["subviews"];
      if (!subs.is_array()) reader.fail("subviews must be a list");
      for (std::size_t i = 0; i < subs.size(); ++i) {
        // Children are added in list order, after the parent has received all its properties.
        view->addSubview(build(subs[i], here + "/" + std::to_string(i)));
      }
    }
    // Added after the recursion, so children are bound before their parent and the root comes
    // last.
    connections.push_back(std::move(c));
    return view;
  }

  // Resolves the collected names against what the owner offers. Without an owner, outlet names are
  // passed over, but an action or gesture is an error because nothing could receive it.
  void bind(InterfaceOwner* owner, const std::string& ownerClass) {
    InterfaceBindings bindings;
    // The bindings refer to the owner's own slots, so assigning an outlet writes straight into the
    // owner's member.
    if (owner) owner->bindInterface(bindings);
    for (auto& c : connections) {
      reader.setPlace(c.outlet.empty() ? "" : "outlet " + c.outlet);
      if (!c.outlet.empty() && owner) {
        if (!bindings.hasOutlet(c.outlet)) reader.fail("\"" + c.outlet + "\" is not an outlet of " + ownerClass);
        if (!bindings.assign(c.outlet, c.view)) {
          reader.fail("outlet \"" + c.outlet + "\" of " + ownerClass + " cannot hold a " + c.view->className());
        }
      }
      for (auto& [event, name] : c.actions) {
        const InterfaceBindings::Action* action = owner ? bindings.findAction(name) : nullptr;
        if (!action) reader.fail("\"" + name + "\" is not an action of " + (owner ? ownerClass : "its owner (none)"));
        // findAction points into the local bindings, which end with this function; the copy lets
        // the handler outlive them.
        auto fn = *action;
        static_cast<Control&>(*c.view).addTarget([fn](Control& sender) { fn(sender); }, event, name);
      }
      for (auto& g : c.gestures) {
        const InterfaceBindings::Action* action = owner ? bindings.findAction(g->actionName()) : nullptr;
        if (!action) reader.fail("\"" + g->actionName() + "\" is not an action of " + (owner ? ownerClass : "its owner (none)"));
        auto fn = *action;
        // The action receives the view the recogniser is attached to, not the recogniser. Reports
        // in the Changed state are dropped, so a continuing gesture does not repeat the action
        // with every change.
        g->addAction([fn](GestureRecognizer& r) {
          if (r.view() && r.state() != GestureRecognizer::State::Changed) fn(*r.view());
        });
        c.view->addGestureRecognizer(g);
      }
    }
  }
};

// The common path of all loads. With selfOwned, or when the file says "self", the root view
// replaces any owner passed in.
View::Ptr loadParsed(const std::filesystem::path& file, InterfaceOwner* owner, bool selfOwned) {
  json doc = readJson(file);
  Builder b{InterfaceReader(file.string()), {}, {}};
  if (!doc.is_object() || !doc.contains("view")) b.reader.fail("expected {\"owner\": CLASS, \"view\": {…}}");
  // Just two keys are allowed at the top, so a misspelt "owner" is reported instead of being
  // ignored.
  for (auto& [key, value] : doc.items()) {
    if (key != "owner" && key != "view") b.reader.fail("unknown key \"" + key + "\"");
  }
  std::string ownerClass = doc.contains("owner") ? b.reader.string(doc["owner"]) : "";
  View::Ptr root = b.build(doc["view"], "view");
  if (selfOwned || ownerClass == "self") {
    // Null when the root is not an InterfaceOwner; bind then treats the file as having no owner.
    owner = dynamic_cast<InterfaceOwner*>(root.get());
    ownerClass = root->className();
  }
  // The class name is used for error messages here; "its owner" stands in when an owner was passed
  // but the file names none.
  b.bind(owner, ownerClass.empty() && owner ? "its owner" : ownerClass);
  return root;
}

}  // namespace

// Tries the variant before the plain name. For "Menu" a tablet looks for "Menu~ipad" and then
// "Menu", a four-inch phone for "Menu-568h" and then "Menu"; other screens look for "Menu" alone.
std::optional<std::filesystem::path> InterfaceLoader::locate(const std::string& name, const Screen& screen) {
  std::vector<std::string> candidates;
  if (screen.idiom() == UserInterfaceIdiom::Pad) candidates.push_back(name + "~ipad");
  else if (screen.isFourInch()) candidates.push_back(name + "-568h");
  candidates.push_back(name);
  for (const auto& c : candidates) {
    if (auto file = Paths::resource("ui/" + c + ".json")) return file;
  }
  return std::nullopt;
}

View::Ptr InterfaceLoader::load(const std::string& name, InterfaceOwner* owner, const Screen& screen) {
  auto file = locate(name, screen);
  if (!file) throw InterfaceError("ui/" + name + ".json: no such interface file among the resources");
  return loadFile(*file, owner);
}

// Takes the path as given, without choosing a variant for the screen.
View::Ptr InterfaceLoader::loadFile(const std::filesystem::path& file, InterfaceOwner* owner) {
  return loadParsed(file, owner, false);
}

View::Ptr InterfaceLoader::loadSelfOwned(const std::string& name, const Screen& screen) {
  auto file = locate(name, screen);
  if (!file) throw InterfaceError("ui/" + name + ".json: no such interface file among the resources");
  return loadParsed(*file, nullptr, true);
}

// Reads the name without building a view, so the file's view classes need not be registered.
// "self" is returned as it stands.
std::string InterfaceLoader::ownerClassOf(const std::filesystem::path& file) {
  json doc = readJson(file);
  if (!doc.is_object()) throw InterfaceError(file.string() + ": expected an object");
  if (!doc.contains("owner")) return "";
  if (!doc["owner"].is_string()) throw InterfaceError(file.string() + ": \"owner\" must be a class name");
  return doc["owner"].get<std::string>();
}

// A name already present is replaced, built-in classes included. The factory must return a view,
// never null, because build uses the result at once.
void InterfaceLoader::registerViewClass(const std::string& name, ViewFactory factory) {
  viewClasses()[name] = std::move(factory);
}

void InterfaceLoader::registerOwnerClass(const std::string& name, OwnerFactory factory) {
  ownerClasses()[name] = std::move(factory);
}

// An unregistered name gives null rather than an error.
std::shared_ptr<InterfaceOwner> InterfaceLoader::makeOwner(const std::string& name) {
  auto it = ownerClasses().find(name);
  return it == ownerClasses().end() ? nullptr : it->second();
}

// A file name found in several folders is listed once, from the earliest folder. Variants such as
// "Menu~ipad.json" have names of their own and are listed beside the plain file.
std::vector<std::filesystem::path> InterfaceLoader::allFiles() {
  std::vector<std::filesystem::path> files;
  std::set<std::string> seen;
  for (const auto& folder : Paths::resourceFolders()) {
    // With the error code, a folder that has no ui/ yields an empty listing instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "ui", ec)) {
      if (entry.path().extension() != ".json") continue;
      if (seen.insert(entry.path().filename().string()).second) files.push_back(entry.path());
    }
  }
  return files;
}

}  // namespace velkor::platform::ui
