#include "platform/ads/AdTypes.h"

namespace daub {

const char* ToString(BannerPosition value) {
  switch (value) {
    case BannerPosition::TopLeft:
      return "TopLeft";
    case BannerPosition::TopCenter:
      return "TopCenter";
    case BannerPosition::TopRight:
      return "TopRight";
    case BannerPosition::BottomLeft:
      return "BottomLeft";
    case BannerPosition::BottomCenter:
      return "BottomCenter";
    case BannerPosition::BottomRight:
      return "BottomRight";
    case BannerPosition::Center:
      return "Center";
  }
  return "Unknown";
}

const char* ToString(InitializationError value) {
  switch (value) {
    case InitializationError::Unknown:
      return "Unknown";
    case InitializationError::InternalError:
      return "InternalError";
    case InitializationError::InvalidArgument:
      return "InvalidArgument";
    case InitializationError::AdBlockerDetected:
      return "AdBlockerDetected";
  }
  return "Unknown";
}

const char* ToString(LoadError value) {
  switch (value) {
    case LoadError::Unknown:
      return "Unknown";
    case LoadError::InitializeFailed:
      return "InitializeFailed";
    case LoadError::InternalError:
      return "InternalError";
    case LoadError::InvalidArgument:
      return "InvalidArgument";
    case LoadError::NoFill:
      return "NoFill";
    case LoadError::Timeout:
      return "Timeout";
  }
  return "Unknown";
}

const char* ToString(ShowError value) {
  switch (value) {
    case ShowError::Unknown:
      return "Unknown";
    case ShowError::NotInitialized:
      return "NotInitialized";
    case ShowError::NotReady:
      return "NotReady";
    case ShowError::VideoPlayerError:
      return "VideoPlayerError";
    case ShowError::InvalidArgument:
      return "InvalidArgument";
    case ShowError::NoConnection:
      return "NoConnection";
    case ShowError::AlreadyShowing:
      return "AlreadyShowing";
    case ShowError::InternalError:
      return "InternalError";
  }
  return "Unknown";
}

const char* ToString(ShowCompletionState value) {
  switch (value) {
    case ShowCompletionState::Skipped:
      return "Skipped";
    case ShowCompletionState::Completed:
      return "Completed";
    case ShowCompletionState::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

}  // namespace daub
