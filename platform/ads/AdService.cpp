#include "platform/ads/AdService.h"

#include "platform/ads/LocalAdService.h"

namespace daub {
namespace {

std::unique_ptr<AdService>& Installed() {
  static std::unique_ptr<AdService> service;
  return service;
}

}  // namespace

AdService& AdService::Instance() {
  auto& service = Installed();
  if (!service) service = std::make_unique<LocalAdService>();
  return *service;
}

void AdService::Install(std::unique_ptr<AdService> service) { Installed() = std::move(service); }

}  // namespace daub
