// The cloud store of earned items, by collection ("bikes"). So far the items earned in this run
// are kept in memory; the data-service sync is not built, so `sync` sends nothing.
#pragma once

#include <map>
#include <set>
#include <string>

namespace velkor {

class VelkorCloud {
 public:
  void earnedItem(const std::string& item, const std::string& fromCollection) { items_[fromCollection].insert(item); }
  void sync() { ++syncs_; }
  const std::set<std::string>& items(const std::string& collection) { return items_[collection]; }
  int syncCount() const { return syncs_; }

 private:
  std::map<std::string, std::set<std::string>> items_;
  int syncs_ = 0;
};

}  // namespace velkor
