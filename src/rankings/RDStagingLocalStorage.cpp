/*
 * Keeps staging records in an SQLite table, running its database work on the store's own queue.
 * save() writes a record, signing it with the install's secret if it is pending, and readByKeys()
 * and getPending(true) recompute that signature and drop rows that no longer match it. Clearing
 * the pending flag also clears the signature, so a settled row carries none. The constructor sets
 * usable_ once the database is open; until then reads return nothing and writes do nothing.
 */
#include "rankings/RDStagingLocalStorage.hpp"

#include <cstdio>
#include <iostream>
#include <set>

#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/sqlite/Database.hpp"
#include "platform/sqlite/Statement.hpp"
#include "platform/system/Keychain.hpp"

namespace velkor {

namespace {

constexpr const char* kSecretService = "velkor.rankings.staging";
constexpr const char* kSecretAccount = "row_signature";
// isSecret() demands exactly this length. Changing it makes a stored secret count as unusable, a
// new one gets drawn, and pending rows signed with the old one fail their check.
constexpr std::size_t kSecretLetters = 44;
// Bound parameters per statement stay far below SQLite's limit with this many key sets at once.
constexpr std::size_t kKeySetsPerSelect = 100;

// Maps random bytes to letters by remainder: byte 60 gives 60 % 52 = 8, the letter 'I', while byte
// 210 is skipped. About a fifth of the bytes are skipped, so 44 bytes yield some 36 letters and
// the outer loop draws again until the count is reached.
std::string randomLetters(std::size_t count) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string letters;
  while (letters.size() < count) {
    for (const std::uint8_t byte : platform::SecureRandom::bytes(count)) {
      // 208 is the largest multiple of 52 below 256: the bytes above it would favour some letters.
      if (byte < 208 && letters.size() < count) letters.push_back(kLetters[byte % 52]);
    }
  }
  return letters;
}

// The ranges are spelled out so that the locale plays no part. An item of another length or with
// other characters is treated as no secret at all and gets replaced.
bool isSecret(const std::string& text) {
  if (text.size() != kSecretLetters) return false;
  for (const char c : text) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// The install's secret, drawn on first use. Two stores made at once may both draw: the one whose
// item landed first wins and the other reads it back.
std::string installSecret(platform::Keychain& keychain) {
  platform::Keychain::Item item;
  if (keychain.find(kSecretService, kSecretAccount, "", &item) == platform::Keychain::kSuccess &&
      isSecret(platform::textOf(item.data))) {
    return platform::textOf(item.data);
  }
  const std::string drawn = randomLetters(kSecretLetters);
  // Clears whatever the failed lookup may have left in the item before it is filled for the add.
  item = {};
  item.service = kSecretService;
  item.account = kSecretAccount;
  item.data = platform::bytesOf(drawn);
  int status = keychain.add(item);
  // A duplicate means either that another store added its secret after the lookup above, or that
  // the stored item is not a valid secret. The first is read back and used, so both stores sign
  // alike; the second is overwritten with the letters drawn here.
  if (status == platform::Keychain::kDuplicateItem) {
    platform::Keychain::Item stored;
    if (keychain.find(kSecretService, kSecretAccount, "", &stored) == platform::Keychain::kSuccess &&
        isSecret(platform::textOf(stored.data))) {
      return platform::textOf(stored.data);
    }
    status = keychain.update(kSecretService, kSecretAccount, "", item.data);
  }
  if (status != platform::Keychain::kSuccess) {
    std::cerr << "ranking store: the row signature secret could not be kept (keychain status " << status
              << "); rows signed in this run will read as edited in the next\n";
  }
  return drawn;
}

// The suffix follows every part, the separator only stands between parts: "a" and "b" with " TEXT"
// and ", " give "a TEXT, b TEXT". An empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts, const std::string& suffix, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) text += separator;
    text += parts[i] + suffix;
  }
  return text;
}

// The text that goes into a signature: 12.5 becomes "12.500000", and a missing condition reads as
// "0.000000". A float stored as REAL and cast back is the same float, so the text comes out the
// same after a round trip. The longest finite float needs 48 bytes with its terminator.
std::string conditionText(const std::optional<float>& condition) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(condition.value_or(0.0f)));
  return buffer;
}

}  // namespace

