// Test hooks of the model: the run's one table can be dropped between tests, and its
// creation made to fail as when no memory can be had.
#pragma once

namespace model_testing {

// Gives the table back, so that the next CreateOutputTable makes a new one.
void DiscardOutputTable();
// The next CreateOutputTable returns 0 and holds no table.
void FailNextTableCreation();

}  // namespace model_testing
