// A process-wide "current service" (the tournament platform, the ad service, the vibration
// device). Nothing is made on first use: every program installs the real service it wants, and
// asking an empty slot is a composition bug that stops the program with its name, rather than
// quietly handing production a test double. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace daub {

// Reports the empty slot `name` on standard error and the log, then aborts.
[[noreturn]] void ReportEmptyServiceSlot(const char* name);

template <typename Service>
class ServiceSlot {
 public:
  // `name` says which service is missing when Get() finds none.
  explicit ServiceSlot(const char* name) : name_(name) {}
  ServiceSlot(const ServiceSlot&) = delete;
  ServiceSlot& operator=(const ServiceSlot&) = delete;

  Service& Get() const {
    if (!service_) ReportEmptyServiceSlot(name_);
    return *service_;
  }
  // For callers that can do without it: null when none is installed.
  Service* Find() const { return service_.get(); }
  // Replaces the installed service (null empties the slot); returns the one it replaced.
  std::unique_ptr<Service> Install(std::unique_ptr<Service> service) {
    return std::exchange(service_, std::move(service));
  }
  void Reset() { service_.reset(); }

  // Installs a service for its own lifetime and puts back whatever was there before (a test's
  // fixture, a nested scope).
  class Scoped {
   public:
    Scoped(ServiceSlot& slot, std::unique_ptr<Service> service)
        : slot_(slot), service_(service.get()), previous_(slot.Install(std::move(service))) {}
    ~Scoped() { slot_.Install(std::move(previous_)); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    Service& Get() const { return *service_; }

   private:
    ServiceSlot& slot_;
    Service* service_;
    std::unique_ptr<Service> previous_;
  };

 private:
  const char* name_;
  std::unique_ptr<Service> service_;
};

}  // namespace daub
