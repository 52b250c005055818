// A request the driver cannot serve, with its error type; becomes an `"ok": false` reply.
#pragma once

#include <stdexcept>
#include <string>

namespace daub {

class DriveFailure : public std::runtime_error {
 public:
  // Not JSON, unknown command, missing or wrong field.
  static DriveFailure BadRequest(const std::string& message) { return {"badRequest", message}; }
  // A path or name that matches nothing.
  static DriveFailure NotFound(const std::string& message) { return {"notFound", message}; }
  // A path that matches several objects.
  static DriveFailure Ambiguous(const std::string& message) { return {"ambiguous", message}; }
  // Not possible in this state or this build.
  static DriveFailure Unavailable(const std::string& message) { return {"unavailable", message}; }

  const std::string& Type() const { return type_; }

 private:
  DriveFailure(std::string type, const std::string& message)
      : std::runtime_error(message), type_(std::move(type)) {}
  std::string type_;
};

}  // namespace daub
