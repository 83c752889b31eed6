#include "server/http/https_front.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "server/http/server_key.h"
#include "wire/backend/endpoints.h"

namespace server::http {
namespace {

constexpr int kBacklog = 512;
constexpr time_t kKeepAliveSeconds = 1;
constexpr std::size_t kKeepAliveRequests = 100;
constexpr time_t kReadWriteTimeoutSeconds = 5;

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string HostName(const httplib::Request& request) {
  std::string host = request.get_header_value("Host");
  if (const auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos) {
    host.resize(colon);
  }
  return LowerCase(std::move(host));
}

ServiceRequest Plain(const httplib::Request& request) {
  ServiceRequest plain{HostName(request), request.method, request.path, {}, request.body};
  for (const auto& [name, value] : request.headers) plain.headers.emplace(LowerCase(name), value);
  if (const auto mark = request.target.find('?'); mark != std::string::npos)
    plain.query = request.target.substr(mark + 1);
  return plain;
}

}  // namespace

HttpsFront::HttpsFront(const ServerKey& key, backend::Backend& backend, OtherHosts otherHosts, std::size_t threads)
    : server_(std::make_unique<httplib::SSLServer>(key.Certificate(), key.Key())), router_(backend, otherHosts) {
  if (!server_->is_valid()) throw ListenError("the TLS key cannot be used");
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(std::max<std::size_t>(threads, 1)); };
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_timeout(kKeepAliveSeconds);
  server_->set_keep_alive_max_count(kKeepAliveRequests);
  server_->set_read_timeout(kReadWriteTimeoutSeconds);
  server_->set_write_timeout(kReadWriteTimeoutSeconds);
  server_->set_payload_max_length(wire::backend::endpoints::kMaxRequestBytes);
  // The library's own options add SO_REUSEPORT, with which a second server shares a busy port without
  // a word. SO_REUSEADDR alone still refuses a port that is listened on, and lets a restart through.
  server_->set_socket_options([this](int socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listenSocket_ = socket;
  });
  Route();
}

HttpsFront::~HttpsFront() = default;

int HttpsFront::Bind(const std::string& host, int port) {
  errno = 0;
  const int bound = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (bound < 0) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "the address cannot be used";
    throw ListenError("cannot listen on " + host + ":" + std::to_string(port) + ": " + reason);
  }
  // The library listens with a backlog of 5; listening again on the same socket raises it.
  ::listen(listenSocket_, kBacklog);
  return bound;
}

void HttpsFront::Run() { server_->listen_after_bind(); }

void HttpsFront::Stop() { server_->stop(); }

void HttpsFront::Route() {
  // Bodies are read only for routed handlers, so every method is routed and sorted here by host.
  const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
    const ServiceReply reply = router_.Answer(Plain(request));
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.contentType.empty()) response.set_content(reply.body, reply.contentType);
  };
  server_->Get(".*", dispatch);
  server_->Post(".*", dispatch);
  server_->Put(".*", dispatch);
  server_->Delete(".*", dispatch);
  server_->Patch(".*", dispatch);
}

}  // namespace server::http