// The queue takes its name from the member tableName_, since the parameter has been moved from by
// then; the member must therefore stay declared before the queue.
RDStagingLocalStorage::RDStagingLocalStorage(std::string tableName, std::vector<std::string> keyNames,
                                             std::string conditionKeyName, std::string dataName,
                                             std::vector<std::string> additionalColumns, Collaborators collaborators)
    : tableName_(std::move(tableName)),
      keyNames_(std::move(keyNames)),
      conditionKeyName_(std::move(conditionKeyName)),
      dataName_(std::move(dataName)),
      additionalColumns_(std::move(additionalColumns)),
      dataBaseQueue_("velkor.staging." + tableName_) {
  // SQLite cannot bind table or column names, so they are spliced into the statement text. Each
  // one has to pass here before any statement is built.
  bool namesValid = isValidName(tableName_) && isValidName(conditionKeyName_) && isValidName(dataName_) &&
                    !keyNames_.empty();
  for (const auto& name : keyNames_) namesValid = namesValid && isValidName(name);
  for (const auto& name : additionalColumns_) namesValid = namesValid && isValidName(name);
  if (!namesValid) {
    std::cerr << "ranking store: a table or column name of \"" << tableName_
              << "\" is not made of letters, digits and '_' only; the store stays empty\n";
    return;
  }
  secret_ = installSecret(collaborators.keychain ? *collaborators.keychain : platform::Keychain::shared());
  const auto path = databasePathForTable(tableName_, collaborators.documents);
  dataBaseQueue_.sync([&] {
    // Opened into a local first, so a non-null db_ means an open database.
    auto db = std::make_unique<platform::Database>(path);
    if (!db->isOpen()) {
      std::cerr << "ranking store: " << path.string() << " cannot be opened: " << db->lastError() << "\n";
      return;
    }
    db_ = std::move(db);
  });
  if (!db_) return;
  // Has to come before schemaVersion(), which answers 0 while this is false; an existing database
  // would then look new and have its tables created again.
  usable_ = true;
  // A new file has no database_info table, so the query cannot be prepared and the version stays
  // 0. schemaVersion() enters the queue by itself, while createSchemaWithKeyNames() relies on its
  // caller to do so.
  if (schemaVersion() == 0) {
    dataBaseQueue_.sync([&] { createSchemaWithKeyNames(keyNames_, additionalColumns_); });
  }
}

RDStagingLocalStorage::~RDStagingLocalStorage() {
  // Queued writes hold a bare pointer to this store. The empty task waits until they have run,
  // before the members they use are destroyed.
  dataBaseQueue_.sync([] {});
}

// Table "times" gives the folder ".timesDB". An empty documents path means the application's own
// documents folder, as in databasePathForTable(); the two must keep the same rule.
std::filesystem::path RDStagingLocalStorage::databaseDirectoryForTable(const std::string& tableName,
                                                                       const std::filesystem::path& documents) {
  const auto parent = documents.empty() ? platform::Paths::shared().documents() : documents;
  return parent / ("." + tableName + "DB");
}

std::filesystem::path RDStagingLocalStorage::databasePathForTable(const std::string& tableName,
                                                                  const std::filesystem::path& documents) {
  const auto parent = documents.empty() ? platform::Paths::shared().documents() : documents;
  return platform::Database::hiddenFolderFile(parent, tableName + "DB");
}

bool RDStagingLocalStorage::isValidName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

std::int64_t RDStagingLocalStorage::schemaVersion() {
  if (!usable_) return 0;
  std::int64_t version = 0;
  dataBaseQueue_.sync([&] {
    platform::Statement st = db_->prepare("SELECT MAX(schema_version) FROM database_info");
    // MAX over an empty table still returns one row, holding NULL, hence the null check besides
    // the row check.
    if (st.valid() && st.step() == platform::Statement::Step::Row && !st.isNull(0)) version = st.int64(0);
  });
  return version;
}

