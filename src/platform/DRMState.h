#pragma once

#include <QMetaType>

// The DRM states a media player reports for protected media.
enum class DRMState { Uninitialized, AuthenticationNeeded, Authenticating, AuthenticationError, Authenticated };

Q_DECLARE_METATYPE(DRMState)
