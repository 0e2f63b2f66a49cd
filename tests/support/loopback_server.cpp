/*
 * Runs an httplib server on a listener thread and answers from a script, a table of replies or a
 * folder. Both constructors end in Start(), which returns once the server runs. From then on
 * Respond() works on the pool's threads: it gets a reply from ReplyTo() and turns it into a
 * response. One mutex guards the answers, the recorded requests and the release flag, so a test
 * may change answers while requests arrive.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace Kavento {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kNotFound = 404;
/// Every stalled reply holds one.
constexpr size_t kThreads = 24;

void SetBody(const LoopbackServer::Reply& reply, httplib::Response& response) {
  const std::string& body = reply.Body;
  if (reply.Sent == LoopbackServer::Manner::CutOff) {
    // The whole length is announced but only half is written: of 101 bytes, 50. Returning false
    // then makes httplib drop the connection. The body is captured by copy because httplib calls
    // the provider after Respond() has returned.
    response.set_content_provider(body.size(), reply.ContentType, [body](size_t, size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    });
  } else if (reply.Sent == LoopbackServer::Manner::Endless) {
    // The provider never reports that it is done, so httplib calls it again until a write fails
    // because the client has left.
    response.set_chunked_content_provider(
        reply.ContentType, [body](size_t, httplib::DataSink& sink) { return sink.write(body.data(), body.size()); });
  } else {
    response.set_content(body, reply.ContentType);
  }
}

}  // namespace

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()), _origin("http://") { Start(); }

LoopbackServer::LoopbackServer(const Path& certificate, const Path& privateKey)
    : _server(std::make_unique<httplib::SSLServer>(certificate.c_str(), privateKey.c_str())), _origin("https://") {
  Start();
}

LoopbackServer::~LoopbackServer() {
  // A stalled reply holds a pool thread, and the listener ends only after the pool has; without
  // the release, the join would wait for ever.
  Release();
  _server->stop();
  _listener.join();
}

void LoopbackServer::Start() {
  const auto respond = std::bind_front(&LoopbackServer::Respond, this);
  // Handler is spelled out because Post() is overloaded.
  _server->Get(".*", respond).Post(".*", httplib::Server::Handler(respond));
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // An idle connection would keep the server from stopping; a shared port would let two tests hear each other.
  _server->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options([](socket_t) {});

  // Binding comes before the thread: the port is needed for the origin, and a failure throws while
  // there is no thread to join.
  const int port = _server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
  _origin += fmt::format("{}:{}", kHost, port);
  // The wait below matters to the destructor, as stop() does nothing to a server that is not
  // running yet.
  _listener = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

std::string LoopbackServer::Url(std::string_view path) const { return _origin + std::string(path); }

void LoopbackServer::SetScript(Script script) {
  const std::scoped_lock lock(_mutex);
  _script = std::move(script);
}

void LoopbackServer::Answer(std::string path, Reply reply) {
  const std::scoped_lock lock(_mutex);
  _replies[std::move(path)] = std::move(reply);
}

void LoopbackServer::ServeFolder(Path root) {
  const std::scoped_lock lock(_mutex);
  _root = std::move(root);
}

void LoopbackServer::Release() {
  const std::scoped_lock lock(_mutex);
  // The flag is set under the lock, so that no reply can test it and fall asleep just as the
  // notice goes out.
  _isReleased = true;
  _released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

std::vector<std::string> LoopbackServer::Targets() const {
  std::vector<std::string> targets;
  for (const Request& request : Requests()) targets.push_back(request.Target);
  return targets;
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const Request& request, const std::string& path) {
  std::unique_lock lock(_mutex);
  _requests.push_back(request);
  // The script is copied and run without the lock, because it may itself call Answer() or
  // Requests(), which take the same mutex.
  if (const Script script = _script) {
    lock.unlock();
    if (const std::optional<Reply> reply = script(request)) return *reply;
    lock.lock();
  }
  if (const auto reply = _replies.find(path); reply != _replies.end()) return reply->second;
  // Dropping the leading slash keeps the path below the folder, since joining an absolute path
  // would replace the root. "/a/../b.png" becomes "b.png".
  const Path file = _root / Path(path).lexically_normal().relative_path();
  if (!_root.empty() && Files::Exists(file)) return {.Body = Files::ReadText(file)};
  return {.Status = kNotFound};
}

void LoopbackServer::Respond(const httplib::Request& received, httplib::Response& response) {
  // The target keeps its query while the lookup below uses the bare path: "/a?b=1" is recorded
  // whole and answered as "/a". A header sent twice is recorded once.
  const Request request{
      received.method, received.target, received.body, {received.headers.begin(), received.headers.end()}};
  const Reply reply = ReplyTo(request, received.path);
  if (reply.Sent == Manner::Stalled) {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [this] { return _isReleased; });
  }
  response.status = reply.Status;
  for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
  SetBody(reply, response);
}

}  // namespace Kavento
