/*
 * Keeps named settings filled from three layers, each laid over the one before: the defaults given
 * with the mapping, the last file kept in the user defaults, and a newly downloaded file. Both
 * kinds of file pass through applyMapping, which decrypts flagged fields and then either sets a
 * property, telling its observers, or hands the value to a receiver object. A download moves the
 * status to kDownloading and ends in connectionFailed or finishedLoading, which change the status
 * and run the waiting blocks. start() has to come first, since it sets up the mapping.
 */
#include "config/KTBaseRemoteConfig.hpp"

#include <cstdio>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/net/Url.hpp"

namespace velkor {

using platform::PlistValue;

// Each collaborator left empty is replaced by the shared one, so the other methods use these
// pointers without testing them.
KTBaseRemoteConfig::KTBaseRemoteConfig(Environment environment) : env_(std::move(environment)) {
  if (!env_.session) env_.session = &platform::HttpSession::shared();
  if (!env_.loop) env_.loop = &platform::RunLoop::main();
  if (!env_.defaults) env_.defaults = &platform::UserDefaults::standard();
  if (!env_.notifications) env_.notifications = &platform::NotificationCenter::defaultCenter();
  if (!env_.clock) env_.clock = platform::Clock::sharedPointer();
}

KTBaseRemoteConfig::~KTBaseRemoteConfig() {
  // The callbacks of a running download hold a plain `this`, so the download is cancelled before
  // the object goes away.
  if (task_) task_->cancel();
}

void KTBaseRemoteConfig::start() {
  // Must precede the load: applyMapping visits only the key paths registered here, and a default
  // set afterwards would overwrite the stored value.
  setupMapping();
  loadConfig();
}

platform::RunLoop& KTBaseRemoteConfig::loop() const { return *env_.loop; }

void KTBaseRemoteConfig::mapRemoteKeyPath(const std::string& keyPath, const std::string& property, PlistValue defaultValue) {
  mapping_[keyPath] = property;
  // The default is set at once, so the property has a value before any file is read, and observers
  // already registered for it are told.
  setValue(property, std::move(defaultValue));
}

void KTBaseRemoteConfig::mapRemoteKeyPath(const std::string& keyPath, const std::string& property, PlistValue defaultValue,
                                          bool jsonEncrypted) {
  // The flag concerns values from a file only; the default is taken as plain text.
  encryptedJsonFields_[keyPath] = jsonEncrypted;
  mapRemoteKeyPath(keyPath, property, std::move(defaultValue));
}

void KTBaseRemoteConfig::mapRemoteKeyPathDefaultInt(const std::string& keyPath, const std::string& property, std::int64_t value) {
  mapRemoteKeyPath(keyPath, property, PlistValue(value));
}

void KTBaseRemoteConfig::mapRemoteKeyPathDefaultBool(const std::string& keyPath, const std::string& property, bool value) {
  // A yes/no setting holds the number 1 or 0.
  mapRemoteKeyPath(keyPath, property, PlistValue(static_cast<std::int64_t>(value ? 1 : 0)));
}

void KTBaseRemoteConfig::mapRemoteKeyPathDefaultDouble(const std::string& keyPath, const std::string& property, double value) {
  mapRemoteKeyPath(keyPath, property, PlistValue(value));
}

void KTBaseRemoteConfig::mapRemoteKeyPathToLocalClass(const std::string& keyPath,
                                                      std::shared_ptr<KTBaseRemoteConfigProtocol> receiver,
                                                      std::optional<PlistValue> defaultValues, bool jsonEncrypted) {
  if (jsonEncrypted) encryptedJsonFields_[keyPath] = true;
  classMapping_[keyPath] = receiver;
  // The defaults go to the receiver as they are, without decryption, even when the field is
  // flagged.
  if (defaultValues && receiver) receiver->setValues(*defaultValues, keyPath);
}

PlistValue KTBaseRemoteConfig::value(const std::string& property) const {
  const auto found = properties_.find(property);
  return found == properties_.end() ? PlistValue() : found->second;
}

void KTBaseRemoteConfig::setValue(const std::string& property, PlistValue value) {
  // The subscript creates a missing entry, so the first call for a property reports an empty old
  // value. The new value is stored before the observers run, so one that calls value() sees it.
  // They are told even when the new value equals the old.
  PlistValue old = std::move(properties_[property]);
  properties_[property] = value;
  // Copied first: an observer may add or remove observers.
  std::vector<Observer> told;
  for (const auto& [token, entry] : observers_) {
    if (entry.first == property) told.push_back(entry.second);
  }
  for (const Observer& o : told) o(property, old, value);
}

KTBaseRemoteConfig::ObserverToken KTBaseRemoteConfig::addObserver(const std::string& property, Observer observer) {
  const ObserverToken token = nextToken_++;
  observers_[token] = {property, std::move(observer)};
  return token;
}

void KTBaseRemoteConfig::removeObserver(ObserverToken token) { observers_.erase(token); }

// Walks down one dictionary per dot: "ads.banner.rate" looks up "ads", then "banner" inside it,
// and returns what is found at "rate". A missing key, or a value on the way that is not a
// dictionary, gives an empty value. A key that itself contains a dot cannot be reached.
PlistValue KTBaseRemoteConfig::valueAtKeyPath(const PlistValue::Dictionary& file, const std::string& keyPath) {
  const PlistValue::Dictionary* level = &file;
  std::string::size_type from = 0;
  for (;;) {
    const auto dot = keyPath.find('.', from);
    const std::string key = keyPath.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    const auto found = level->find(key);
    if (found == level->end()) return {};
    if (dot == std::string::npos) return found->second;
    if (!found->second.is(PlistValue::Type::Dictionary)) return {};
    level = &found->second.dictionaryValue();
    from = dot + 1;
  }
}

// Returns the value unchanged when it is not flagged, and otherwise the decrypted text as a
// string, without parsing it. nullopt (not a string, no key, or failed decryption) makes
// applyMapping skip the field, so the property keeps its present value.
std::optional<PlistValue> KTBaseRemoteConfig::decryptedIfFlagged(const std::string& keyPath, const PlistValue& value) {
  // The flag is looked up by the whole key path as one key, so only a flat path can be flagged.
  const auto flag = encryptedJsonFields_.find(keyPath);
  const bool flagged = keyPath.find('.') == std::string::npos && flag != encryptedJsonFields_.end() && flag->second;
  if (!flagged) return value;
  if (!value.is(PlistValue::Type::String) || !cryptoKey_) return std::nullopt;
  auto text = decrypt(value.stringValue(), *cryptoKey_);
  if (!text) return std::nullopt;
  return PlistValue(*text);
}

void KTBaseRemoteConfig::applyMapping(const PlistValue::Dictionary& file) {
  // The loop runs over a copy because setValue calls observers, and one that maps a further key
  // path would change the map during the walk. The receivers below are copied for the same reason.
  const auto mapping = mapping_;
  for (const auto& [keyPath, property] : mapping) {
    const PlistValue found = valueAtKeyPath(file, keyPath);
    // A key path absent from the file leaves the current value alone, so a partial file does not
    // erase defaults or earlier settings.
    if (found.isNone()) continue;
    if (auto v = decryptedIfFlagged(keyPath, found)) setValue(property, std::move(*v));
  }
  const auto receivers = classMapping_;
  for (const auto& [keyPath, receiver] : receivers) {
    const PlistValue found = valueAtKeyPath(file, keyPath);
    if (found.isNone() || !receiver) continue;
    if (auto v = decryptedIfFlagged(keyPath, found)) receiver->setValues(*v, keyPath);
  }
}

void KTBaseRemoteConfig::statusChanged(int status) {
  // Stored before the notification is posted, so a listener that reads the status gets the new
  // one.
  status_ = status;
  env_.notifications->post(KTRemoteConfigStatusChangedNotification, this);
}

void KTBaseRemoteConfig::loadConfig() {
  const PlistValue kept = env_.defaults->object(defaultsKeyStoredValues());
  // With nothing stored, as on a first launch, the defaults stay, the status does not change and
  // waiting blocks are not run.
  if (!kept.is(PlistValue::Type::Dictionary)) return;
  applyMapping(kept.dictionaryValue());
  statusChanged(kReady);
  runSuccessBlocks();
}

void KTBaseRemoteConfig::executeBlockWhenDownloaded(SuccessBlock onSuccess, FailureBlock onFailure) {
  // The blocks are added before the download is requested because a refused address fails inside
  // that call and runs the failure blocks at once. If a download is already running, they simply
  // wait for its outcome.
  if (onSuccess) successBlockArray_.push_back(std::move(onSuccess));
  if (onFailure) failureBlockArray_.push_back(std::move(onFailure));
  downloadRemoteFile();
}

bool KTBaseRemoteConfig::needsToDownloadRemoteFile() const {
  const PlistValue last = env_.defaults->object(defaultsKeyLastDownload());
  if (!last.is(PlistValue::Type::Date) || redownloadRate() == 0.0) return true;
  // With a rate of 3600 and a last download at 10000, a new one is due once the clock passes
  // 13600; at exactly 13600 it is not yet.
  return last.dateValue().seconds < env_.clock->now() - redownloadRate();
}

void KTBaseRemoteConfig::downloadRemoteFile() {
  if (status_ == kDownloading) return;
  statusChanged(kDownloading);
  // Reset so that the status of an earlier response cannot decide the outcome in finishedLoading.
  responseStatusCode_ = 0;
  const std::string location = remoteFileLocation();
  std::string why;
  if (!platform::Url::isAllowed(location, &why)) {
    // No connection can be opened (the host is off or refused): fail now rather than stay in
    // status 2, where every later request would be ignored.
    connectionFailed(platform::UrlError{platform::UrlError::kBadURL, location.empty() ? "no address set" : why, location});
    return;
  }
  platform::HttpRequest request = platform::HttpRequest::get(location, timeoutInterval());
  request.cachePolicy = platform::CachePolicy::ReloadRevalidatingCacheData;
  receivedData_.clear();
  platform::HttpCallbacks cb;
  cb.response = [this](const platform::HttpResponse& head) {
    // Each response head starts the body afresh, so chunks that followed an earlier head are not
    // joined to the new ones.
    receivedData_.clear();
    responseStatusCode_ = head.status;
  };
  cb.data = [this](const std::string& chunk) { receivedData_ += chunk; };
  cb.finished = [this] { finishedLoading(); };
  cb.failed = [this](const platform::UrlError& error) { connectionFailed(error); };
  task_ = env_.session->start(std::move(request), std::move(cb), env_.loop->queue());
}

void KTBaseRemoteConfig::connectionFailed(const platform::UrlError& error) {
  // The task is dropped and the status leaves kDownloading before the blocks run, so a failure
  // block may request another download; resetting afterwards would drop the new task instead.
  task_.reset();
  if (!error.url.empty()) std::fprintf(stderr, "Connection failed! Error - %s %s\n", error.message.c_str(), error.url.c_str());
  statusChanged(kFailed);
  // Blocks queued while these run wait for the next outcome.
  auto blocks = std::move(failureBlockArray_);
  failureBlockArray_.clear();
  for (auto& block : blocks) block(error);
}

void KTBaseRemoteConfig::finishedLoading() {
  task_.reset();
  // An HTTP error such as 404 still releases the success blocks, which then work with the values
  // already in place. The time of the last download is not written, so the failed attempt does not
  // postpone the next one. A body that cannot be parsed is treated the same way below.
  if (responseStatusCode_ >= 400) {
    statusChanged(kReady);
    runSuccessBlocks();
    return;
  }
  const auto parsed = parseDownloadedData(receivedData_);
  receivedData_.clear();
  if (!parsed) {
    statusChanged(kReady);
    runSuccessBlocks();
    std::fprintf(stderr, "No parsedData found\n");
    return;
  }
  env_.defaults->set(defaultsKeyLastDownload(), PlistValue(PlistValue::Date{env_.clock->now()}));
  // The file is kept as parsed, with flagged fields still encrypted; loadConfig decrypts them
  // again through applyMapping at the next start.
  env_.defaults->set(defaultsKeyStoredValues(), PlistValue(*parsed));
  env_.defaults->synchronize();
  // Applied before the status change and the blocks, so both listeners and blocks read the new
  // values.
  applyMapping(*parsed);
  statusChanged(kDownloaded);
  runSuccessBlocks();
}

void KTBaseRemoteConfig::runSuccessBlocks() {
  // A block appended while the list runs is run too.
  for (std::size_t i = 0; i < successBlockArray_.size(); ++i) {
    // Copied, and reached by index, because a running block may append to the array, and the
    // reallocation would invalidate a reference or an iterator.
    auto block = successBlockArray_[i];
    block();
  }
  successBlockArray_.clear();
}

// The result is the random IV followed by the ciphertext, the layout decrypt expects after its
// Base64 step; the bytes returned here are not yet Base64. The key text is hashed with SHA-256 to
// get a 32-byte AES key, whatever its length. A new IV per call makes equal data encrypt
// differently.
std::optional<platform::Bytes> KTBaseRemoteConfig::encryptData(const platform::Bytes& data) const {
  if (!cryptoKey_) return std::nullopt;
  const platform::Bytes key = platform::Digest::sha256(*cryptoKey_);
  platform::Bytes iv = platform::SecureRandom::bytes(platform::AesCbc::kBlockSize);
  auto sealed = platform::AesCbc::encrypt(key, iv, data);
  if (!sealed) return std::nullopt;
  iv.insert(iv.end(), sealed.bytes().begin(), sealed.bytes().end());
  return iv;
}

std::optional<std::string> KTBaseRemoteConfig::decrypt(const std::string& base64, const std::string& key) {
  const auto bytes = platform::Base64::decode(base64);
  // One block of 16 bytes would be the IV alone, so anything up to that length is refused, which
  // also keeps the split below within range. Of 48 decoded bytes, the first 16 are the IV and the
  // other 32 the ciphertext.
  if (!bytes || bytes.bytes().size() <= platform::AesCbc::kBlockSize) return std::nullopt;
  const platform::ByteView all(bytes.bytes());
  const auto opened = platform::AesCbc::decrypt(platform::Digest::sha256(key), all.first(platform::AesCbc::kBlockSize),
                                                all.subspan(platform::AesCbc::kBlockSize));
  if (!opened) return std::nullopt;
  return platform::textOf(opened.bytes());
}

}  // namespace velkor
