// The ad service's vocabulary. The game logs errors and states by these names.
#pragma once

namespace daub {

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };
enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
  Unknown,
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError
};
enum class ShowCompletionState { Skipped, Completed, Unknown };

const char* ToString(BannerPosition value);
const char* ToString(InitializationError value);
const char* ToString(LoadError value);
const char* ToString(ShowError value);
const char* ToString(ShowCompletionState value);

}  // namespace daub