bool RDStagingLocalStorage::createSchemaWithKeyNames(const std::vector<std::string>& keyNames,
                                                     const std::vector<std::string>& additionalColumns) {
  // Carries its own leading comma, so a table without metadata columns gets no dangling one. For
  // the best times the columns are id, player_id, best_time_id, time, frames, pending, signature,
  // bike, hacker.
  const std::string metadata = additionalColumns.empty() ? "" : ", " + joined(additionalColumns, " TEXT", ", ");
  std::vector<std::string> statements = {
      "CREATE TABLE " + tableName_ + " (id TEXT PRIMARY KEY, " + joined(keyNames, " TEXT", ", ") + ", " +
          conditionKeyName_ + " REAL, " + dataName_ + " BLOB, pending INTEGER, signature TEXT" + metadata + ")",
      "CREATE TABLE database_info (schema_version INTEGER PRIMARY KEY, last_reset_time INTEGER)",
      "INSERT INTO database_info (schema_version, last_reset_time) VALUES (1,0)",
      "CREATE INDEX idx_" + tableName_ + "_pending on " + tableName_ + " (pending)",
  };
  // These serve reads that name only some of the key columns; whole key sets go through the
  // primary key.
  for (const auto& key : keyNames) {
    statements.push_back("CREATE INDEX idx_" + tableName_ + "_" + key + " on " + tableName_ + " (" + key + ")");
  }
  // One transaction covers tables, indexes and the version row, so version 1 is never recorded
  // beside a half-built schema.
  if (!db_->exec("BEGIN")) return false;
  for (const auto& statement : statements) {
    if (!db_->exec(statement)) {
      // Printed before the rollback, which is a database call of its own and could replace the
      // last error.
      std::cerr << "ranking store: " << db_->lastError() << "\n";
      db_->exec("ROLLBACK");
      return false;
    }
  }
  return db_->exec("COMMIT");
}

// Joins the values in the order of keyNames_, not the map's alphabetical order: player "p1" and
// best time "t9" give "p1:t9". A missing key column gives no id, and keys that are not columns are
// ignored. Stored rows are found by this text, so its form must not change.
std::optional<std::string> RDStagingLocalStorage::createDatabaseId(const RDStagingKeys& keys) const {
  std::string id;
  for (std::size_t i = 0; i < keyNames_.size(); ++i) {
    const auto it = keys.find(keyNames_[i]);
    if (it == keys.end()) return std::nullopt;
    if (i) id += ":";
    id += it->second;
  }
  return id;
}

// Hashes the row id, condition, data, metadata in column order and then the secret. For "p1:t9",
// 12.5, data "ab" and bike "3" the text before the secret is "p1:t912.500000ab3". Missing data or
// metadata adds nothing. Any change to the order or the number format makes the pending rows
// already stored fail their check.
std::string RDStagingLocalStorage::signatureFor(const std::string& rowId, const RDStagingDataStructure& record) const {
  std::string text = rowId + conditionText(record.conditionKey) + record.data.value_or("");
  for (const auto& column : additionalColumns_) {
    const auto it = record.additionalMetadata.find(column);
    if (it != record.additionalMetadata.end()) text += it->second;
  }
  return MultiplayerUtils::md5FromString(text + secret_).value_or("");
}

// The column order is a contract with RowReader::read(), which goes by position: keys, condition,
// data, signature, metadata. Data is still read for signed rows in a metadata read, because the
// signature covers it.
std::string RDStagingLocalStorage::selectColumns(Payload payload) const {
  // A row without a signature needs no data to be checked, so a metadata read leaves it unread.
  const std::string data = payload == Payload::Data ? dataName_ : "CASE WHEN signature IS NULL THEN NULL ELSE " + dataName_ + " END";
  std::string columns = joined(keyNames_, "", ", ") + ", " + conditionKeyName_ + ", " + data + ", signature";
  if (!additionalColumns_.empty()) columns += ", " + joined(additionalColumns_, "", ", ");
  return columns;
}

namespace {

// Builds the record of a row read with selectColumns, and tells whether its signature holds.
struct RowReader {
  // References to the store's own lists; a reader is made inside a call and must not outlive the
  // store.
  const std::vector<std::string>& keyNames;
  const std::vector<std::string>& additionalColumns;

  // The column counter moves on for NULL columns too, or every later value would land in the wrong
  // member. A NULL leaves its member absent, which is not the same as an empty text.
  RDStagingDataStructure read(const platform::Statement& st, std::optional<std::string>* signature) const {
    RDStagingDataStructure record;
    int column = 0;
    for (const auto& key : keyNames) {
      if (!st.isNull(column)) record.keys[key] = st.text(column);
      ++column;
    }
    if (!st.isNull(column)) record.conditionKey = static_cast<float>(st.real(column));
    ++column;
    if (!st.isNull(column)) {
      const auto bytes = st.blob(column);
      record.data = std::string(bytes.begin(), bytes.end());
    }
    ++column;
    *signature = st.isNull(column) ? std::nullopt : std::optional<std::string>(st.text(column));
    ++column;
    for (const auto& name : additionalColumns) {
      if (!st.isNull(column)) record.additionalMetadata[name] = st.text(column);
      ++column;
    }
    return record;
  }
};

}  // namespace

