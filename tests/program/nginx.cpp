/*
 * Runs nginx for a test: the constructor fills in the settings, writes them to a temporary folder,
 * starts the process there and returns once it listens.
 */
#include "program/nginx.h"

#include "engine/core/string_utils.h"
#include "support/loopback_server.h"
#include "support/real/real_time.h"

namespace Kavento {

constexpr std::string_view kSettings = R"(
daemon off;
master_process off;
pid nginx.pid;
events { }
http {
  access_log access.log;
  client_body_temp_path temp;
  proxy_temp_path temp;
  fastcgi_temp_path temp;
  uwsgi_temp_path temp;
  scgi_temp_path temp;
  server {
    listen ADDRESS;
    TLS
    root "ROOT";
    types { }
    default_type application/octet-stream;
    charset off;
  }
}
)";

/// nginx cannot choose a port, so it takes over one that another server has just found free.
Nginx::Nginx(const Path& root, const std::optional<Tls>& tls) : _url(LoopbackServer().Url()) {
  std::string address = ReplaceAll(_url, "http://", "");
  std::string secure;
  if (tls) {
    _url = "https://" + address;
    address += " ssl";
    secure = fmt::format("ssl_certificate \"{}\"; ssl_certificate_key \"{}\";", tls->Certificate.string(),
                         tls->Key.string());
  }
  const std::string settings = ReplaceAll(ReplaceAll(kSettings, "ADDRESS", address), "ROOT", root.string());
  Files::Write(_folder / "nginx.conf", ReplaceAll(settings, "TLS", secure));
  _process.emplace(std::vector<std::string>{"nginx", "-p", _folder.Root(), "-c", "nginx.conf", "-e", "stderr"});
  // nginx writes its pid file after it has opened its sockets, so a client may connect once the
  // file exists. If nginx ends early, its output becomes the error at once.
  Await("nginx to listen", [this] {
    if (!_process->IsRunning()) throw std::runtime_error(_process->Output());
    return Files::Exists(_folder / "nginx.pid");
  });
}

}  // namespace Kavento
