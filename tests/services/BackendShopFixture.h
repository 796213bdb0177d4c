#pragma once
// The fixture moved to tests/support so every test folder can use it.
#include "support/BackendShopFixture.h"