// Works in three steps: sorts the key sets into whole and partial ones, packs them into
// statements, then runs these on the queue and checks each row. Sets that match nothing simply
// have no entry in the result.
RDStagingLocalStorage::Records RDStagingLocalStorage::readByKeys(const std::vector<RDStagingKeys>& keys,
                                                                 Payload payload) {
  Records records;
  if (keys.empty() || !usable_) return records;
  // A key set naming every key column is found through its row id, the table's primary key: one
  // lookup each, where the columns' own indexes would walk every row of a level or a player. Row
  // ids can coincide when key values hold ":", so a row counts only when its keys are the ones
  // asked. Other key sets match their key columns; one naming none of them would match every row.
  std::set<RDStagingKeys> whole;
  std::vector<std::string> ids;
  std::vector<std::pair<std::string, std::vector<std::string>>> partial;
  for (const auto& set : keys) {
    // Keeps only the keys that are columns, so that it can be compared with the keys of a row read
    // back.
    RDStagingKeys projected;
    std::string group;
    std::vector<std::string> values;
    for (const auto& name : keyNames_) {
      const auto it = set.find(name);
      if (it == set.end()) continue;
      projected.insert(*it);
      group += (group.empty() ? "" : " AND ") + name + " = ?";
      values.push_back(it->second);
    }
    if (projected.size() == keyNames_.size()) {
      // The set drops repeated key sets before they cost a parameter. The id can be dereferenced
      // because every key column is known to be present here.
      if (whole.insert(projected).second) ids.push_back(*createDatabaseId(projected));
    } else if (!group.empty()) {
      partial.emplace_back("(" + group + ")", std::move(values));
    }
  }
  // Each statement: a WHERE clause and its values.
  std::vector<std::pair<std::string, std::vector<std::string>>> selects;
  // 250 whole key sets become three statements, of 100, 100 and 50 ids.
  for (std::size_t begin = 0; begin < ids.size(); begin += kKeySetsPerSelect) {
    const std::size_t end = std::min(ids.size(), begin + kKeySetsPerSelect);
    std::string in = "id IN (?";
    // Starts one past begin, since the opening text already holds the first placeholder.
    for (std::size_t i = begin + 1; i < end; ++i) in += ", ?";
    selects.emplace_back(in + ")", std::vector<std::string>(ids.begin() + static_cast<std::ptrdiff_t>(begin),
                                                            ids.begin() + static_cast<std::ptrdiff_t>(end)));
  }
  for (std::size_t begin = 0; begin < partial.size(); begin += kKeySetsPerSelect) {
    const std::size_t end = std::min(partial.size(), begin + kKeySetsPerSelect);
    std::string where;
    std::vector<std::string> values;
    for (std::size_t i = begin; i < end; ++i) {
      where += (where.empty() ? "" : " OR ") + partial[i].first;
      // Appended in the order of the clauses, because the placeholders are matched by position
      // alone.
      values.insert(values.end(), partial[i].second.begin(), partial[i].second.end());
    }
    selects.emplace_back(where, std::move(values));
  }
  const RowReader reader{keyNames_, additionalColumns_};
  dataBaseQueue_.sync([&] {
    for (const auto& [where, values] : selects) {
      // Clauses for partial sets begin with "(", so this prefix marks only the id lookups.
      const bool byId = where.rfind("id IN", 0) == 0;
      platform::Statement st = db_->prepare("SELECT " + selectColumns(payload) + " FROM " + tableName_ + " WHERE " + where);
      if (!st.valid()) {
        std::cerr << "ranking store: " << db_->lastError() << "\n";
        // Leaves only the queued task: records gathered by earlier statements are still returned.
        return;
      }
      // SQLite counts parameters from 1, the vector from 0.
      for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), values[i]);
      while (st.step() == platform::Statement::Step::Row) {
        std::optional<std::string> signature;
        RDStagingDataStructure record = reader.read(st, &signature);
        if (byId && !whole.count(record.keys)) continue;
        // A row without a signature is taken as it is; one with a signature must match it or is
        // left out as if it were not stored.
        if (signature) {
          const auto id = createDatabaseId(record.keys);
          if (!id || *signature != signatureFor(*id, record)) continue;
        }
        // Only after the signature check, which needs the data.
        if (payload == Payload::Metadata) record.data.reset();
        // Keyed by the row's full keys, so a row matched by two of the asked sets appears once.
        records.insert_or_assign(record.keys, std::move(record));
      }
    }
  });
  return records;
}

