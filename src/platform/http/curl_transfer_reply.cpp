/*
 * Collects a reply as libcurl delivers it and turns the end of a transfer into an
 * engine::HttpReply. The static callbacks get their CurlTransfer back through the self pointer;
 * they fill reply_ and pass progress on to the sink. Once libcurl reports the result, Finish moves
 * reply_ out and either adds the status or empties it and sets an outcome and an error text.
 */
#include <algorithm>
#include <string_view>

#include "platform/http/curl_transfer.h"

namespace platform::http {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "HTTP/1.1 404 Not Found" gives "Not Found"; HTTP/2 status lines carry no message.
std::string StatusMessageOf(std::string_view statusLine) {
  const auto code = statusLine.find(' ');
  if (code == std::string_view::npos) {
    return {};
  }
  const auto message = statusLine.find(' ', code + 1);
  return message == std::string_view::npos ? std::string() : std::string(Trimmed(statusLine.substr(message + 1)));
}

}  // namespace

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::size_t length = size * count;
  std::string& body = transfer.reply_.body;
  // The limit is inclusive: with maxReplyBytes 10 and 8 bytes held, 2 more are kept but 3 more are
  // refused. Returning 0 for a non-empty block makes libcurl end the transfer with a write error,
  // so tooLarge_ keeps the real reason for Finish.
  if (body.size() + length > transfer.request_.maxReplyBytes) {
    transfer.tooLarge_ = true;
    return 0;
  }
  body.append(data, length);
  return length;
}

// Each response of a redirect chain starts with a status line; only the last one's headers are kept.
std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto& reply = static_cast<CurlTransfer*>(self)->reply_;
  const std::size_t length = size * count;
  // Trimming removes the line ending. The blank line that closes a header block becomes empty, has
  // no colon and adds nothing.
  const std::string_view line = Trimmed(std::string_view(data, length));
  if (line.substr(0, 5) == "HTTP/") {
    reply.headers.clear();
    reply.statusMessage = StatusMessageOf(line);
    return length;
  }
  const auto colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    reply.headers.emplace_back(std::string(line.substr(0, colon)), std::string(Trimmed(line.substr(colon + 1))));
  }
  return length;
}

int CurlTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  // libcurl calls this repeatedly even when no data has arrived, so an unchanged byte count is not
  // reported again.
  if (downloaded != transfer.lastReported_ && downloaded > 0 && transfer.progressSink_) {
    transfer.lastReported_ = downloaded;
    transfer.progressSink_(transfer.id_, downloaded, downloadTotal);
  }
  return 0;
}

// Tells a server that was reached but slow from one that was never reached. A time of 0 means the
// step was not completed: connected 30000 with secured 0 gives ConnectionTimedOut for https, but
// TimedOut for http.
engine::HttpOutcome CurlTransfer::TimeoutOutcome() const {
  curl_off_t connected = 0;
  curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connected);
  curl_off_t secured = 0;
  curl_easy_getinfo(easy_, CURLINFO_APPCONNECT_TIME_T, &secured);
  const bool isSecure = hostKey_.rfind("https://", 0) == 0;
  const bool reachedServer = connected > 0 && (!isSecure || secured > 0);
  return reachedServer ? engine::HttpOutcome::TimedOut : engine::HttpOutcome::ConnectionTimedOut;
}

// Moves reply_ out, so it is to be called once, after the transfer has ended.
engine::HttpReply CurlTransfer::Finish(CURLcode result) {
  engine::HttpReply reply = std::move(reply_);
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply.outcome = engine::HttpOutcome::Finished;
    reply.status = static_cast<int>(status);
    return reply;
  }
  // A partial reply is not handed on with a failure.
  reply.body.clear();
  reply.headers.clear();
  reply.statusMessage.clear();
  if (result == CURLE_OPERATION_TIMEDOUT) {
    reply.outcome = TimeoutOutcome();
  } else {
    reply.outcome = engine::HttpOutcome::Error;
  }
  if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply larger than " + std::to_string(request_.maxReplyBytes) + " bytes";
  } else {
    const std::string detail(errorBuffer_.c_str());
    reply.error = detail.empty() ? curl_easy_strerror(result) : detail;
  }
  return reply;
}

}  // namespace platform::http
