// The remote-settings engine: a settings object filled from one remote file. A subclass names the
// file and binds remote key paths to its own properties (each with a built-in default) or to
// receivers that take a whole sub-tree. Properties live in a registry in place of key-value
// coding: named values with observers that are told the old and the new value at every
// assignment. A download is decoded, applied and kept in user defaults with its date; the kept
// copy is applied again at the next start. Callers queue blocks for the end of a download.
// Everything runs on the run loop's thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/KTBaseRemoteConfigProtocol.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor {

inline constexpr const char* KTRemoteConfigStatusChangedNotification = "KTRemoteConfigStatusChangedNotification";

class KTBaseRemoteConfig {
 public:
  /// 0 nothing yet, 1 ready from the kept copy or the defaults, 2 downloading, 3 failed, 4 applied.
  enum Status : int { kIdle = 0, kReady = 1, kDownloading = 2, kFailed = 3, kDownloaded = 4 };
  using SuccessBlock = std::function<void()>;
  using FailureBlock = std::function<void(const platform::UrlError& error)>;
  /// Told the property, its old and its new value.
  using Observer = std::function<void(const std::string& property, const platform::PlistValue& oldValue,
                                      const platform::PlistValue& newValue)>;

  /// What the engine works with; each null member means the application's own.
  struct Environment {
    platform::HttpSession* session = nullptr;
    platform::RunLoop* loop = nullptr;
    platform::UserDefaults* defaults = nullptr;
    platform::NotificationCenter* notifications = nullptr;
    std::shared_ptr<platform::Clock> clock;
  };

  explicit KTBaseRemoteConfig(Environment environment);
  virtual ~KTBaseRemoteConfig();
  KTBaseRemoteConfig(const KTBaseRemoteConfig&) = delete;
  KTBaseRemoteConfig& operator=(const KTBaseRemoteConfig&) = delete;

  // The hooks a subclass overrides.
  virtual std::optional<platform::PlistValue::Dictionary> parseDownloadedData(const std::string& data) { return std::nullopt; }
  virtual std::string remoteFileLocation() const { return {}; }
  virtual void setupMapping() {}
  virtual double redownloadRate() const { return 0.0; }
  virtual double timeoutInterval() const { return 30.0; }
  virtual std::string defaultsKeyStoredValues() const { return "is.dvx.RemoteConfig.config"; }
  virtual std::string defaultsKeyLastDownload() const { return "is.dvx.RemoteConfig.lastDownload"; }

  // Binding.
  void mapRemoteKeyPath(const std::string& keyPath, const std::string& property, platform::PlistValue defaultValue);
  void mapRemoteKeyPath(const std::string& keyPath, const std::string& property, platform::PlistValue defaultValue,
                        bool jsonEncrypted);
  void mapRemoteKeyPathDefaultInt(const std::string& keyPath, const std::string& property, std::int64_t value);
  void mapRemoteKeyPathDefaultBool(const std::string& keyPath, const std::string& property, bool value);
  void mapRemoteKeyPathDefaultDouble(const std::string& keyPath, const std::string& property, double value);
  /// A receiver of the sub-tree at `keyPath`; with defaults, they are delivered at once.
  void mapRemoteKeyPathToLocalClass(const std::string& keyPath, std::shared_ptr<KTBaseRemoteConfigProtocol> receiver,
                                    std::optional<platform::PlistValue> defaultValues = std::nullopt,
                                    bool jsonEncrypted = false);

  // Life and downloads.
  /// Applies the kept copy, if any (status 1, success blocks run).
  void loadConfig();
  void loadDefaults() { loadConfig(); }
  void downloadRemoteFile();
  void executeBlockWhenDownloaded(SuccessBlock onSuccess, FailureBlock onFailure);
  bool needsToDownloadRemoteFile() const;
  virtual void applyMapping(const platform::PlistValue::Dictionary& file);
  int status() const { return status_; }
  long responseStatusCode() const { return responseStatusCode_; }

  // The property registry.
  platform::PlistValue value(const std::string& property) const;
  /// Assigns and tells the property's observers, also when the value did not change.
  void setValue(const std::string& property, platform::PlistValue value);
  using ObserverToken = std::uint64_t;
  ObserverToken addObserver(const std::string& property, Observer observer);
  void removeObserver(ObserverToken token);

  // Encrypted fields (no field of the game is bound encrypted).
  void configureCryptoKey(std::string key) { cryptoKey_ = std::move(key); }
  /// AES-256-CBC under the key's SHA-256, a random IV in front; nullopt without a key.
  std::optional<platform::Bytes> encryptData(const platform::Bytes& data) const;
  /// Base64 text of `encryptData`'s form back to UTF-8 text; nullopt when anything fails.
  static std::optional<std::string> decrypt(const std::string& base64, const std::string& key);

  /// The value at a "."-separated key path of `file`, or none.
  static platform::PlistValue valueAtKeyPath(const platform::PlistValue::Dictionary& file, const std::string& keyPath);

 protected:
  /// Binds (setupMapping) and applies the kept copy; the most derived constructor calls it.
  void start();
  void statusChanged(int status);
  platform::RunLoop& loop() const;

 private:
  void runSuccessBlocks();
  void connectionFailed(const platform::UrlError& error);
  void finishedLoading();
  std::optional<platform::PlistValue> decryptedIfFlagged(const std::string& keyPath, const platform::PlistValue& value);

  Environment env_;
  long responseStatusCode_ = 0;
  int status_ = kIdle;
  std::string receivedData_;
  std::map<std::string, std::string> mapping_;
  std::map<std::string, std::shared_ptr<KTBaseRemoteConfigProtocol>> classMapping_;
  std::vector<SuccessBlock> successBlockArray_;
  std::vector<FailureBlock> failureBlockArray_;
  std::optional<std::string> cryptoKey_;
  std::map<std::string, bool> encryptedJsonFields_;
  std::map<std::string, platform::PlistValue> properties_;
  std::map<ObserverToken, std::pair<std::string, Observer>> observers_;
  ObserverToken nextToken_ = 1;
  std::shared_ptr<platform::HttpTask> task_;
};

}  // namespace velkor
