#pragma once

// Runs the events waiting now (paints, timers, replies) but holds back the user's input, so
// windows stay drawn while a blocking command finishes without being re-entered by a click.
void ProcessEventsExceptInput();
