#pragma once
// The check lives in the platform library, where every reader of outside settings files reaches it.
#include "platform/RawSettingsFile.h"
