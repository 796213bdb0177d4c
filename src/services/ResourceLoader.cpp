#include "services/ResourceLoader.h"

#include <stdexcept>

void ResourceLoader::load(const QString&) { throw std::logic_error(NOT_OVERRIDDEN_ERROR); }