// A partial key set never equals a row's full keys, so the lookup fails and the first record of
// the result stands in. With several matches, which one comes back depends on the map's order
// alone.
std::optional<RDStagingDataStructure> RDStagingLocalStorage::readOne(const RDStagingKeys& keys, Payload payload) {
  auto records = readByKeys({keys}, payload);
  if (records.empty()) return std::nullopt;
  const auto it = records.find(keys);
  return std::move(it != records.end() ? it->second : records.begin()->second);
}

RDStagingLocalStorage::Records RDStagingLocalStorage::getDatas(const std::vector<RDStagingKeys>& keys) {
  return readByKeys(keys, Payload::Data);
}

std::optional<RDStagingDataStructure> RDStagingLocalStorage::getData(const RDStagingKeys& keys) {
  return readOne(keys, Payload::Data);
}

RDStagingLocalStorage::Records RDStagingLocalStorage::getMetadatas(const std::vector<RDStagingKeys>& keys) {
  return readByKeys(keys, Payload::Metadata);
}

std::optional<RDStagingDataStructure> RDStagingLocalStorage::getMetadata(const RDStagingKeys& keys) {
  return readOne(keys, Payload::Metadata);
}

// Stricter than readByKeys() for pending rows: one without a signature is dropped too. Rows that
// are not pending are returned without a check.
std::vector<RDStagingDataStructure> RDStagingLocalStorage::getPending(bool pending) {
  std::vector<RDStagingDataStructure> records;
  if (!usable_) return records;
  const RowReader reader{keyNames_, additionalColumns_};
  dataBaseQueue_.sync([&] {
    platform::Statement st =
        db_->prepare("SELECT " + selectColumns(Payload::Data) + " FROM " + tableName_ + " WHERE pending = ?");
    if (!st.valid() || !st.bind(1, pending ? 1 : 0)) return;
    while (st.step() == platform::Statement::Step::Row) {
      std::optional<std::string> signature;
      RDStagingDataStructure record = reader.read(st, &signature);
      if (pending) {
        const auto id = createDatabaseId(record.keys);
        if (!signature || !id || *signature != signatureFor(*id, record)) continue;
      }
      records.push_back(std::move(record));
    }
  });
  return records;
}

// Writes the whole row anew; a record lacking a key column has no id and is ignored. The statement
// and signature are prepared on the calling thread, and only the write itself goes to the queue.
void RDStagingLocalStorage::save(const RDStagingDataStructure& record, bool pending) {
  const auto id = createDatabaseId(record.keys);
  if (!usable_ || !id) return;
  std::string columns = "id";
  std::vector<std::optional<std::string>> texts = {*id};
  for (const auto& name : keyNames_) {
    columns += ", " + name;
    texts.push_back(record.keys.at(name));
  }
  std::string metadataColumns;
  std::vector<std::string> metadata;
  for (const auto& name : additionalColumns_) {
    const auto it = record.additionalMetadata.find(name);
    // Columns without a value are left out of the statement. As REPLACE puts a new row in place of
    // the old one, they become NULL and do not keep their former text.
    if (it == record.additionalMetadata.end()) continue;
    metadataColumns += ", " + name;
    metadata.push_back(it->second);
  }
  std::string placeholders = "?";
  // The 4 stands for condition, data, pending and signature. A best time with bike and hacker has
  // 3 texts (id and two keys), 4 and 2, so 9 placeholders.
  for (std::size_t i = 1; i < texts.size() + 4 + metadata.size(); ++i) placeholders += ", ?";
  const std::string statement = "INSERT OR REPLACE INTO " + tableName_ + " (" + columns + ", " + conditionKeyName_ +
                                ", " + dataName_ + ", pending, signature" + metadataColumns + ") VALUES (" +
                                placeholders + ")";
  const std::optional<std::string> signature = pending ? std::optional<std::string>(signatureFor(*id, record)) : std::nullopt;
  // Captures copies, because the asynchronous write runs after this call's locals are gone.
  auto work = [this, statement, texts, metadata, signature, pending, record] {
    platform::Statement st = db_->prepare(statement);
    if (!st.valid()) return;
    int index = 1;
    // The running index has to follow the column order of the statement: id and keys, condition,
    // data, pending, signature, metadata.
    for (const auto& text : texts) st.bind(index++, text);
    if (record.conditionKey) {
      st.bind(index++, static_cast<double>(*record.conditionKey));
    } else {
      st.bindNull(index++);
    }
    if (record.data) {
      st.bind(index++, std::vector<std::uint8_t>(record.data->begin(), record.data->end()));
    } else {
      st.bindNull(index++);
    }
    st.bind(index++, pending ? 1 : 0);
    st.bind(index++, signature);
    for (const auto& text : metadata) st.bind(index++, text);
    if (st.step() != platform::Statement::Step::Done) std::cerr << "ranking store: " << st.error() << "\n";
  };
  // A pending save waits for its write, so a read that follows sees it; it must not be called from
  // work already on this queue. Other saves return at once.
  if (pending) {
    dataBaseQueue_.sync(work);
  } else {
    dataBaseQueue_.async(work);
  }
}

