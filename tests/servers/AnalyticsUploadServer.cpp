/*
 * Answers upload and attribution posts over local HTTP and keeps a copy of each for the test to
 * read. A handler decodes the request, takes the next status from its queue, or 200 when the queue
 * is empty, and stores the result. The handlers run on the server's threads while a test sets
 * answers and reads results from its own, so the queues, the answer body and both lists are used
 * under one mutex.
 */
#include "servers/AnalyticsUploadServer.hpp"

#include <sstream>

#include "platform/crypto/Compression.hpp"

namespace velkor::test {

namespace {

// Decodes form text: "%41" becomes "A" and "+" a space. A "%" without two characters after it, as
// in "a%4", is copied as it stands.
std::string percentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else if (text[i] == '+') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits the pairs before decoding them, so an encoded "&" or "=" inside a value can't break it
// up. The first "=" divides a pair: "a=b=c" gives a the value "b=c". A name without "=" gets an
// empty value, and a repeated name keeps its last.
std::map<std::string, std::string> formFields(const std::string& body) {
  std::map<std::string, std::string> fields;
  std::istringstream in(body);
  for (std::string pair; std::getline(in, pair, '&');) {
    const auto eq = pair.find('=');
    fields[percentDecoded(pair.substr(0, eq))] = eq == std::string::npos ? "" : percentDecoded(pair.substr(eq + 1));
  }
  return fields;
}

}  // namespace

AnalyticsUploadServer::AnalyticsUploadServer(std::ostream* log) : log_(log) {
  http_.server().Post(R"(/api/v2/applications/([^/]+)/uploads)", [this](const httplib::Request& req, httplib::Response& res) {
    Upload upload;
    upload.applicationKey = req.matches[1];
    upload.host = req.get_header_value("Host");
    // Headers sent more than once collapse into one entry, which keeps the last value.
    for (const auto& [name, value] : req.headers) upload.headers[name] = value;
    upload.bodySize = req.body.size();
    // The HTTP library already inflates a gzip-encoded body; a body still in gzip is inflated here.
    std::string text = req.body;
    // 0x1f 0x8b are the two bytes a gzip stream starts with; the length is checked first, as the
    // body may be shorter. A body that fails to inflate becomes empty text and so yields no
    // records.
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0x1f && static_cast<unsigned char>(text[1]) == 0x8b) {
      const platform::CryptoResult plain = platform::Compression::inflate(platform::viewOf(text));
      text = plain.ok() ? std::string(plain.bytes().begin(), plain.bytes().end()) : std::string();
    }
    upload.text = text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Parsing without exceptions turns a malformed line into a discarded value, so the records
      // still match the lines one to one.
      upload.records.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    // Taken after the decoding, so a large body doesn't hold up other requests or the test.
    std::lock_guard lock(mutex_);
    upload.answered = 200;
    if (!uploadStatuses_.empty()) {
      upload.answered = uploadStatuses_.front();
      uploadStatuses_.pop_front();
    }
    res.status = upload.answered;
    if (!uploadBody_.empty()) res.set_content(uploadBody_, "application/json");
    if (log_) {
      *log_ << "upload for " << upload.applicationKey << " (" << upload.bodySize << " gzip bytes) answered "
            << upload.answered << "\n";
      for (const auto& [name, value] : upload.headers) *log_ << "  " << name << ": " << value << "\n";
      for (const auto& record : upload.records) *log_ << "  " << record.dump() << "\n";
      log_->flush();
    }
    // Must stay last, since the log lines above still read the upload that is moved away here.
    uploads_.push_back(std::move(upload));
  });
  http_.server().Post(R"(/fb_install/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    Attribution attribution;
    attribution.applicationKey = req.matches[1];
    attribution.body = req.body;
    attribution.form = formFields(req.body);
    // From here on as for uploads, but with a status queue of its own, so the two kinds of answer
    // can be set independently.
    std::lock_guard lock(mutex_);
    attribution.answered = 200;
    if (!attributionStatuses_.empty()) {
      attribution.answered = attributionStatuses_.front();
      attributionStatuses_.pop_front();
    }
    res.status = attribution.answered;
    if (log_) *log_ << "attribution for " << attribution.applicationKey << " answered " << attribution.answered << "\n";
    attributions_.push_back(std::move(attribution));
  });
}

void AnalyticsUploadServer::answerUploads(std::vector<int> statuses, std::string body) {
  std::lock_guard lock(mutex_);
  // Replaces what was left of an earlier list. With {500, 503} the next two uploads get those
  // statuses and the third gets 200. The body is not used up: it goes with every answer until it
  // is set again.
  uploadStatuses_.assign(statuses.begin(), statuses.end());
  uploadBody_ = std::move(body);
}

void AnalyticsUploadServer::answerAttributions(std::vector<int> statuses) {
  std::lock_guard lock(mutex_);
  attributionStatuses_.assign(statuses.begin(), statuses.end());
}

std::vector<AnalyticsUploadServer::Upload> AnalyticsUploadServer::uploads() const {
  // Returns a copy made under the lock, so the caller can go through it while further uploads
  // arrive.
  std::lock_guard lock(mutex_);
  return uploads_;
}

std::vector<AnalyticsUploadServer::Attribution> AnalyticsUploadServer::attributions() const {
  std::lock_guard lock(mutex_);
  return attributions_;
}

}  // namespace velkor::test
