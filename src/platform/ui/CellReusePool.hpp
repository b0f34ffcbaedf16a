// The cell bookkeeping shared by table and collection views: a factory per reuse identifier and a
// queue of cells that scrolled away, handed back before a new cell is made.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"

namespace velkor::platform::ui {

template <class Cell>
class CellReusePool {
 public:
  using Factory = std::function<std::shared_ptr<Cell>()>;

  void registerCell(const std::string& identifier, Factory factory) { factories_[identifier] = std::move(factory); }

  /// Cells for `identifier` are loaded from the interface file `interfaceName`, whose root view
  /// must be a `Cell` (`kind` names it in the error otherwise).
  void registerInterface(const std::string& interfaceName, const std::string& identifier, const char* kind) {
    registerCell(identifier, [interfaceName, kind] {
      auto cell = std::dynamic_pointer_cast<Cell>(InterfaceLoader::loadSelfOwned(interfaceName));
      if (!cell) throw InterfaceError(interfaceName + ": the root view is not a " + kind);
      return cell;
    });
  }

  /// A cell waiting for reuse (prepared for it), else a new one from the registration, else nullptr.
  std::shared_ptr<Cell> dequeue(const std::string& identifier) {
    auto& queue = waiting_[identifier];
    if (!queue.empty()) {
      auto cell = queue.back();
      queue.pop_back();
      cell->prepareForReuse();
      return cell;
    }
    auto it = factories_.find(identifier);
    if (it == factories_.end()) return nullptr;
    auto cell = it->second();
    if (cell) cell->setReuseIdentifier(identifier);
    return cell;
  }

  void recycle(std::shared_ptr<Cell> cell) { waiting_[cell->reuseIdentifier()].push_back(std::move(cell)); }

  std::size_t waitingCount() const {
    std::size_t n = 0;
    for (const auto& [id, queue] : waiting_) n += queue.size();
    return n;
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<Cell>>> waiting_;
};

}  // namespace velkor::platform::ui
