/*
 * Builds and destroys the locations here, where Locations is a complete type, and finds the shown
 * location by its index.
 */
#include "shell/return_state.h"

#include "shell/location.h"

namespace varno {

ReturnState::ReturnState() : locations_(std::make_unique<Locations>()) {}

ReturnState::~ReturnState() = default;

clsLocation& ReturnState::ShownLocation() { return (*locations_)(shownLocationIndex_); }

}  // namespace varno
