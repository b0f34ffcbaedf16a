/*
 * Keeps a fixed table of known settings and, in each object, a map with a value for every one of
 * them. The values are laid down in layers: the constructor copies the defaults, `load` applies
 * the file's lines and then the environment. The file, the environment and `set` all pass through
 * `assign`, which turns away unknown names and blanks refused host addresses, so readers can take
 * an empty host to mean that the service is off. Mistakes are collected in `problems_` and never
 * stop a load. One shared instance is built on first use under a mutex.
 */
#include "platform/net/ServiceSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "platform/foundation/Paths.hpp"
#include "platform/net/Url.hpp"

namespace velkor::platform {

namespace {

// The ad networks' ids name the desktop's house-ad back end, which every network client runs on.
constexpr const char* kHouseAds = "house";

// Hosts first, then ids and keys. Service hosts are the maker's and run by nobody here, so they
// default to empty; ids default to empty as well, but for the ad networks' placeholder. The one
// key with a value is the scrambling key of the enciphered dates, whose built-in default texts
// need some key to decode.
const std::vector<ServiceSettings::Setting> kSettings = {
    {"file_host", "", false, true, "remote settings file and A/B test file"},
    {"promo_config_url", "", false, true, "cross-promotion settings file (the whole address)"},
    {"promo_image_host", "", false, true, "marketing file host of the cross-promotion pictures"},
    {"tournaments_host", "", false, true, "tournaments server"},
    {"data_api_host", "", false, true, "data API of the cloud item sync"},
    {"data_api_secret", "", true, false, "consumer secret of the data API (31 lower-case letters)"},
    {"analytics_host", "", false, true, "analytics upload and install attribution"},
    {"level_server_host", "", false, true, "user-level server (with the prefix of its storage area)"},
    {"level_thumbnail_host", "", false, true, "web host of the user-level server's gift thumbnails (/thumbs/ID.jpg)"},
    {"level_editor_url", "", false, true, "the level-editor information page (the whole address)"},
    {"level_site_url", "", false, false, "the web site named on the user-levels status card, where tracks are built"},
    {"level_code_salt", "3e1a7c05d4f2b0a96e3d", false, false, "text put before a six-letter level code to make the level's id"},
    {"push_token_host", "", false, true, "push-token server"},
    {"credential_host", "", false, true, "cloud credential server"},
    {"geoip_host", "", false, true, "geo-IP locator"},
    {"link_shortener_host", "", false, true, "link shortener of new-game links"},
    {"product_page_url", "", false, true, "the game's web page named in new-game invitations (the whole address)"},
    {"cloud_table_host", "", false, true, "cloud table endpoint"},
    {"queue_host", "", false, true, "queue service endpoint"},
    {"cloud_region", "us-east-1", false, false, "region the cloud table and queue requests are signed for"},
    {"push_queue_url", "", false, true, "address of the push-notification queue"},
    {"random_opponents_queue_url", "", false, true, "address of the random-opponents queue"},
    {"game_sessions_table", "velkor_game_sessions_prod", false, false, "cloud table of the two-player games"},
    {"users_table", "velkor_users_prod", false, false, "cloud table of the multiplayer players (opponents, device tokens, counters)"},
    {"best_times_table", "velkor_single_player_best_times_prod", false, false, "cloud table of the single-player best times and ghosts"},
    {"lap_records_table", "velkor_lap_records_prod", false, false, "cloud table of the tournament tracks' ghosts"},
    {"ca_file", "", false, false, "a PEM file of certificate authorities trusted besides the system's"},
    {"ntp_servers", "", false, false, "network-time servers, `host[:port]` separated by commas, asked in order"},
    {"push_token_secret", "", true, false, "client secret of the push-token server (16 letters and digits)"},
    {"tournaments_consumer_key", "", false, false, "OAuth consumer key of the tournaments server"},
    {"tournaments_consumer_secret", "", true, false, "OAuth consumer secret of the tournaments server"},
    {"tournaments_vendor", "velkor", false, false, "vendor name in the tournaments server's Accept media type"},
    {"web_link_host", "", false, false, "host name of the game's track links (velkor://HOST/CODE)"},
    {"privacy_policy_url", "", false, true, "the maker's privacy-policy page, opened from the options screen"},
    {"support_email", "", false, false, "customer-support address of the tournaments' loading-problem mail (empty: no recipient)"},
    {"holiday_date_key", "5a17c3e94b08", true, false, "6-byte key (12 hex digits) of the enciphered dates"},
    {"admob_id", "", false, false, "banner ad-unit id"},
    {"crash_reporter_key", "", true, false, "crash reporter API key"},
    {"analytics_key_free", "", true, false, "analytics back end key, free edition"},
    {"analytics_key_paid", "", true, false, "analytics back end key, paid edition"},
    {"facebook_app_id", "", false, false, "Facebook application id"},
    {"facebook_graph_host", "", false, true, "Graph host of the social login (login, users, friends, pictures, requests)"},
    {"facebook_account", "", false, false, "the account the social login asks a token for (empty: the Graph host's own player)"},
    {"app_store_id_free", "", false, false, "App Store id, free edition"},
    {"app_store_id_paid", "", false, false, "App Store id, paid edition"},
    {"chartboost_app_id", kHouseAds, false, false, "interstitial network application id"},
    {"chartboost_signature", kHouseAds, true, false, "interstitial network signature"},
    {"adcolony_app_id_free", kHouseAds, false, false, "rewarded-video application id, free edition"},
    {"adcolony_app_id_paid", kHouseAds, false, false, "rewarded-video application id, paid edition"},
    {"adcolony_zone_ads", kHouseAds, false, false, "rewarded-video zone for players who see ads"},
    {"adcolony_zone_no_ads", kHouseAds, false, false, "rewarded-video zone for players without ads"},
    {"unity_ads_game_id", kHouseAds, false, false, "second rewarded-video network game id"},
};

// The pointer leads into the constant table, which never changes size, so it stays valid while the
// program runs. Null means that the name is unknown; `assign` relies on that to reject misspelt
// settings.
const ServiceSettings::Setting* find(std::string_view name) {
  for (const auto& s : kSettings) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// Removes "\r" too, so a settings file with Windows line ends gives the same values. Text made
// only of blanks comes back empty.
std::string trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// For example, file_host becomes VELKOR_FILE_HOST. The characters are taken as unsigned because
// toupper is undefined for negative values other than EOF.
std::string environmentName(std::string_view name) {
  std::string env = "VELKOR_";
  for (unsigned char c : name) env += static_cast<char>(std::toupper(c));
  return env;
}

std::mutex sharedMutex;
std::shared_ptr<const ServiceSettings> sharedSettings;

}  // namespace

const std::vector<ServiceSettings::Setting>& ServiceSettings::known() { return kSettings; }

// Gives every known name an entry, so a lookup that finds nothing in `values_` means an unknown
// name and not an unset one.
ServiceSettings::ServiceSettings() {
  for (const auto& s : kSettings) values_.emplace(s.name, s.defaultValue);
}

// The single way in for values after the defaults. `source` says where the value came from (file
// and line number, variable name or "set") and only labels the problems.
void ServiceSettings::assign(std::string_view name, std::string value, const std::string& source) {
  const Setting* setting = find(name);
  if (!setting) {
    problems_.push_back({source, "unknown setting \"" + std::string(name) + "\""});
    return;
  }
  if (setting->isHost && !value.empty()) {
    while (!value.empty() && value.back() == '/') value.pop_back();
    std::string why;
    if (!Url::isAllowed(value, &why)) {
      // A refused address leaves the service off rather than talking in clear to a remote host.
      problems_.push_back({source, std::string(name) + " = " + value + ": " + why + " (service left off)"});
      // Blanks the entry instead of keeping the earlier value, so a refused address from the
      // environment also discards a good one from the file.
      values_[setting->name] = "";
      return;
    }
  }
  values_[setting->name] = std::move(value);
}

// Later sources win, and so does the later of two lines with the same name. A missing file is no
// problem: the stream fails to open, the loop is skipped and the defaults remain.
ServiceSettings ServiceSettings::load(const std::filesystem::path& file, const EnvironmentLookup& lookup) {
  ServiceSettings settings;
  std::ifstream in(file);
  std::string line;
  int number = 0;
  while (in && std::getline(in, line)) {
    ++number;
    const std::string source = file.string() + ":" + std::to_string(number);
    const auto hash = line.find('#');
    // Without a "#", `hash` is npos and substr takes the whole line. A "#" starts a comment
    // wherever it stands, so a value cannot contain one.
    const std::string text = trim(std::string_view(line).substr(0, hash));
    if (text.empty()) continue;
    // Only the first "=" separates, so "a = b=c" gives the name "a" and the value "b=c". Nothing
    // after the "=" sets the value to empty.
    const auto eq = text.find('=');
    if (eq == std::string::npos) {
      settings.problems_.push_back({source, "expected `name = value`"});
      continue;
    }
    settings.assign(trim(std::string_view(text).substr(0, eq)), trim(std::string_view(text).substr(eq + 1)), source);
  }
  if (lookup) {
    // Walks the table and not the environment, so a misspelt variable goes unnoticed, unlike a
    // misspelt name in the file.
    for (const auto& s : kSettings) {
      const std::string env = environmentName(s.name);
      // A variable that is set but empty still counts and clears the file's value; only a null
      // answer leaves it alone.
      if (const char* v = lookup(env.c_str())) settings.assign(s.name, trim(v), env);
    }
  }
  return settings;
}

// Loads while holding the lock, so threads that arrive together load once. The mutex is not
// recursive: nothing called during the load may come back to `shared`. The reference points into
// the object that `sharedSettings` owns, so it must not be used after `setShared` or `resetShared`
// drops the last owner.
const ServiceSettings& ServiceSettings::shared() {
  std::lock_guard lock(sharedMutex);
  if (!sharedSettings) {
    sharedSettings = std::make_shared<const ServiceSettings>(
        load(Paths::defaultRoot() / kFileName, [](const char* name) { return std::getenv(name); }));
  }
  return *sharedSettings;
}

void ServiceSettings::setShared(std::shared_ptr<const ServiceSettings> settings) {
  std::lock_guard lock(sharedMutex);
  sharedSettings = std::move(settings);
}

// A null pointer is what `shared` tests for, so the next call there reads the file and environment
// again.
void ServiceSettings::resetShared() { setShared(nullptr); }

// Searches with the string_view itself, without building a string, thanks to the map's transparent
// std::less<>.
std::string ServiceSettings::value(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

// Applies the same checks as loading and reports nothing to the caller: a refused host ends up
// empty, with the reason in `problems`.
void ServiceSettings::set(std::string_view name, std::string value) { assign(name, std::move(value), "set"); }

// Also true for an unknown name, because `value` answers that with an empty string.
bool ServiceSettings::isOff(std::string_view hostSetting) const { return value(hostSetting).empty(); }

Result<std::string> ServiceSettings::url(std::string_view hostSetting, std::string_view path) const {
  const std::string host = value(hostSetting);
  if (host.empty()) return Error{std::string(hostSetting), "not set: the service is off"};
  std::string address = host;
  if (!path.empty() && path.front() != '/') address += '/';
  address += path;
  std::string why;
  // `assign` checked the host alone; this checks the complete address that the caller will use.
  if (!Url::isAllowed(address, &why)) return Error{std::string(hostSetting), why};
  return address;
}

// Follows the order of the table, not the map's alphabetical one.
std::string ServiceSettings::describe() const {
  std::string out;
  for (const auto& s : kSettings) {
    const std::string v = value(s.name);
    // An empty secret is printed as empty and not as "(set)", so the listing still shows which
    // keys are missing.
    out += std::string(s.name) + " = " + (s.secret && !v.empty() ? "(set)" : v) + "\n";
  }
  return out;
}

}  // namespace velkor::platform
