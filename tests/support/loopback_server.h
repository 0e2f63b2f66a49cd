#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/http_message.h"
#include "engine/storage/files.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Kavento {

/// A real HTTP server on a free port of this machine, which answers as a test tells it to.
class LoopbackServer {
 public:
  enum class Manner {
    Whole,
    Stalled,  ///< Nothing is sent until Release().
    CutOff,   ///< The connection is closed halfway through the body.
    Endless,  ///< The body is repeated for as long as anyone listens.
  };

  struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/octet-stream";
    HttpFields Headers;
    Manner Sent = Manner::Whole;
  };

  struct Request {
    std::string Method;
    std::string Target;
    std::string Body;
    std::map<std::string, std::string> Headers;
  };

  /// Runs on a thread of the server. Without a reply, the request is answered as if there were no script.
  using Script = std::function<std::optional<Reply>(const Request&)>;

  LoopbackServer();
  /// Speaks https, with this certificate.
  LoopbackServer(const Path& certificate, const Path& privateKey);
  ~LoopbackServer();

  /// "http://127.0.0.1:port" and the path.
  std::string Url(std::string_view path = {}) const;

  /// A request is answered by the script, else by the reply for its path, else from the folder, else with 404.
  void SetScript(Script script);
  void Answer(std::string path, Reply reply);
  void ServeFolder(Path root);

  /// Lets the stalled replies go, and those to come.
  void Release();

  /// In the order of their arrival.
  std::vector<Request> Requests() const;
  std::vector<std::string> Targets() const;

 private:
  void Start();
  Reply ReplyTo(const Request& request, const std::string& path);
  void Respond(const httplib::Request& received, httplib::Response& response);

  std::unique_ptr<httplib::Server> _server;
  std::string _origin;
  std::thread _listener;

  mutable std::mutex _mutex;
  std::condition_variable _released;
  bool _isReleased = false;
  Script _script;
  std::map<std::string, Reply> _replies;
  Path _root;
  std::vector<Request> _requests;
};

}  // namespace Kavento