void RDStagingLocalStorage::saveAsPending(const RDStagingDataStructure& record) { save(record, true); }

void RDStagingLocalStorage::saveAsNotPending(const RDStagingDataStructure& record) { save(record, false); }

// Touches the database directly, so it may only be called from work on the queue. Flag and
// signature go together, leaving the row as a save that is not pending would.
void RDStagingLocalStorage::clearPending(const std::string& rowId) {
  if (!db_->run("UPDATE " + tableName_ + " SET pending = 0, signature = NULL WHERE id = ?", rowId)) {
    std::cerr << "ranking store: " << db_->lastError() << "\n";
  }
}

void RDStagingLocalStorage::markAsNotPending(const RDStagingKeys& keys) {
  const auto id = createDatabaseId(keys);
  if (!usable_ || !id) return;
  dataBaseQueue_.async([this, id = *id] { clearPending(id); });
}

void RDStagingLocalStorage::markEntriesAsNotPending(const std::vector<RDStagingKeys>& keys) {
  for (const auto& k : keys) markAsNotPending(k);
}

// Guards a newer result saved in the meantime: if 12.5 was sent and 11.9 has since been stored as
// pending, the values differ and the row stays pending. The comparison runs on the queue together
// with the update, so no other queued write comes between them.
void RDStagingLocalStorage::markAsNotPendingIfUnchanged(const RDStagingDataStructure& record) {
  const auto id = createDatabaseId(record.keys);
  if (!usable_ || !id) return;
  dataBaseQueue_.async([this, id = *id, record] {
    platform::Statement st =
        db_->prepare("SELECT " + conditionKeyName_ + ", " + dataName_ + " FROM " + tableName_ + " WHERE id = ?");
    if (!st.valid() || !st.bind(1, id) || st.step() != platform::Statement::Step::Row) return;
    const std::optional<float> condition =
        st.isNull(0) ? std::nullopt : std::optional<float>(static_cast<float>(st.real(0)));
    std::optional<std::string> data;
    if (!st.isNull(1)) {
      const auto bytes = st.blob(1);
      data = std::string(bytes.begin(), bytes.end());
    }
    // Ends the select before clearPending() updates the same row.
    st = platform::Statement();
    if (condition == record.conditionKey && data == record.data) clearPending(id);
  });
}

// Deletes every row that matches the key columns given: a record with only player_id removes all
// rows of that player.
void RDStagingLocalStorage::deleteEntry(const RDStagingDataStructure& record) {
  if (!usable_) return;
  std::string where;
  std::vector<std::string> values;
  for (const auto& name : keyNames_) {
    const auto it = record.keys.find(name);
    if (it == record.keys.end()) continue;
    where += (where.empty() ? "" : " AND ") + name + " = ?";
    values.push_back(it->second);
  }
  // Without any key column the statement would have no condition to limit it, so nothing is
  // deleted.
  if (where.empty()) return;
  dataBaseQueue_.sync([&] {
    platform::Statement st = db_->prepare("DELETE FROM " + tableName_ + " WHERE " + where);
    if (!st.valid()) return;
    for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), values[i]);
    if (st.step() != platform::Statement::Step::Done) std::cerr << "ranking store: " << st.error() << "\n";
  });
}

}  // namespace velkor
